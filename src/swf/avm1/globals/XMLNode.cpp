// XMLNode: a node of an XML tree; its links and names are properties of XMLNode.prototype
// answered from the tree, so they always tell the tree as it is now.
#include "swf/avm1/object/XmlNode.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/ArrayObject.h"
#include "swf/avm1/xml/XmlText.h"

namespace swf::avm1 {
namespace {

// Null for anything that is not an XmlNode; every accessor then returns undefined.
XmlNode* nodeOf(Object* object) { return dynamic_cast<XmlNode*>(object); }

// A link that does not exist reads as null, so null means "no such node" while undefined means
// `self` is not a node.
Value orNull(Object* object) { return object ? Value(object) : Value(Null{}); }

Value construct(Activation& activation, Object* instance, std::span<const Value> args) {
    // Any type other than element makes a text node, e.g. a missing or unknown type argument.
    const int type = activation.toInt32(arg(args, 0)) == XmlNode::Element ? XmlNode::Element : XmlNode::Text;
    // Missing or null text stays null; any other value is stored as a string.
    const Value text = arg(args, 1).isNullish() ? Value(Null{}) : Value(activation.toString(args[1]));
    // Returns a new node with the instance's prototype rather than filling in the instance.
    return activation.vm().heap().make<XmlNode>(instance->proto(), activation.vm(), type, text);
}

Value call(Activation&, Object*, std::span<const Value>) { return Value(); }

// ---- properties ----

Value attributes(Activation&, Object* self, std::span<const Value>) {
    XmlNode* node = nodeOf(self);
    return node ? orNull(node->attributes()) : Value();
}

Value setAttributes(Activation&, Object* self, std::span<const Value> args) {
    // Non-object values are ignored, so attributes cannot be set to a string or to null.
    if (XmlNode* node = nodeOf(self); node && arg(args, 0).isObject()) node->setAttributes(args[0].asObject());
    return Value();
}

Value childNodes(Activation&, Object* self, std::span<const Value>) {
    XmlNode* node = nodeOf(self);
    return node ? Value(node->childArray()) : Value();
}

Value firstChild(Activation&, Object* self, std::span<const Value>) {
    XmlNode* node = nodeOf(self);
    if (!node) return Value();
    // A node without children reads null for both firstChild and lastChild.
    return node->children().empty() ? Value(Null{}) : Value(node->children().front());
}

Value lastChild(Activation&, Object* self, std::span<const Value>) {
    XmlNode* node = nodeOf(self);
    if (!node) return Value();
    return node->children().empty() ? Value(Null{}) : Value(node->children().back());
}

Value nextSibling(Activation&, Object* self, std::span<const Value>) {
    XmlNode* node = nodeOf(self);
    return node ? orNull(node->nextSibling()) : Value();
}

Value previousSibling(Activation&, Object* self, std::span<const Value>) {
    XmlNode* node = nodeOf(self);
    return node ? orNull(node->previousSibling()) : Value();
}

Value parentNode(Activation&, Object* self, std::span<const Value>) {
    XmlNode* node = nodeOf(self);
    return node ? orNull(node->parent()) : Value();
}

Value nodeType(Activation&, Object* self, std::span<const Value>) {
    XmlNode* node = nodeOf(self);
    return node ? Value(node->type()) : Value();
}

Value nodeName(Activation&, Object* self, std::span<const Value>) {
    XmlNode* node = nodeOf(self);
    // Returned as stored, so it can be a string or null.
    return node ? node->name : Value();
}

// Names and values become text; undefined leaves them as they are.
void assignText(Activation& activation, Value& field, const Value& value) {
    if (value.isUndefined()) return;
    // Null stays null; other values are stored as strings, e.g. 5 becomes "5".
    field = value.isNull() ? value : Value(activation.toString(value));
}

Value setNodeName(Activation& activation, Object* self, std::span<const Value> args) {
    if (XmlNode* node = nodeOf(self)) assignText(activation, node->name, arg(args, 0));
    return Value();
}

Value nodeValue(Activation&, Object* self, std::span<const Value>) {
    XmlNode* node = nodeOf(self);
    return node ? node->value : Value();
}

Value setNodeValue(Activation& activation, Object* self, std::span<const Value> args) {
    if (XmlNode* node = nodeOf(self)) assignText(activation, node->value, arg(args, 0));
    return Value();
}

Value prefix(Activation&, Object* self, std::span<const Value>) {
    XmlNode* node = nodeOf(self);
    return node ? xmlPrefix(*node) : Value();
}

Value localName(Activation&, Object* self, std::span<const Value>) {
    XmlNode* node = nodeOf(self);
    return node ? xmlLocalName(*node) : Value();
}

Value namespaceURI(Activation& activation, Object* self, std::span<const Value>) {
    XmlNode* node = nodeOf(self);
    if (!node) return Value();
    const Value ownPrefix = xmlPrefix(*node);
    // Only a node whose prefix is a string gets a namespace lookup; any other node reports null.
    return ownPrefix.isString() ? xmlNamespaceForPrefix(activation, *node, ownPrefix.asString()) : Value(Null{});
}

// ---- methods ----

Value appendChild(Activation&, Object* self, std::span<const Value> args) {
    // nullptr as the reference node asks insert to append; a non-node argument is passed on as
    // null.
    if (XmlNode* node = nodeOf(self)) node->insert(nodeOf(arg(args, 0).objectOrNull()), nullptr);
    return Value();
}

Value insertBefore(Activation&, Object* self, std::span<const Value> args) {
    // Without a node to insert before, nothing happens; insertBefore never falls back to
    // appending.
    XmlNode* before = nodeOf(arg(args, 1).objectOrNull());
    if (XmlNode* node = nodeOf(self); node && before) node->insert(nodeOf(arg(args, 0).objectOrNull()), before);
    return Value();
}

Value removeNode(Activation&, Object* self, std::span<const Value>) {
    if (XmlNode* node = nodeOf(self)) node->detach();
    return Value();
}

Value hasChildNodes(Activation&, Object* self, std::span<const Value>) {
    XmlNode* node = nodeOf(self);
    // A non-node gives false rather than undefined.
    return node && !node->children().empty();
}

// A copy with the same type, name, value and attributes (and, when deep, copies of the
// children); the properties a script added to the node are not copied.
XmlNode* copyNode(Activation& activation, XmlNode& node, bool deep) {
    Interpreter& vm = activation.vm();
    // An element carries its name into the copy, a text node its value.
    auto* copy = vm.heap().make<XmlNode>(node.proto(), vm, node.type(),
                                         node.type() == XmlNode::Element ? node.name : node.value);
    if (Object* attributes = node.attributes())
        for (const Property& property : attributes->own().inOrder())
            if (!property.isVirtual()) copy->attributes()->define(property.name, property.value, property.flags);
    if (deep)
        for (XmlNode* child : node.children()) copy->insert(copyNode(activation, *child, true), nullptr);
    return copy;
}

Value cloneNode(Activation& activation, Object* self, std::span<const Value> args) {
    XmlNode* node = nodeOf(self);
    // With no argument the copy is shallow, because undefined converts to false.
    return node ? Value(copyNode(activation, *node, activation.toBoolean(arg(args, 0)))) : Value();
}

Value toString(Activation& activation, Object* self, std::span<const Value>) {
    XmlNode* node = nodeOf(self);
    // A non-node gives an empty string rather than undefined.
    return node ? xmlToString(activation, *node) : QString();
}

Value getNamespaceForPrefix(Activation& activation, Object* self, std::span<const Value> args) {
    XmlNode* node = nodeOf(self);
    // A missing argument gives undefined instead of a lookup of converted undefined.
    if (!node || args.empty()) return Value();
    return xmlNamespaceForPrefix(activation, *node, activation.toString(args[0]));
}

Value getPrefixForNamespace(Activation& activation, Object* self, std::span<const Value> args) {
    XmlNode* node = nodeOf(self);
    if (!node || args.empty()) return Value();
    return xmlPrefixForNamespace(activation, *node, activation.toString(args[0]));
}

}  // namespace

AVM1_GLOBAL_CLASS(XMLNode, 10) {
    // Unlike XML, no prototype object is passed in, so this class builds its own.
    ClassSetup xmlNode = defineClass(vm, QStringLiteral("XMLNode"), &call, &construct);
    Object* proto = xmlNode.prototype;
    // Only attributes, nodeName and nodeValue have setters; the links and the derived names are
    // read-only.
    defineAccessor(vm, proto, QStringLiteral("attributes"), &attributes, &setAttributes, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("childNodes"), &childNodes, nullptr, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("firstChild"), &firstChild, nullptr, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("lastChild"), &lastChild, nullptr, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("nextSibling"), &nextSibling, nullptr, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("previousSibling"), &previousSibling, nullptr, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("parentNode"), &parentNode, nullptr, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("nodeType"), &nodeType, nullptr, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("nodeName"), &nodeName, &setNodeName, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("nodeValue"), &nodeValue, &setNodeValue, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("prefix"), &prefix, nullptr, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("localName"), &localName, nullptr, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("namespaceURI"), &namespaceURI, nullptr, DontEnum);
    vm.defineMethod(proto, QStringLiteral("appendChild"), &appendChild);
    vm.defineMethod(proto, QStringLiteral("insertBefore"), &insertBefore);
    vm.defineMethod(proto, QStringLiteral("removeNode"), &removeNode);
    vm.defineMethod(proto, QStringLiteral("hasChildNodes"), &hasChildNodes);
    vm.defineMethod(proto, QStringLiteral("cloneNode"), &cloneNode);
    vm.defineMethod(proto, QStringLiteral("toString"), &toString);
    vm.defineMethod(proto, QStringLiteral("getNamespaceForPrefix"), &getNamespaceForPrefix);
    vm.defineMethod(proto, QStringLiteral("getPrefixForNamespace"), &getPrefixForNamespace);
}

}  // namespace swf::avm1
