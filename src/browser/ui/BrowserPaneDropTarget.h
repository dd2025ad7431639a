#pragma once

#include <QObject>
#include <QStringList>

class QMimeData;
class QWidget;

namespace kaede {

// Lets a label or a box of the pane take files dropped from the file manager: the dropped items
// arrive as their full local paths, in the order of the drop. Drops that carry no files are left
// to the widget itself (a text box takes dropped text as it always does).
class BrowserPaneDropTarget : public QObject {
    Q_OBJECT
public:
    explicit BrowserPaneDropTarget(QWidget *widget);

    static QStringList localPaths(const QMimeData *data);

Q_SIGNALS:
    void dropped(const QStringList &paths);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace kaede
