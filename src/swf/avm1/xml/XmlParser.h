// The player's XML parser: forgiving where browsers are strict (unknown entities stay as they
// are, any text may stand outside elements) and reporting the first error as a status number
// instead of giving up. What was read before the error stays in the tree.
#pragma once

#include <QString>

namespace swf::avm1 {

class Interpreter;
class Object;
class XmlNode;

// The status codes of XML.status.
enum XmlStatus : int {
    XmlOk = 0,
    XmlCdataNotTerminated = -2,
    XmlDeclNotTerminated = -3,
    XmlDoctypeNotTerminated = -4,
    XmlCommentNotTerminated = -5,
    XmlMalformedElement = -6,
    XmlAttributeNotTerminated = -8,
    XmlStartWithoutEnd = -9,
    XmlEndWithoutStart = -10,
};

// Appends the nodes of `text` to `document` (made with `nodeProto`), and sets its status, XML
// declaration and DOCTYPE. Text made only of white space is left out when `ignoreWhite`.
void parseXml(Interpreter& vm, XmlNode& document, Object* nodeProto, const QString& text, bool ignoreWhite);

// Entities (&amp; &lt; &gt; &quot; &apos; and &#nn; &#xhh;) turned into their characters.
QString unescapeXml(const QString& text);
// The five characters that XML reserves turned into entities.
QString escapeXml(const QString& text);

}  // namespace swf::avm1
