#include "swf/text/HtmlWriter.h"

#include <cmath>

namespace swf::text {
namespace {

QString number(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    return value == std::floor(value) ? QString::number(static_cast<long long>(value)) : QString::number(value);
}

QString colorText(const Rgba& color) {
    return QStringLiteral("#%1%2%3")
        .arg(color.r, 2, 16, QLatin1Char('0'))
        .arg(color.g, 2, 16, QLatin1Char('0'))
        .arg(color.b, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString alignText(TextAlign align) {
    switch (align) {
        case TextAlign::Right: return QStringLiteral("RIGHT");
        case TextAlign::Center: return QStringLiteral("CENTER");
        case TextAlign::Justify: return QStringLiteral("JUSTIFY");
        case TextAlign::Left: break;
    }
    return QStringLiteral("LEFT");
}

// The character properties a <FONT> tag carries, in the order the player writes them.
struct FontAttributes {
    QString face;
    double size = 12;
    Rgba color;
    double letterSpacing = 0;
    bool kerning = false;
    bool operator==(const FontAttributes&) const = default;

    static FontAttributes of(const TextFormat& f) {
        return {f.font.value_or(QString()), f.size.value_or(12), f.color.value_or(Rgba{0, 0, 0, 255}),
                f.letterSpacing.value_or(0), f.kerning.value_or(false)};
    }

    // The attributes of this tag that differ from `outer` (all of them without one).
    QString tagAgainst(const FontAttributes* outer) const {
        QString tag = QStringLiteral("<FONT");
        if (!outer || face != outer->face) tag += QStringLiteral(" FACE=\"%1\"").arg(escapeHtml(face));
        if (!outer || size != outer->size) tag += QStringLiteral(" SIZE=\"%1\"").arg(number(size));
        if (!outer || color != outer->color) tag += QStringLiteral(" COLOR=\"%1\"").arg(colorText(color));
        if (!outer || letterSpacing != outer->letterSpacing)
            tag += QStringLiteral(" LETTERSPACING=\"%1\"").arg(number(letterSpacing));
        if (!outer || kerning != outer->kerning) tag += QStringLiteral(" KERNING=\"%1\"").arg(kerning ? 1 : 0);
        return tag + u'>';
    }
};

// The tags inside a <FONT>, outermost first.
struct InlineStyle {
    QString url;
    QString target;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    static InlineStyle of(const TextFormat& f) {
        return {f.url.value_or(QString()), f.target.value_or(QString()), f.bold.value_or(false),
                f.italic.value_or(false), f.underline.value_or(false)};
    }
    // How many of <A>, <B>, <I>, <U> in that order two styles share before the first that differs.
    int sharedWith(const InlineStyle& other) const {
        if (url != other.url || target != other.target) return 0;
        if (bold != other.bold) return 1;
        if (italic != other.italic) return 2;
        if (underline != other.underline) return 3;
        return 4;
    }
    bool has(int tag) const { return tag == 0 ? !url.isEmpty() : tag == 1 ? bold : tag == 2 ? italic : underline; }
};

QString textFormatTag(const TextFormat& p) {
    QString attributes;
    auto add = [&](const char* name, std::optional<double> value) {
        if (value && *value != 0) attributes += QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), number(*value));
    };
    add("LEFTMARGIN", p.leftMargin);
    add("RIGHTMARGIN", p.rightMargin);
    add("INDENT", p.indent);
    add("BLOCKINDENT", p.blockIndent);
    add("LEADING", p.leading);
    if (p.tabStops && !p.tabStops->empty()) {
        QStringList stops;
        for (const double stop : *p.tabStops) stops << number(stop);
        attributes += QStringLiteral(" TABSTOPS=\"%1\"").arg(stops.join(u','));
    }
    return attributes.isEmpty() ? QString() : QStringLiteral("<TEXTFORMAT") + attributes + u'>';
}

class ParagraphWriter {
public:
    explicit ParagraphWriter(QString& out) : out_(out) {}

