#pragma once

#include "collections/SongMoveForm.h"

#include <QDialog>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kaede {

class Collections;

// "Fリストの移動" (caption "曲の移動 or コピー"): copies or moves songs into the saved list chosen
// below them, from a saved list of the collection window or from the player's song list.
class SongMoveDialog : public QDialog {
    Q_OBJECT
public:
    SongMoveDialog(Collections &collections, const SongMoveRequest &request, QWidget *mainWindow,
                   QWidget *parent);

    SongMoveForm &form() { return m_form; }
    QListWidget *destinations() const { return m_destinations; }
    QPushButton *moveButton() const { return m_move; }
    QPushButton *copyButton() const { return m_copy; }

    // At the main window's corner, modal, with the pointer on "コピー"; does not wait.
    void showModally();

Q_SIGNALS:
    // Songs went into another list (and out of their own, for a move).
    void songsMovedOrCopied(const kaede::SongMoveRequest &request);

private:
    void build();
    void finish(bool done);

    Collections &m_collections;
    QWidget *m_mainWindow;
    SongMoveForm m_form;
    QPlainTextEdit *m_songs = nullptr;
    QListWidget *m_destinations = nullptr;
    QPushButton *m_move = nullptr;
    QPushButton *m_copy = nullptr;
    QPushButton *m_cancel = nullptr;
};

} // namespace kaede
