#pragma once

#include "collections/CollectionWindowLayout.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace kaede {

class ButtonLabel;
class CollectionEditor;
class SettingsFolder;

// What the two collection windows (song lists and bookmark lists) share: the names of the lists
// on the left, the items of the shown list on the right, the comment below, the search box with
// its labels, the arrows, the counts, OK and キャンセル, and the splitter between the lists. It
// lays them out by the shared rules, remembers the size, font size and splitter in its layout file,
// and shows the form menu ("フォームメニュー") on a right click on its background. It passes the
// user's selections, clicks, arrows, OK and キャンセル on to the editor and shows what the editor
// sends back; the search, the switch label, the pop-up menus and the dialogs belong to the window
// built on it.
class CollectionWindow : public QDialog {
    Q_OBJECT
public:
    struct Names {
        QString objectName;
        QString caption;
        QString searchBoxName;
        QString switchLabelText;
        QString layoutFile;
    };

    CollectionWindow(const Names &names, SettingsFolder &settings, QWidget *parent);

    QListWidget *namesList() const { return m_names; }
    QListWidget *itemsList() const { return m_items; }
    QLineEdit *commentBox() const { return m_comment; }
    QComboBox *searchBox() const { return m_searchBox; }
    ButtonLabel *searchLabel() const { return m_searchLabel; }
    ButtonLabel *switchLabel() const { return m_switchLabel; }
    ButtonLabel *newListLabel() const { return m_newListLabel; }
    ButtonLabel *arrow(int index) const { return m_arrows[index]; }
    QLabel *namesCount() const { return m_namesCount; }
    QLabel *itemsCount() const { return m_itemsCount; }
    QLabel *splitter() const { return m_splitter; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    CollectionWindowLayout &layoutFile() { return m_layout; }
    QMenu *formMenu() const { return m_formMenu; }

    // The opening sequence: layout file, the editor's first list, modal at the main window's
    // corner.
    void open() override;
    // Reads the layout file and takes its size and font size (before the window is shown).
    void applyStoredLayout();
    // Writes the window's size, font size and splitter as they are now.
    void saveLayout();
    // The lists and the comment box show this font size.
    void setListFontSize(double points);
    // Shown modally at the corner of `mainWindow`, without waiting for it to close.
    void showModallyAt(QWidget *mainWindow);
    // The splitter's left edge, in twips.
    int splitterLeft() const { return m_splitterLeft; }

Q_SIGNALS:
    // "フォント設定": the size of the lists' font is to be chosen.
    void fontSettingsRequested();

protected:
    // Wires the shared controls to `editor` and shows what it sends back.
    void attachEditor(CollectionEditor &editor);
    QAction *addItem(QMenu *menu, const QString &objectName, const QString &text,
                     const std::function<void()> &action);
    QString searchText() const;

    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build(const Names &names);
    void connectLists(CollectionEditor &editor);
    void connectControls(CollectionEditor &editor);
    void connectShowing(CollectionEditor &editor);
    void showHistory(const QStringList &entries, const QString &text);
    void layOut(int splitterLeft);
    bool dragSplitter(QEvent *event);

    CollectionWindowLayout m_layout;
    CollectionEditor *m_editor = nullptr;
    QListWidget *m_names = nullptr;
    QListWidget *m_items = nullptr;
    QLineEdit *m_comment = nullptr;
    QComboBox *m_searchBox = nullptr;
    ButtonLabel *m_searchLabel = nullptr;
    ButtonLabel *m_switchLabel = nullptr;
    ButtonLabel *m_newListLabel = nullptr;
    ButtonLabel *m_arrows[4] = {};
    QLabel *m_namesCount = nullptr;
    QLabel *m_itemsCount = nullptr;
    QLabel *m_splitter = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QMenu *m_formMenu = nullptr;

    int m_splitterLeft = 0;
    double m_fontSize = 11;
    // Until the window has been shown, a resize keeps the stored splitter.
    bool m_opening = true;
    int m_dragStartX = -1;
    int m_dragStartLeft = 0;
};

} // namespace kaede
