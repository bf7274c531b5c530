#include "swf/text/HtmlText.h"

#include <QHash>

#include <algorithm>

namespace swf::text {
namespace {

struct Tag {
    QString name;  // lower case
    bool closing = false;
    bool selfClosing = false;
    QHash<QString, QString> attributes;  // names lower case, values with entities decoded
};

bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; }

// Parses the tag in html[from, to) (the angle brackets excluded).
Tag parseTag(QStringView body) {
    Tag tag;
    qsizetype i = 0;
    auto skipSpaces = [&] {
        while (i < body.size() && isSpace(body[i])) ++i;
    };
    skipSpaces();
    if (i < body.size() && body[i] == u'/') {
        tag.closing = true;
        ++i;
    }
    const qsizetype nameStart = i;
    while (i < body.size() && !isSpace(body[i]) && body[i] != u'/') ++i;
    tag.name = body.mid(nameStart, i - nameStart).toString().toLower();
    while (i < body.size()) {
        skipSpaces();
        if (i < body.size() && body[i] == u'/') {
            tag.selfClosing = true;
            ++i;
            continue;
        }
        const qsizetype attrStart = i;
        while (i < body.size() && !isSpace(body[i]) && body[i] != u'=' && body[i] != u'/') ++i;
        const QString name = body.mid(attrStart, i - attrStart).toString().toLower();
        skipSpaces();
        QString value;
        if (i < body.size() && body[i] == u'=') {
            ++i;
            skipSpaces();
            if (i < body.size() && (body[i] == u'"' || body[i] == u'\'')) {
                const QChar quote = body[i++];
                const qsizetype valueStart = i;
                while (i < body.size() && body[i] != quote) ++i;
                value = decodeEntities(body.mid(valueStart, i - valueStart));
                if (i < body.size()) ++i;
            } else {
                const qsizetype valueStart = i;
                while (i < body.size() && !isSpace(body[i])) ++i;
                value = decodeEntities(body.mid(valueStart, i - valueStart));
            }
        }
        if (!name.isEmpty()) tag.attributes.insert(name, value);
        if (i == attrStart) ++i;  // a character that starts no attribute
    }
    return tag;
}

std::optional<Rgba> parseColor(const QString& value) {
    QString hex = value.trimmed();
    if (hex.startsWith(u'#')) hex.remove(0, 1);
    bool ok = false;
    const uint rgb = hex.toUInt(&ok, 16);
    if (!ok) return std::nullopt;
    return Rgba{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), 255};
}

std::optional<double> parseNumber(const QString& value) {
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    return ok ? std::optional(number) : std::nullopt;
}

std::optional<TextAlign> parseAlign(const QString& value) {
    const QString v = value.trimmed().toLower();
    if (v == u"left") return TextAlign::Left;
    if (v == u"right") return TextAlign::Right;
    if (v == u"center") return TextAlign::Center;
    if (v == u"justify") return TextAlign::Justify;
    return std::nullopt;
}

class HtmlBuilder {
public:
    HtmlBuilder(const TextFormat& base, const HtmlOptions& options) : options_(options) {
        stack_.push_back({{}, base});
    }

    void text(QStringView chars) {
        for (qsizetype i = 0; i < chars.size(); ++i) {
            const QChar c = chars[i];
            // A line end in the source breaks the line like <br> (CR LF counts once), unless
            // white space is condensed.
            if (c == u'\r' || c == u'\n') {
                if (options_.condenseWhite) {
                    addSpace();
                    continue;
                }
                if (c == u'\r' && i + 1 < chars.size() && chars[i + 1] == u'\n') ++i;
                flushBreak();
                out_.append(QStringLiteral("\r"), format());
                continue;
            }
            if (options_.condenseWhite && isSpace(c)) {
                addSpace();
                continue;
            }
            flushBreak();
            out_.append(QString(c), format());
        }
    }

    void tag(const Tag& tag) {
        if (tag.closing) return close(tag.name);
        if (tag.name == u"br" || tag.name == u"sbr") {
            if (!options_.paragraphs) return;
            flushBreak();
            out_.append(QStringLiteral("\r"), format());
            return;
        }
        TextFormat f = format();
        if (tag.name == u"p") {
            startParagraph();
            if (const auto align = parseAlign(tag.attributes.value(QStringLiteral("align")))) f.align = align;
        } else if (tag.name == u"li") {
            startParagraph();
            f.bullet = true;
        } else if (tag.name == u"b") {
            f.bold = true;
        } else if (tag.name == u"i") {
            f.italic = true;
        } else if (tag.name == u"u") {
            f.underline = true;
        } else if (tag.name == u"a") {
            f.url = tag.attributes.value(QStringLiteral("href"));
            f.target = tag.attributes.value(QStringLiteral("target"));
        } else if (tag.name == u"font") {
            applyFont(tag, f, options_.kerning);
        } else if (tag.name == u"textformat") {
            applyTextFormat(tag, f);
        } else if (tag.name != u"span") {
            return;  // unknown tags are dropped, their text kept
        }
        if (!tag.selfClosing) stack_.push_back({tag.name, std::move(f)});
    }

    FormattedText finish() {
        if (options_.keepFinalBreak) flushBreak();
        // A text that is only the format of its last tag keeps that format for typing.
        if (out_.isEmpty()) out_ = FormattedText(QString(), format());
        return std::move(out_);
    }

private:
    struct Open {
        QString name;
        TextFormat format;
    };

    const TextFormat& format() const { return stack_.back().format; }

    void addSpace() {
        if (out_.isEmpty() || isSpace(out_.text().back())) return;
        flushBreak();
        out_.append(QStringLiteral(" "), format());
    }

