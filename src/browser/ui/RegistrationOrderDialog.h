#pragma once

#include "browser/RegistrationListEditor.h"

#include <QDialog>
#include <QList>
#include <QTimer>

#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QMenu;

namespace kaede {

class ButtonLabel;
class RegistrationList;
struct Services;

// "ブラウザのリスト並べ替え": edits the registration list entry by entry. Shows the list itself;
// every change is saved at once, so OK and キャンセル only close (OK also shows the page).
class RegistrationOrderDialog : public QDialog {
    Q_OBJECT
public:
    RegistrationOrderDialog(RegistrationList &list, const Services &services,
                            QWidget *parent = nullptr);

    RegistrationListEditor &editor() { return m_editor; }
    QList<int> selectedRows() const;
    void selectRows(const QList<int> &rows);

public Q_SLOTS:
    // For the bookmark move of the selected entries: they leave the list (a beep when none is
    // selected).
    void removeSelectedEntries();

Q_SIGNALS:
    void navigateRequested(const QString &address);
    void shortcutsRequested(const QList<kaede::RegistrationEntry> &entries);
    void moveToBookmarksRequested(const QList<kaede::RegistrationEntry> &entries,
                                  const QString &namesText);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildMenu();
    QAction *addMenuItem(const QString &objectName, const QString &text,
                         std::function<void()> action);
    void connectButtons();
    void refill();
    void apply(const std::function<QList<int>(const QList<int> &)> &operation, int times = 1);
    void visitFocusedSite();
    void renameFocusedEntry();
    bool fullPath() const;

    RegistrationList &m_list;
    const Services &m_services;
    RegistrationListEditor m_editor;
    QListWidget *m_entries = nullptr;
    QCheckBox *m_fullPath = nullptr;
    QLabel *m_count = nullptr;
    ButtonLabel *m_up = nullptr;
    ButtonLabel *m_down = nullptr;
    ButtonLabel *m_remove = nullptr;
    ButtonLabel *m_ok = nullptr;
    ButtonLabel *m_cancel = nullptr;
    QMenu *m_menu = nullptr;
    // Opens the rename window after the menu has closed.
    QTimer m_renameTimer;
};

} // namespace kaede
