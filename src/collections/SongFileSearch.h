#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <optional>

namespace kaede {

class Beeper;
class SongCollection;

// The search of the song collection window by song file name. A list is a candidate when the
// search text occurs anywhere in its line (name, paths and comment alike); in a candidate list a
// song matches when the text occurs in its file name and the file exists. A missing file never
// matches. All comparisons are exact.
//
// The search runs in slices of a few milliseconds on the event loop, so that the window keeps
// answering while a large collection is searched; commands given meanwhile wait their turn.
// `finished` reports where the search stands afterwards, for the window to show.
class SongFileSearch : public QObject {
    Q_OBJECT
public:
    enum class Command {
        // The Enter key in the search box and the label "検索".
        Enter,
        // "最初から検索".
        FromStart,
        // "次を検索".
        Next
    };

    // Outlives the window; the previous text is kept for the whole run.
    struct State {
        int list = -1;
        int song = -1;
        bool found = false;
        bool exhausted = false;
        QString previousText;
    };

    struct Outcome {
        QString text;
        int list = -1;
        int song = -1;
        // False when the search had nothing left to go through (a beep only, nothing to show).
        bool show = true;
    };

    SongFileSearch(const SongCollection &collection, Beeper &beeper, QObject *parent = nullptr);

    State &state() { return m_state; }
    // Opening the window clears the found flag and both positions.
    void resetForWindow();
    void request(Command command, const QString &text);
    bool isRunning() const { return m_running; }
    // The window closed: waiting commands and the running search are dropped.
    void cancel();
    // "リスト名から検索": the next list whose name holds the text (from the first list for a new
    // text), without wrapping round; it becomes the search's list. No such list: a beep.
    std::optional<int> findListName(const QString &text);

    // The song's file name holds the text and the file exists.
    static bool songMatches(const QString &path, const QString &text);

Q_SIGNALS:
    void finished(const kaede::SongFileSearch::Outcome &outcome);

private:
    struct Request {
        Command command;
        QString text;
    };
    void startNext();
    void begin(const Request &request);
    void scanFrom(int list, int song);
    void slice();
    void matched(int list, int song);
    void nothingMore();
    void finish(bool show);

    const SongCollection &m_collection;
    Beeper &m_beeper;
    State m_state;
    QList<Request> m_waiting;
    QTimer m_sliceTimer;

    bool m_running = false;
    Request m_current{Command::Enter, {}};
    bool m_fromStart = false;
    int m_list = 0;
    int m_song = 0;
    bool m_songsRead = false;
    QStringList m_songs;
};

} // namespace kaede
