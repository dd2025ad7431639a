#pragma once

#include <QListWidget>

namespace kaede {

class SongList;

// The list box `List1`: shows the rows of the song list, lets the user select several rows
// (click, shift-click, control-click) and takes drops of files and folders. It reports the user's
// selection and focus row to the model and shows what the model changes; the rules are all in the
// model. A right press opens the pop-up menu without touching the selection.
class SongListBox : public QListWidget {
    Q_OBJECT
public:
    explicit SongListBox(SongList &songs, QWidget *parent = nullptr);

Q_SIGNALS:
    void filesDropped(const QStringList &paths);
    void rightPressed(const QPoint &globalPosition);
    void leftDoubleClicked();
    void mouseReleased();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void showRows(const QStringList &rowTexts, int focusRow);
    void showSelection(const QList<int> &rows);
    void showFocusRow(int row);
    void reportSelection();
    void reportFocusRow(int row);

    SongList &m_songs;
    bool m_showing = false; // set while the model's state is shown: nothing is reported back
};

} // namespace kaede
