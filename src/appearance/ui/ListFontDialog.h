#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;
class QScrollBar;

namespace kaede {

// The list font dialog "Fリストフォント" ("リストのフォント設定"): a scroll bar from 9 to 30
// points with a sample, over a collection window whose two lists ("List1", "List2") and text box
// ("Text1") take the size on OK. It opens at the window's top-left corner, starting from the size
// of its first list.
class ListFontDialog : public QDialog {
    Q_OBJECT
public:
    explicit ListFontDialog(QWidget *target);

    QScrollBar *sizeBar() const { return m_bar; }
    QLabel *sample() const { return m_sample; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    // The song-list collection window when it is shown, else the bookmark collection window;
    // null when neither is there.
    static QWidget *targetOf(QWidget *songCollectionWindow, QWidget *bookmarkWindow);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void applyToTarget();

    QPointer<QWidget> m_target;
    QLabel *m_sample = nullptr;
    QScrollBar *m_bar = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace kaede
