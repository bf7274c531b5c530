#include "swf/avm1/UrlEncoding.h"

namespace swf::avm1 {
namespace {

int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

QByteArray bytesOf(const QString& text, bool utf8) { return utf8 ? text.toUtf8() : text.toLatin1(); }

}  // namespace

QString urlEncode(const QString& text, bool utf8) {
    QString out;
    for (const char byte : bytesOf(text, utf8)) {
        const auto c = static_cast<unsigned char>(byte);
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            out += QLatin1Char(static_cast<char>(c));
        else
            out += QStringLiteral("%%1").arg(c, 2, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

QString urlDecode(const QString& text, bool utf8, bool plusIsSpace) {
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('%') && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            bytes.append(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else if (plusIsSpace && text[i] == QLatin1Char('+')) {
            bytes.append(' ');
        } else {
            bytes.append(bytesOf(QString(text[i]), utf8));
        }
    }
    return utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

}  // namespace swf::avm1
