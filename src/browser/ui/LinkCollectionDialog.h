#pragma once

#include "browser/LinkCollection.h"

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QMenu;
class QPushButton;

namespace kaede {

class ButtonLabel;

// "当該ページリンク集": the links gathered from the page, to be pruned and ordered before a
// patrol. It edits the collection itself; what OK, キャンセル, 保存 and the shortcuts lead to is
// left to the owner through the signals.
class LinkCollectionDialog : public QDialog {
    Q_OBJECT
public:
    explicit LinkCollectionDialog(LinkCollection &links, QWidget *parent = nullptr);

    QList<int> selectedRows() const;
    void selectRows(const QList<int> &rows);
    QMenu *menu() const { return m_menu; }
    QWidget *okButton() const;

Q_SIGNALS:
    void okClicked();
    void cancelClicked();
    void saveClicked();
    void shortcutsRequested(const QList<kaede::LinkCollection::Link> &links);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using Edit = std::function<QList<int>(const QList<int> &)>;

    void build();
    void buildMenu();
    QAction *addItem(QMenu *menu, const QString &objectName, const QString &text,
                     std::function<void()> action);
    void connectButtons();
    void refill();
    void apply(const Edit &edit, int times = 1);
    void moveArrow(const Edit &edit, int times);

    LinkCollection &m_links;
    QListWidget *m_list = nullptr;
    QLabel *m_hint = nullptr;
    ButtonLabel *m_up = nullptr;
    ButtonLabel *m_down = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_selectAll = nullptr;
    QPushButton *m_save = nullptr;
    QMenu *m_menu = nullptr;
};

} // namespace kaede
