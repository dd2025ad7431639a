/*
 * Writes and reads the open-request protocol. encode emits the greeting, each path with its byte
 * length, then the end line. Reader collects the fed bytes in a buffer, and step() moves through
 * greeting, length-or-end and path bytes as far as the buffered data goes, so the input may be
 * split anywhere. A refusal is final: it clears the buffer and the paths, and later feeds read
 * nothing.
 */
#include "platform/OpenRequest.h"

#include <QStringDecoder>

namespace kaede::OpenRequest {

namespace {

const QByteArray kGreeting("kaede-open 1");
const QByteArray kEnd("end");
// Enough digits for the longest path; more is garbage, not a length.
constexpr int kMaxLengthDigits = 5;

// Control characters include the newline, so no accepted path can hold a line break.
bool isAcceptablePath(const QString &path)
{
    if (!path.startsWith(u'/'))
        return false;
    for (const QChar c : path)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    return true;
}

} // namespace

// {"/a b"} gives "kaede-open 1\n4\n/a b\nend\n". Lengths are counted in UTF-8 bytes, so "/é"
// counts 3.
QByteArray encode(const QStringList &paths)
{
    QByteArray bytes = kGreeting + '\n';
    for (const QString &path : paths) {
        const QByteArray utf8 = path.toUtf8();
        if (utf8.isEmpty() || utf8.size() > kMaxPathBytes)
            continue;
        bytes += QByteArray::number(utf8.size()) + '\n' + utf8 + '\n';
    }
    return bytes + kEnd + '\n';
}

Reader::State Reader::feed(const QByteArray &bytes)
{
    if (m_state != State::Reading)
        return m_state;
    // Bytes are counted before buffering, so the limit covers everything received, including bytes
    // already read.
    m_received += bytes.size();
    if (m_received > kMaxRequestBytes) {
        refuse();
        return m_state;
    }
    m_buffer += bytes;
    step();
    return m_state;
}

bool Reader::takeLine(QByteArray *line)
{
    const qsizetype end = m_buffer.indexOf('\n');
    if (end < 0)
        return false;
    *line = m_buffer.left(end);
    m_buffer.remove(0, end + 1);
    return true;
}

void Reader::step()
{
    while (m_state == State::Reading) {
        if (m_expect == Expect::Path) {
            // The path and the line end that closes it.
            if (m_buffer.size() < m_pathBytes + 1)
                return;
            // If the byte after the announced length is not a newline, the length was wrong.
            if (m_buffer.at(m_pathBytes) != '\n')
                return refuse();
            // A stateless decoder makes hasError cover this path alone. A bad path, or any path
            // past kMaxPaths, is read and dropped while the request goes on.
            QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString path = utf8.decode(QByteArrayView(m_buffer).first(m_pathBytes));
            m_buffer.remove(0, m_pathBytes + 1);
            if (!utf8.hasError() && isAcceptablePath(path) && m_paths.size() < kMaxPaths)
                m_paths.append(path);
            m_expect = Expect::LengthOrEnd;
            continue;
        }
        QByteArray line;
        if (!takeLine(&line)) {
            // A line that never ends is no line of this protocol.
            if (m_buffer.size() > kGreeting.size())
                refuse();
            return;
        }
        if (m_expect == Expect::Greeting) {
            if (line != kGreeting)
                return refuse();
            m_expect = Expect::LengthOrEnd;
            continue;
        }
        if (line == kEnd) {
            // Bytes already buffered after "end" refuse the whole request.
            m_state = m_buffer.isEmpty() ? State::Complete : State::Refused;
            return;
        }
        // Only 1 to 5 plain digits count as a length: "00012" reads as 12, while "+5", "0" and
        // "16385" are refused.
        bool number = line.size() <= kMaxLengthDigits && !line.isEmpty();
        for (const char c : line)
            number = number && c >= '0' && c <= '9';
        const int length = number ? line.toInt() : -1;
        if (length <= 0 || length > kMaxPathBytes)
            return refuse();
        m_pathBytes = length;
        m_expect = Expect::Path;
    }
}

void Reader::refuse()
{
    m_state = State::Refused;
    m_buffer.clear();
    m_paths.clear();
}

} // namespace kaede::OpenRequest
