/*
 * Turns XML text into XmlNode trees in one left-to-right pass, and converts entities in both
 * directions. parseXml builds a Parser over the text. Its run loop calls markup() when the next
 * character is '<' and characters() otherwise; each of these consumes input and returns a status.
 * Elements that are still open sit on the open_ stack, whose bottom is the document, and each new
 * node is appended to the element on top. The first non-zero status stops the loop and leaves the
 * nodes built so far attached. parseXml then stores that status along with any declaration and
 * DOCTYPE text the parser collected.
 */
#include "swf/avm1/xml/XmlParser.h"

#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/XmlNode.h"

#include <utility>
#include <vector>

namespace swf::avm1 {
namespace {

// Only these four characters count as XML white space; other Unicode spaces are treated as text.
bool isXmlSpace(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

// Returns true for empty text too, so an empty run counts as white space.
bool allSpace(QStringView text) {
    for (QChar c : text)
        if (!isXmlSpace(c)) return false;
    return true;
}

// "&#65;", "&#x41;": the character, or nothing when the reference is not a number.
std::optional<QString> characterReference(QStringView entity) {
    // `entity` is what stood between '&' and ';'. A name that does not start with '#', or digits
    // that fail to convert (including an empty number), leave ok false.
    bool ok = false;
    uint code = 0;
    if (entity.startsWith(QLatin1String("#x")) || entity.startsWith(QLatin1String("#X")))
        code = entity.mid(2).toUInt(&ok, 16);
    else if (entity.startsWith(QLatin1Char('#')))
        code = entity.mid(1).toUInt(&ok, 10);
    // Code 0 and values beyond the last Unicode code point are refused as well, so "&#0;" stays as
    // written.
    if (!ok || code == 0 || code > 0x10FFFF) return std::nullopt;
    const char32_t character = code;
    return QString::fromUcs4(&character, 1);
}

// Holds a reference to the text, so the text must outlive the parser. pos_ is the next unread
// character and only moves forward.
class Parser {
public:
    Parser(Interpreter& vm, XmlNode& document, Object* nodeProto, const QString& text, bool ignoreWhite)
        : vm_(vm), proto_(nodeProto), text_(text), ignoreWhite_(ignoreWhite), open_{&document} {}

    int run() {
        while (pos_ < text_.size()) {
            const int status = text_[pos_] == QLatin1Char('<') ? markup() : characters();
            if (status != XmlOk) return status;
        }
        // Reaching the end of the text with elements still open, as in "<a><b></b>", is an error,
        // but everything built so far stays in the tree.
        return open_.size() > 1 ? XmlStartWithoutEnd : XmlOk;
    }

    QString xmlDecl;
    QString docTypeDecl;

private:
    bool at(QLatin1StringView prefix) const { return QStringView(text_).mid(pos_).startsWith(prefix); }

    // The position just past `terminator` from here, or -1.
    qsizetype endOf(QLatin1StringView terminator) const {
        // The search starts at pos_, inside the opening itself. For "<!-->", "-->" is found at 2,
        // so those five characters count as a complete comment.
        const qsizetype found = text_.indexOf(terminator, pos_);
        return found < 0 ? -1 : found + terminator.size();
    }

    // Comments and CDATA also begin with "<!", so they are tested first; otherwise the DOCTYPE
    // case would swallow a comment up to its first '>'.
    int markup() {
        if (at(QLatin1StringView("<!--"))) return skipped(QLatin1StringView("-->"), XmlCommentNotTerminated, nullptr);
        if (at(QLatin1StringView("<![CDATA["))) {
            const qsizetype end = endOf(QLatin1StringView("]]>"));
            if (end < 0) return XmlCdataNotTerminated;
            // 9 is the length of "<![CDATA[" and 3 the length of "]]>". For "<![CDATA[ab]]>" at 0,
            // end is 14 and the length 14-3-0-9 = 2 gives "ab". The text is kept without entity
            // decoding.
            addText(text_.mid(pos_ + 9, end - 3 - pos_ - 9));
            pos_ = end;
            return XmlOk;
        }
        // Each DOCTYPE and each "<?...?>" is appended whole, markup included, so two declarations
        // come out joined into one string.
        if (at(QLatin1StringView("<!"))) return skipped(QLatin1StringView(">"), XmlDoctypeNotTerminated, &docTypeDecl);
        if (at(QLatin1StringView("<?"))) return skipped(QLatin1StringView("?>"), XmlDeclNotTerminated, &xmlDecl);
        if (at(QLatin1StringView("</"))) return endTag();
        return startTag();
    }

    int skipped(QLatin1StringView terminator, int unterminated, QString* keep) {
        const qsizetype end = endOf(terminator);
        if (end < 0) return unterminated;
        if (keep) *keep += text_.mid(pos_, end - pos_);
        pos_ = end;
        return XmlOk;
    }

    int endTag() {
        // The name is whatever lies between "</" and the first '>', trimmed; it is not otherwise
        // checked.
        const qsizetype close = text_.indexOf(QLatin1Char('>'), pos_);
        if (close < 0) return XmlMalformedElement;
        const QString name = text_.mid(pos_ + 2, close - pos_ - 2).trimmed();
        pos_ = close + 1;
        // Only the document is open, so there is no element to close.
        if (open_.size() == 1) return XmlEndWithoutStart;
        // A mismatched name reports the open element as unclosed, as in "<a></b>".
        if (open_.back()->name != Value(name)) return XmlStartWithoutEnd;
        open_.pop_back();
        return XmlOk;
    }

    // The name ends at white space, '>' or '/', so "<a/>" names "a". An empty name ("<>", "< a>")
    // or text that ends inside the tag is malformed.
    int startTag() {
        qsizetype i = pos_ + 1;
        const qsizetype nameStart = i;
        while (i < text_.size() && !isXmlSpace(text_[i]) && text_[i] != QLatin1Char('>') &&
               text_[i] != QLatin1Char('/'))
            ++i;
        if (i >= text_.size() || i == nameStart) return XmlMalformedElement;
        // The element is built before its attributes are read, but it joins the tree only after
        // the whole tag has been read.
        auto* element =
            vm_.heap().make<XmlNode>(proto_, vm_, XmlNode::Element, Value(text_.mid(nameStart, i - nameStart)));
        std::vector<std::pair<QString, QString>> attributes;
        for (;;) {
            while (i < text_.size() && isXmlSpace(text_[i])) ++i;
            if (i >= text_.size()) return XmlMalformedElement;
            if (text_[i] == QLatin1Char('>') || text_[i] == QLatin1Char('/')) break;
            // The attribute name is everything before the next '=', trimmed, so its characters are
            // not checked.
            const qsizetype equals = text_.indexOf(QLatin1Char('='), i);
            if (equals < 0) return XmlMalformedElement;
            const QString name = text_.mid(i, equals - i).trimmed();
            i = equals + 1;
            while (i < text_.size() && isXmlSpace(text_[i])) ++i;
            if (i >= text_.size() || (text_[i] != QLatin1Char('"') && text_[i] != QLatin1Char('\'')))
                return XmlMalformedElement;
            // The value ends at the next copy of its opening quote, so the other kind of quote may
            // appear inside it.
            const qsizetype close = text_.indexOf(text_[i], i + 1);
            if (close < 0) return XmlAttributeNotTerminated;
            attributes.emplace_back(name, unescapeXml(text_.mid(i + 1, close - i - 1)));
            i = close + 1;
        }
        bool empty = false;
        // Only '>' may follow '/', so "<a / >" is malformed.
        if (text_[i] == QLatin1Char('/')) {
            if (i + 1 >= text_.size() || text_[i + 1] != QLatin1Char('>')) return XmlMalformedElement;
            empty = true;
            ++i;
        }
        pos_ = i + 1;
        // Attributes enumerate in document order, and enumeration lists the newest first.
        Object* attributeObject = element->attributes();
        // Defining the attributes in reverse and skipping names already present makes the last
        // occurrence of a repeated name win: a="1" a="2" leaves a as "2".
        for (auto it = attributes.rbegin(); it != attributes.rend(); ++it)
            if (!attributeObject->own().find(it->first, true)) attributeObject->define(it->first, Value(it->second));
        // A new element has no parent and no children, so neither condition that makes insert
        // refuse can arise here.
        open_.back()->insert(element, nullptr);
        // A self-closing element takes no children and is never pushed.
        if (!empty) open_.push_back(element);
        return XmlOk;
    }

    // A text run reaches up to the next '<' or the end, so text outside any element becomes a
    // child of the document.
    int characters() {
        qsizetype end = text_.indexOf(QLatin1Char('<'), pos_);
        if (end < 0) end = text_.size();
        const QStringView raw = QStringView(text_).mid(pos_, end - pos_);
        pos_ = end;
        // With ignoreWhite, the raw run is tested before decoding and addText tests it again
        // afterwards. So a lone "&#32;", which decodes to a space, is dropped as well.
        if (!(ignoreWhite_ && allSpace(raw))) addText(unescapeXml(raw.toString()));
        return XmlOk;
    }

    void addText(const QString& text) {
        // CDATA text also comes through here undecoded and is dropped the same way when it is only
        // white space.
        if (ignoreWhite_ && allSpace(text)) return;
        open_.back()->insert(vm_.heap().make<XmlNode>(proto_, vm_, XmlNode::Text, Value(text)), nullptr);
    }

    Interpreter& vm_;
    Object* proto_;
    const QString& text_;
    bool ignoreWhite_;
    qsizetype pos_ = 0;
    // endTag never pops the bottom entry (the document), so back() always has an element to
    // return.
    std::vector<XmlNode*> open_;
};

}  // namespace

// The new nodes are appended after any children the document already has; nothing here clears it.
void parseXml(Interpreter& vm, XmlNode& document, Object* nodeProto, const QString& text, bool ignoreWhite) {
    Parser parser(vm, document, nodeProto, text, ignoreWhite);
    document.status = parser.run();
    // An empty collection becomes undefined, which xmlToString treats as absent.
    document.xmlDecl = parser.xmlDecl.isEmpty() ? Value() : Value(parser.xmlDecl);
    document.docTypeDecl = parser.docTypeDecl.isEmpty() ? Value() : Value(parser.docTypeDecl);
}

QString unescapeXml(const QString& text) {
    // Without '&' there is nothing to decode, so the text is returned unchanged.
    if (!text.contains(QLatin1Char('&'))) return text;
    static const std::pair<QLatin1StringView, QChar> named[] = {
        {QLatin1StringView("amp"), QLatin1Char('&')},   {QLatin1StringView("lt"), QLatin1Char('<')},
        {QLatin1StringView("gt"), QLatin1Char('>')},    {QLatin1StringView("quot"), QLatin1Char('"')},
        {QLatin1StringView("apos"), QLatin1Char('\'')},
    };
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        // An entity starts only at a '&' followed by a ';' with no other '&' between them. In
        // "&&lt;" the first '&' is copied and the second decodes to '<'.
        const qsizetype semicolon = text[i] == QLatin1Char('&') ? text.indexOf(QLatin1Char(';'), i + 1) : -1;
        const qsizetype next = text.indexOf(QLatin1Char('&'), i + 1);
        if (semicolon < 0 || (next >= 0 && next < semicolon)) {
            out += text[i++];
            continue;
        }
        const QStringView entity = QStringView(text).mid(i + 1, semicolon - i - 1);
        std::optional<QString> replaced = characterReference(entity);
        // Named entities match exactly and case-sensitively, so "&AMP;" stays as written.
        for (const auto& [name, character] : named)
            if (entity == name) replaced = QString(character);
        // For an unknown entity the '&' is copied and decoding resumes at the next character, so
        // the rest of the entity is copied unchanged.
        if (!replaced) {
            out += text[i++];
            continue;
        }
        out += *replaced;
        // Decoding resumes after the ';', so "&amp;lt;" gives "&lt;" and is not decoded a second
        // time.
        i = semicolon + 1;
    }
    return out;
}

// Each character is copied except the five reserved ones, which become the named entities that
// unescapeXml decodes back.
QString escapeXml(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
            case '&': out += QLatin1String("&amp;"); break;
            case '<': out += QLatin1String("&lt;"); break;
            case '>': out += QLatin1String("&gt;"); break;
            case '"': out += QLatin1String("&quot;"); break;
            case '\'': out += QLatin1String("&apos;"); break;
            default: out += c;
        }
    }
    return out;
}

}  // namespace swf::avm1
