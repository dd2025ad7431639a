#pragma once

#include "collections/SongListNameForm.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kaede {

// "F選曲登録": the name and comment of a song list, for a new empty list, for editing a saved list
// and for saving the current song list. Its rules are the form's; "OK" acts when a mouse button
// goes down on it (the Enter key confirms too).
class SongListNameDialog : public QDialog {
    Q_OBJECT
public:
    SongListNameDialog(const SongListNameForm &form, QWidget *parent);

    SongListNameForm &form() { return m_form; }
    QLineEdit *nameBox() const { return m_name; }
    QLineEdit *commentBox() const { return m_comment; }
    QPushButton *okButton() const { return m_ok; }

    // At the main window's corner, modal, without waiting for it to close.
    void showModallyAt(QWidget *mainWindow);
    void confirm(bool leftButton = true);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void build();

    SongListNameForm m_form;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_comment = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace kaede
