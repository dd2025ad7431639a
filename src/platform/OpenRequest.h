#pragma once

#include <QByteArray>
#include <QStringList>

// What a second start of the program sends to the running one: the files it was asked to open.
// Anyone who can reach the running program's socket can write to it, so the reader trusts nothing:
// a wrong greeting, an oversized or malformed length or too much data refuses the whole request,
// and a path that is not valid UTF-8, not absolute or holds a control character is left out.
//
//   kaede-open 1\n
//   <decimal byte count>\n<that many bytes of UTF-8>\n      one per path
//   end\n
namespace kaede::OpenRequest {

// A path longer than this is no path of a file system here.
constexpr int kMaxPathBytes = 16 * 1024;
// As many as a song list holds; more are not read.
constexpr int kMaxPaths = 3001;
// Everything together, greeting and lengths included.
constexpr qsizetype kMaxRequestBytes = 4 * 1024 * 1024;

// Paths that no reader would take in full (empty, longer than the limit) are left out.
QByteArray encode(const QStringList &paths);

class Reader {
public:
    enum class State { Reading, Complete, Refused };

    // Takes the next bytes as they come off the socket, in pieces of any size.
    State feed(const QByteArray &bytes);
    State state() const { return m_state; }
    // The paths read so far; all of them once the state is Complete.
    const QStringList &paths() const { return m_paths; }

private:
    // Next complete line of the buffer (without its "\n"), or false when more bytes are needed.
    bool takeLine(QByteArray *line);
    void step();
    void refuse();

    enum class Expect { Greeting, LengthOrEnd, Path };

    State m_state = State::Reading;
    Expect m_expect = Expect::Greeting;
    QByteArray m_buffer;
    qsizetype m_received = 0;
    int m_pathBytes = 0;
    QStringList m_paths;
};

} // namespace kaede::OpenRequest
