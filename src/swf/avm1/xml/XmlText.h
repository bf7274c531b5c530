// An XML tree back to text (XMLNode.toString), and the namespace lookups of a node.
#pragma once

#include "swf/avm1/Value.h"

#include <QString>

namespace swf::avm1 {

class Activation;
class XmlNode;

// Elements with their attributes in enumeration order, `<a />` when empty; text escaped. A
// document adds its XML declaration and DOCTYPE in front.
QString xmlToString(Activation& activation, XmlNode& node);

// The part of an element's name before ':' ("" without one) and the part after it.
Value xmlPrefix(const XmlNode& node);
Value xmlLocalName(const XmlNode& node);
// The namespace URI the node or its nearest ancestor declares for `prefix` (xmlns, xmlns:p), or
// null. Any attribute whose name starts with "xmlns" and has no ':' declares the default one.
Value xmlNamespaceForPrefix(Activation& activation, XmlNode& node, const QString& prefix);
// The prefix declared for `uri` by the node or its nearest ancestor, or null.
Value xmlPrefixForNamespace(Activation& activation, XmlNode& node, const QString& uri);

}  // namespace swf::avm1
