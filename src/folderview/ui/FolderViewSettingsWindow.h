#pragma once

#include "folderview/FolderViewTableEditor.h"

#include <QDialog>
#include <QList>
#include <QTimer>

#include <functional>

class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace kaede {

class SettingsFolder;

// "フォルダ表示設定": the folder display rules, one line each, with the edits of their menu, keys
// added from a text box with a mode picked from a list, a search over the keys with its history,
// and the window's own size kept in its file (stored by OK only). The rules themselves live in the
// table; every change is written at once.
class FolderViewSettingsWindow : public QDialog {
    Q_OBJECT
public:
    FolderViewSettingsWindow(const FolderViewTableEditor::Context &context, QWidget *mainWindow,
                             QWidget *parent = nullptr);

    FolderViewTableEditor &editor() { return m_editor; }
    QList<int> selectedRows() const;
    void selectRows(const QList<int> &rows);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildMenus();
    QAction *addItem(QMenu *menu, const QString &objectName, const QString &text,
                     std::function<void()> action);
    void connectControls();
    // What the window does each time it comes to the front: back at the main window's corner,
    // at its stored size, with the history read again and the search from the top.
    void activate();
    void refill();
    void apply(const std::function<QList<int>(const QList<int> &)> &edit);
    void addKeys();
    void saveSizeAndClose();
    void search();
    void showHistory();
    void openChangeDialog();
    QSize outerSizeTwips() const;

    SettingsFolder &m_settings;
    FolderViewTableEditor m_editor;
    QWidget *m_mainWindow;
    QComboBox *m_search = nullptr;         // Combo2
    QPushButton *m_searchButton = nullptr; // Command3
    QListWidget *m_rules = nullptr;        // List1
    QLabel *m_arrows[2] = {};              // 矢1
    QPlainTextEdit *m_keys = nullptr;      // Text1
    QPlainTextEdit *m_hint = nullptr;      // Text2
    QComboBox *m_mode = nullptr;           // Combo1
    QLabel *m_modeHint = nullptr;          // Label1
    QPushButton *m_add = nullptr;          // Command1
    QPushButton *m_defaults = nullptr;     // Command4
    QPushButton *m_ok = nullptr;           // Command2
    QMenu *m_menu = nullptr;               // めにゅ
    QMenu *m_searchMenu = nullptr;         // 検索メニュー
    // Opens the change dialog once the menu that asked for it has closed.
    QTimer m_changeTimer; // Tm1
};

} // namespace kaede
