#pragma once

#include "collections/BookmarkMoveForm.h"

#include <QDialog>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kaede {

class Collections;

// "Fブックマーク移動" ("ブックマーク移動コピー"): the bookmarks on their way, the bookmark lists to
// choose from (the one chosen last time current), and 移動, コピー and キャンセル. Whichever way it
// closes, its mode ends with it.
class BookmarkMoveDialog : public QDialog {
    Q_OBJECT
public:
    BookmarkMoveDialog(Collections &collections, const BookmarkMoveRequest &request,
                       BookmarkMoveForm::RegistrationRemover removeRegistrations,
                       QWidget *mainWindow, QWidget *parent);

    BookmarkMoveForm &form() { return m_form; }
    QListWidget *destinations() const { return m_destinations; }
    QPushButton *copyButton() const { return m_copy; }
    QPushButton *moveButton() const { return m_move; }

    // At the main window's corner, modal, the pointer just below "コピー".
    void showModally();

Q_SIGNALS:
    // The bookmarks were added (`moved`: and taken out of their source).
    void transferred(const kaede::BookmarkMoveRequest &request, bool moved);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    void layOut();

    Collections &m_collections;
    QWidget *m_mainWindow;
    BookmarkMoveForm m_form;
    QPlainTextEdit *m_entries = nullptr;
    QListWidget *m_destinations = nullptr;
    QPushButton *m_move = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace kaede
