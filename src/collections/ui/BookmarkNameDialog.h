#pragma once

#include "collections/BookmarkNameForm.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kaede {

// "Fブックマーク集登録": a name (or a bookmark's title) and a comment, in the five modes of the
// form, told by its caption. After a beep or a message it stays open with what was typed.
class BookmarkNameDialog : public QDialog {
    Q_OBJECT
public:
    BookmarkNameDialog(const BookmarkNameForm &form, QWidget *parent);

    BookmarkNameForm &form() { return m_form; }
    QLineEdit *nameBox() const { return m_name; }
    QLineEdit *commentBox() const { return m_comment; }
    QPushButton *okButton() const { return m_ok; }

    // At the main window's corner, modal, without waiting for it to close.
    void showModallyAt(QWidget *mainWindow);
    void confirm();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();

    BookmarkNameForm m_form;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_comment = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace kaede
