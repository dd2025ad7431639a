#include "platform/TextCodec.h"

#include <QStringDecoder>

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

// Converts as much as possible; returns false when a character cannot be represented.
bool toCp932(const QString &text, QByteArray *out)
{
    Iconv conv("CP932", "UTF-8");
    if (!conv.valid())
        return false;
    QByteArray in = text.toUtf8();
    out->resize(in.size() * 2 + 16);
    char *src = in.data();
    size_t srcLeft = static_cast<size_t>(in.size());
    char *dst = out->data();
    size_t dstLeft = static_cast<size_t>(out->size());
    if (iconv(conv.handle(), &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1))
        return false;
    out->resize(out->size() - static_cast<qsizetype>(dstLeft));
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
    if (toCp932(text, &out) && decode(out) == text)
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

    Iconv conv("UTF-8", "CP932");
    if (!conv.valid())
        return QString::fromLatin1(bytes);
    QByteArray in = bytes;
    QByteArray out(in.size() * 3 + 16, Qt::Uninitialized);
    char *src = in.data();
    size_t srcLeft = static_cast<size_t>(in.size());
    char *dst = out.data();
    size_t dstLeft = static_cast<size_t>(out.size());
    const QByteArray replacement = QStringLiteral("\uFFFD").toUtf8();
    while (srcLeft > 0) {
        if (iconv(conv.handle(), &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1))
            break;
        if (errno != EILSEQ && errno != EINVAL)
            break;
        // Skip one bad byte and mark it; a lead byte at the very end also lands here.
        ++src;
        --srcLeft;
        memcpy(dst, replacement.constData(), replacement.size());
        dst += replacement.size();
        dstLeft -= replacement.size();
    }
    out.resize(out.size() - static_cast<qsizetype>(dstLeft));
    return QString::fromUtf8(out);
}

} // namespace kaede::TextCodec