    void write(const FormattedText& text, int start, int end) {
        const TextFormat& p = text.formatAt(start);
        const QString textFormat = textFormatTag(p);
        const bool bullet = p.bullet.value_or(false);
        out_ += textFormat;
        out_ += bullet ? QStringLiteral("<LI>")
                       : QStringLiteral("<P ALIGN=\"%1\">").arg(alignText(p.align.value_or(TextAlign::Left)));
        fonts_.push_back(FontAttributes::of(p));
        out_ += fonts_.back().tagAgainst(nullptr);
        // An empty paragraph still shows the style of its break.
        if (start == end && end < text.size()) piece(text.formatAt(end), {});
        int from = start;
        for (const FormatRun& run : text.runs()) {
            const int to = std::min(run.end, end);
            if (to <= from) continue;
            piece(run.format, QStringView(text.text()).mid(from, to - from));
            from = to;
            if (from >= end) break;
        }
        closeInline(0);
        while (!fonts_.empty()) closeFont();
        out_ += bullet ? QStringLiteral("</LI>") : QStringLiteral("</P>");
        if (!textFormat.isEmpty()) out_ += QStringLiteral("</TEXTFORMAT>");
    }

private:
    void piece(const TextFormat& format, QStringView chars) {
        const FontAttributes wanted = FontAttributes::of(format);
        // A change back to the format of an enclosing <FONT> closes the ones inside it; any other
        // change opens one more inside, naming only what differs.
        std::size_t keep = fonts_.size();
        for (std::size_t i = fonts_.size(); i-- > 0;)
            if (fonts_[i] == wanted) {
                keep = i + 1;
                break;
            }
        const bool same = keep == fonts_.size() && fonts_.back() == wanted;
        if (!same) closeInline(0);
        while (fonts_.size() > keep) closeFont();
        if (fonts_.back() != wanted) {
            out_ += wanted.tagAgainst(&fonts_.back());
            fonts_.push_back(wanted);
        }
        const InlineStyle style = InlineStyle::of(format);
        closeInline(std::min(style.sharedWith(open_), openTags_));
        for (int tag = openTags_; tag < 4; ++tag) {
            if (!style.has(tag)) continue;
            out_ += tag == 0 ? QStringLiteral("<A HREF=\"%1\" TARGET=\"%2\">")
                                   .arg(escapeHtml(style.url), escapeHtml(style.target))
                    : tag == 1 ? QStringLiteral("<B>")
                    : tag == 2 ? QStringLiteral("<I>")
                               : QStringLiteral("<U>");
        }
        open_ = style;
        openTags_ = 4;
        out_ += escapeHtml(chars);
    }

    // Closes the inline tags from the `kept`-th on (0: all of them).
    void closeInline(int kept) {
        static const char16_t* const closing[] = {u"</A>", u"</B>", u"</I>", u"</U>"};
        for (int tag = openTags_; tag-- > kept;)
            if (open_.has(tag)) out_ += QString::fromUtf16(closing[tag]);
        openTags_ = std::min(openTags_, kept);
    }

    void closeFont() {
        out_ += QStringLiteral("</FONT>");
        fonts_.pop_back();
    }

    QString& out_;
    std::vector<FontAttributes> fonts_;
    // The tags of `open_` at the first `openTags_` places of <A>, <B>, <I>, <U> are open.
    InlineStyle open_;
    int openTags_ = 0;
};

}  // namespace

QString escapeHtml(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'<': out += QStringLiteral("&lt;"); break;
            case u'>': out += QStringLiteral("&gt;"); break;
            case u'&': out += QStringLiteral("&amp;"); break;
            case u'"': out += QStringLiteral("&quot;"); break;
            case u'\'': out += QStringLiteral("&apos;"); break;
            default: out += c;
        }
    }
    return out;
}

QString writeHtml(const FormattedText& text) {
    QString out;
    int start = 0;
    for (int i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !isParagraphSeparator(text.text()[i])) continue;
        // A break at the end closes the last paragraph; no empty one follows it.
        if (i == text.size() && start == i && i > 0) break;
        ParagraphWriter(out).write(text, start, i);
        start = i + 1;
    }
    return out;
}

}  // namespace swf::text