    // A closing paragraph tag leaves its break pending: it is written when more follows, or at
    // the end when the options keep the final break.
    void flushBreak() {
        if (!pendingBreak_) return;
        pendingBreak_ = false;
        out_.append(QStringLiteral("\r"), breakFormat_);
    }

    void startParagraph() {
        if (!options_.paragraphs) return;
        flushBreak();
        if (!out_.isEmpty() && !isParagraphSeparator(out_.text().back())) out_.append(QStringLiteral("\r"), format());
    }

    void close(const QString& name) {
        for (std::size_t i = stack_.size(); i-- > 1;) {
            if (stack_[i].name != name) continue;
            if (options_.paragraphs && (name == u"p" || name == u"li")) {
                // The break takes the format of the paragraph's last character, as the
                // character typed at the paragraph's end would.
                pendingBreak_ = true;
                const bool ended = out_.isEmpty() || isParagraphSeparator(out_.text().back());
                breakFormat_ = ended ? stack_[i].format : out_.formatAt(out_.size() - 1);
            }
            stack_.resize(i);
            return;
        }
    }

    static void applyFont(const Tag& tag, TextFormat& f, bool readKerning) {
        const auto& a = tag.attributes;
        if (a.contains(QStringLiteral("face"))) f.font = a.value(QStringLiteral("face"));
        if (a.contains(QStringLiteral("size"))) {
            const QString size = a.value(QStringLiteral("size")).trimmed();
            if (const auto n = parseNumber(size)) {
                const bool relative = size.startsWith(u'+') || size.startsWith(u'-');
                f.size = relative ? f.size.value_or(12) + *n : *n;
            }
        }
        if (const auto color = parseColor(a.value(QStringLiteral("color"), QStringLiteral("x")))) f.color = color;
        if (const auto spacing = parseNumber(a.value(QStringLiteral("letterspacing")))) f.letterSpacing = spacing;
        if (const auto kerning = parseNumber(a.value(QStringLiteral("kerning"))); kerning && readKerning)
            f.kerning = *kerning != 0;
    }

    static void applyTextFormat(const Tag& tag, TextFormat& f) {
        const auto& a = tag.attributes;
        const std::pair<const char16_t*, std::optional<double> TextFormat::*> numbers[] = {
            {u"blockindent", &TextFormat::blockIndent}, {u"indent", &TextFormat::indent},
            {u"leading", &TextFormat::leading},         {u"leftmargin", &TextFormat::leftMargin},
            {u"rightmargin", &TextFormat::rightMargin},
        };
        for (const auto& [name, member] : numbers)
            if (const auto n = parseNumber(a.value(QString::fromUtf16(name)))) f.*member = n;
        if (a.contains(QStringLiteral("tabstops"))) {
            std::vector<double> stops;
            for (const QString& part : a.value(QStringLiteral("tabstops")).split(u',', Qt::SkipEmptyParts))
                if (const auto n = parseNumber(part)) stops.push_back(*n);
            f.tabStops = std::move(stops);
        }
    }

    HtmlOptions options_;
    std::vector<Open> stack_;
    FormattedText out_{QString(), TextFormat{}};
    bool pendingBreak_ = false;
    TextFormat breakFormat_;
};

}  // namespace

QString decodeEntities(QStringView text) {
    static const QHash<QString, QChar> named = {{QStringLiteral("lt"), u'<'},    {QStringLiteral("gt"), u'>'},
                                                {QStringLiteral("amp"), u'&'},   {QStringLiteral("quot"), u'"'},
                                                {QStringLiteral("apos"), u'\''}, {QStringLiteral("nbsp"), QChar(0xA0)}};
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype semicolon = text[i] == u'&' ? text.indexOf(u';', i + 1) : -1;
        if (semicolon < 0 || semicolon - i > 10) {
            out.append(text[i]);
            continue;
        }
        const QStringView name = text.mid(i + 1, semicolon - i - 1);
        std::optional<char32_t> code;
        if (name.startsWith(u'#')) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            const uint value = name.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
            if (ok && value > 0 && value <= 0x10FFFF) code = value;
        } else if (const auto it = named.constFind(name.toString().toLower()); it != named.constEnd()) {
            code = it->unicode();
        }
        if (!code) {
            out.append(text[i]);
            continue;
        }
        out.append(QString::fromUcs4(&*code, 1));
        i = semicolon;
    }
    return out;
}

FormattedText parseHtml(const QString& html, const TextFormat& base, const HtmlOptions& options) {
    HtmlBuilder builder(base, options);
    qsizetype i = 0;
    while (i < html.size()) {
        const qsizetype open = html.indexOf(u'<', i);
        const qsizetype textEnd = open < 0 ? html.size() : open;
        const QStringView between = QStringView(html).mid(i, textEnd - i);
        if (!between.isEmpty() && !(options.dropBlankText && std::all_of(between.begin(), between.end(), isSpace)))
            builder.text(decodeEntities(between));
        if (open < 0) break;
        if (QStringView(html).mid(open).startsWith(u"<!--")) {
            const qsizetype end = html.indexOf(QStringLiteral("-->"), open + 4);
            i = end < 0 ? html.size() : end + 3;
            continue;
        }
        const qsizetype close = html.indexOf(u'>', open + 1);
        if (close < 0) break;  // a tag cut off at the end is dropped
        builder.tag(parseTag(QStringView(html).mid(open + 1, close - open - 1)));
        i = close + 1;
    }
    return builder.finish();
}

}  // namespace swf::text
