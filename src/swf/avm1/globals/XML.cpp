// XML: a document (an XMLNode without a name) that parses text, makes nodes, and loads files
// from the movie's folder.
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/Loads.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/XmlNode.h"
#include "swf/avm1/xml/XmlParser.h"

namespace swf::avm1 {
namespace {

// Only nodes flagged isDocument pass, so a plain XMLNode yields null and the document accessors
// and parseXML do nothing on it.
XmlNode* documentOf(Object* object) {
    auto* node = dynamic_cast<XmlNode*>(object);
    return node && node->isDocument ? node : nullptr;
}

// Looked up by name on each call; nodes made here get the XMLNode prototype, not XML's.
Object* nodePrototype(Activation& activation) {
    return activation.vm().globals().prototypes[QStringLiteral("XMLNode")];
}

void parseInto(Activation& activation, XmlNode& document, const QString& text) {
    // Read through getMember, so a value set on the instance shadows the prototype's default of
    // false.
    const bool ignoreWhite =
        activation.toBoolean(activation.getMember(Value(&document), QStringLiteral("ignoreWhite")));
    // Old children are dropped first, so parsing replaces the tree rather than adding to it.
    document.removeChildren();
    parseXml(activation.vm(), document, nodePrototype(activation), text, ignoreWhite);
}

Value construct(Activation& activation, Object* instance, std::span<const Value> args) {
    // Builds a new XmlNode with the instance's prototype and returns it; the instance object
    // itself is not filled in.
    auto* document =
        activation.vm().heap().make<XmlNode>(instance->proto(), activation.vm(), XmlNode::Element, Value(Null{}));
    document->isDocument = true;
    document->status = 0;
    // An undefined or null argument gives an empty document; any other value is parsed as text,
    // e.g. new XML(5) parses "5".
    if (!arg(args, 0).isNullish()) parseInto(activation, *document, activation.toString(args[0]));
    return document;
}

// Calling XML as a plain function creates nothing and returns undefined.
Value call(Activation&, Object*, std::span<const Value>) { return Value(); }

Value parseXML(Activation& activation, Object* self, std::span<const Value> args) {
    if (XmlNode* document = documentOf(self); document && !args.empty())
        parseInto(activation, *document, activation.toString(args[0]));
    return Value();
}

Value createElement(Activation& activation, Object*, std::span<const Value> args) {
    // The new node has no parent until a script appends it to a tree.
    return activation.vm().heap().make<XmlNode>(nodePrototype(activation), activation.vm(), XmlNode::Element,
                                                Value(activation.toString(arg(args, 0))));
}

Value createTextNode(Activation& activation, Object*, std::span<const Value> args) {
    return activation.vm().heap().make<XmlNode>(nodePrototype(activation), activation.vm(), XmlNode::Text,
                                                Value(activation.toString(arg(args, 0))));
}

Value status(Activation&, Object* self, std::span<const Value>) {
    XmlNode* document = documentOf(self);
    // status reads back as stored, and setStatus always stores a number.
    return document ? document->status : Value();
}

Value setStatus(Activation& activation, Object* self, std::span<const Value> args) {
    // With no argument the status becomes toNumber of undefined.
    if (XmlNode* document = documentOf(self)) document->status = activation.toNumber(arg(args, 0));
    return Value();
}

Value xmlDecl(Activation&, Object* self, std::span<const Value>) {
    XmlNode* document = documentOf(self);
    return document ? document->xmlDecl : Value();
}

Value setXmlDecl(Activation&, Object* self, std::span<const Value> args) {
    // Stored as given, with no conversion, unlike status.
    if (XmlNode* document = documentOf(self)) document->xmlDecl = arg(args, 0);
    return Value();
}

Value docTypeDecl(Activation&, Object* self, std::span<const Value>) {
    XmlNode* document = documentOf(self);
    return document ? document->docTypeDecl : Value();
}

Value setDocTypeDecl(Activation&, Object* self, std::span<const Value> args) {
    if (XmlNode* document = documentOf(self)) document->docTypeDecl = arg(args, 0);
    return Value();
}

// The parse step handed to receiveData; loaded text is ignored when `self` is not a document.
void parseDocument(Activation& activation, Object* self, const QString& text) {
    if (XmlNode* document = documentOf(self)) parseInto(activation, *document, text);
}

Value onData(Activation& activation, Object* self, std::span<const Value> args) {
    // A null `self` does nothing; otherwise receiveData gets the first argument with parseDocument
    // as its parse step.
    if (self) receiveData(activation, self, arg(args, 0), &parseDocument);
    return Value();
}

}  // namespace

AVM1_GLOBAL_CLASS(XML, 11) {
    Object* nodeProto = vm.globals().prototypes[QStringLiteral("XMLNode")];
    // The prototype inherits from XMLNode's, so documents get every node accessor and method;
    // XMLNode's prototype must already be in the prototypes table here.
    ClassSetup xml = defineClass(vm, QStringLiteral("XML"), &call, &construct, vm.newObject(nodeProto));
    Object* proto = xml.prototype;
    vm.defineMethod(proto, QStringLiteral("parseXML"), &parseXML);
    vm.defineMethod(proto, QStringLiteral("createElement"), &createElement);
    vm.defineMethod(proto, QStringLiteral("createTextNode"), &createTextNode);
    defineAccessor(vm, proto, QStringLiteral("status"), &status, &setStatus, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("xmlDecl"), &xmlDecl, &setXmlDecl, DontEnum);
    defineAccessor(vm, proto, QStringLiteral("docTypeDecl"), &docTypeDecl, &setDocTypeDecl, DontEnum);
    // A plain data property, so an instance may set its own value.
    proto->define(QStringLiteral("ignoreWhite"), Value(false), DontEnum);
    installLoadingMethods(vm, proto, &onData);
}

}  // namespace swf::avm1
