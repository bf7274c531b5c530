/*
 * Writes an XmlNode tree back out as text, and resolves namespace prefixes by reading xmlns
 * attributes. xmlToString puts a document's stored declarations first, then write() walks the tree
 * depth-first. Both namespace lookups use eachDeclaration, which climbs from a node through its
 * parents and stops at the first declaration its callback accepts, so the nearest declaration
 * wins.
 */
#include "swf/avm1/xml/XmlText.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/object/Enumeration.h"
#include "swf/avm1/object/XmlNode.h"
#include "swf/avm1/xml/XmlParser.h"

#include <ranges>

namespace swf::avm1 {
namespace {

void write(Activation& activation, XmlNode& node, QString& out) {
    // A text node writes its value escaped; a null or undefined value writes nothing.
    if (node.type() != XmlNode::Element) {
        if (!node.value.isNullish()) out += escapeXml(activation.toString(node.value));
        return;
    }
    // An element whose name is not a string, such as a document, writes only its children, with no
    // tag around them.
    const bool named = node.name.isString();
    if (named) {
        out += QLatin1Char('<') + node.name.asString();
        if (Object* attributes = node.attributes())
            for (const QString& key : enumerableNames(activation, attributes)) {
                const QString text = activation.toString(activation.getMember(Value(attributes), key));
                // Attribute values are escaped, but attribute names are written as they stand.
                out += QLatin1Char(' ') + key + QLatin1String("=\"") + escapeXml(text) + QLatin1Char('"');
            }
        if (node.children().empty()) {
            // An element without children is written self-closing, with a space before the slash:
            // <a />.
            out += QLatin1String(" />");
            return;
        }
        out += QLatin1Char('>');
    }
    for (XmlNode* child : node.children()) write(activation, *child, out);
    if (named) out += QLatin1String("</") + node.name.asString() + QLatin1Char('>');
}

// Calls `found(prefix, uri)` for each namespace declaration of the node and then of its
// ancestors, in document order, until it returns true.
template <typename Found>
void eachDeclaration(Activation& activation, XmlNode& node, Found found) {
    for (XmlNode* at = &node; at; at = at->parent()) {
        Object* attributes = at->attributes();
        if (!attributes) continue;
        // for..in lists the newest attribute first; declarations count in the order written.
        const std::vector<QString> names = enumerableNames(activation, attributes);
        for (const QString& name : names | std::views::reverse) {
            if (!name.startsWith(QLatin1String("xmlns"))) continue;
            // Any name starting with "xmlns" that is not in the "xmlns:" form, even "xmlnsx",
            // declares the default namespace, with prefix "".
            const QString prefix = name.startsWith(QLatin1String("xmlns:")) ? name.mid(6) : QString();
            const QString uri = activation.toString(activation.getMember(Value(attributes), name));
            if (found(prefix, uri)) return;
        }
    }
}

}  // namespace

QString xmlToString(Activation& activation, XmlNode& node) {
    QString out;
    if (node.isDocument) {
        // The declarations are the raw markup the parser kept, "<?" and "<!" included, so they are
        // written unchanged.
        if (!node.xmlDecl.isUndefined()) out += activation.toString(node.xmlDecl);
        if (!node.docTypeDecl.isUndefined()) out += activation.toString(node.docTypeDecl);
    }
    write(activation, node, out);
    return out;
}

Value xmlPrefix(const XmlNode& node) {
    if (!node.name.isString()) return Value(Null{});
    const QString& name = node.name.asString();
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    // Only the first ':' splits the name: "a:b:c" has prefix "a".
    return colon < 0 ? QString() : name.left(colon);
}

Value xmlLocalName(const XmlNode& node) {
    if (!node.name.isString()) return Value(Null{});
    const QString& name = node.name.asString();
    // With no ':' indexOf gives -1, so mid(0) returns the whole name; "a:b:c" gives "b:c".
    return name.mid(name.indexOf(QLatin1Char(':')) + 1);
}

Value xmlNamespaceForPrefix(Activation& activation, XmlNode& node, const QString& prefix) {
    Value result{Null{}};
    eachDeclaration(activation, node, [&](const QString& declared, const QString& uri) {
        // An empty prefix matches the default-namespace declaration.
        if (declared != prefix) return false;
        result = uri;
        return true;
    });
    return result;
}

Value xmlPrefixForNamespace(Activation& activation, XmlNode& node, const QString& uri) {
    Value result{Null{}};
    eachDeclaration(activation, node, [&](const QString& prefix, const QString& declared) {
        if (declared != uri) return false;
        result = prefix;
        return true;
    });
    return result;
}

}  // namespace swf::avm1
