#include "platform/TextCodec.h"

#include <QStringDecoder>
#include <QSysInfo>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace kaede::TextCodec {
namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

class Iconv {
public:
    Iconv(const char *to, const char *from) : m_handle(iconv_open(to, from)) {}
    ~Iconv()
    {
        if (valid())
            iconv_close(m_handle);
    }
    Iconv(const Iconv &) = delete;
    Iconv &operator=(const Iconv &) = delete;
    bool valid() const { return m_handle != reinterpret_cast<iconv_t>(-1); }
    iconv_t handle() const { return m_handle; }

private:
    iconv_t m_handle;
};

// QString's own units, so that no UTF-8 copy of a large text is made on the way.
const char *utf16()
{
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
}

// iconv never writes to its input; its interface just is not const.
char *input(const void *data)
{
    return const_cast<char *>(static_cast<const char *>(data));
}

// Converts as much as possible; returns false when a character cannot be represented.
bool toCp932(const QString &text, QByteArray *out)
{
    Iconv conv("CP932", utf16());
    if (!conv.valid())
        return false;
    // One cp932 character takes at most two bytes and stands for at least one UTF-16 unit.
    out->resize(text.size() * 2 + 16);
    char *src = input(text.constData());
    size_t srcLeft = static_cast<size_t>(text.size()) * 2;
    char *dst = out->data();
    size_t dstLeft = static_cast<size_t>(out->size());
    if (iconv(conv.handle(), &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1))
        return false;
    out->resize(out->size() - static_cast<qsizetype>(dstLeft));
    return true;
}

QString fromCp932(const QByteArray &bytes)
{
    Iconv conv(utf16(), "CP932");
    if (!conv.valid())
        return QString::fromLatin1(bytes);
    // Each cp932 character, and each bad byte, gives one UTF-16 unit.
    QString out(bytes.size() + 16, Qt::Uninitialized);
    char *src = input(bytes.constData());
    size_t srcLeft = static_cast<size_t>(bytes.size());
    char *dst = reinterpret_cast<char *>(out.data());
    size_t dstLeft = static_cast<size_t>(out.size()) * 2;
    const char16_t replacement = u'\uFFFD';
    while (srcLeft > 0) {
        if (iconv(conv.handle(), &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1))
            break;
        if ((errno != EILSEQ && errno != EINVAL) || dstLeft < sizeof replacement)
            break;
        // Skip one bad byte and mark it; a lead byte at the very end also lands here.
        ++src;
        --srcLeft;
        memcpy(dst, &replacement, sizeof replacement);
        dst += sizeof replacement;
        dstLeft -= sizeof replacement;
    }
    out.resize(out.size() - static_cast<qsizetype>(dstLeft / 2));
    return out;
}

// Whether each character comes back unchanged from its cp932 code, learned the first time the
// character is met. A text keeps all its characters exactly when each of them does (cp932 codes
// each character on its own), so a large text need not be read back as a whole.
bool keepsEveryCharacter(const QString &text)
{
    enum : quint8 { Unknown, Kept, Changed };
    static std::array<std::atomic<quint8>, 0x10000> learned{};
    for (const QChar unit : text) {
        std::atomic<quint8> &known = learned[unit.unicode()];
        quint8 state = known.load(std::memory_order_relaxed);
        if (state == Unknown) {
            const QString one(unit);
            QByteArray code;
            state = toCp932(one, &code) && fromCp932(code) == one ? Kept : Changed;
            known.store(state, std::memory_order_relaxed);
        }
        if (state == Changed)
            return false;
    }
    return true;
}

} // namespace

bool fitsCp932(const QString &text)
{
    QByteArray ignored;
    return toCp932(text, &ignored);
}

QByteArray encode(const QString &text)
{
    // Some characters have a cp932 code that reads back as another character ("〜" comes back
    // as "～", "¥" as "\\"): such a text would change on its way through the file.
    QByteArray out;
    if (toCp932(text, &out) && keepsEveryCharacter(text))
        return out;
    return kUtf8Bom + text.toUtf8();
}

QString decode(const QByteArray &bytes)
{
    if (bytes.startsWith(kUtf8Bom)) {
        // Only the one mark of the form is taken off: a text may begin with U+FEFF itself.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return utf8(QByteArrayView(bytes).sliced(kUtf8Bom.size()));
    }

    return fromCp932(bytes);
}

} // namespace kaede::TextCodec
