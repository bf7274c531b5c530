// A node of an XML tree as scripts see it (XMLNode and XML): an element or a text node, its
// parent and children, and its attributes, which scripts read and write as a plain object.
// A document (an XML object) is an element without a name that also keeps what its last parse
// found: the status, the XML declaration and the DOCTYPE.
#pragma once

#include "swf/avm1/object/Object.h"

#include <vector>

namespace swf::avm1 {

class ArrayObject;
class Interpreter;

class XmlNode : public Object {
public:
    enum Type : int { Element = 1, Text = 3 };

    XmlNode(Object* proto, Interpreter& vm, int type, Value nameOrValue);

    int type() const { return type_; }
    // The element's name, or null; a text node's text, or null.
    Value name;
    Value value;

    XmlNode* parent() const { return parent_; }
    const std::vector<XmlNode*>& children() const { return children_; }
    Object* attributes() const { return attributes_; }
    void setAttributes(Object* attributes) { attributes_ = attributes; }
    // The script's view of the children: one array per node, kept in step with the tree.
    ArrayObject* childArray() const { return childArray_; }

    XmlNode* previousSibling() const;
    XmlNode* nextSibling() const;
    bool isAncestorOf(const XmlNode* node) const;
    // Puts `child` here, before `before` (a child of this node) or at the end. A node that has a
    // parent, or would become its own descendant: false, and nothing changes.
    bool insert(XmlNode* child, XmlNode* before);
    void detach();
    void removeChildren();

    // What a document's last parse left (undefined when it found none).
    bool isDocument = false;
    Value status;
    Value xmlDecl;
    Value docTypeDecl;

    void trace(Tracer& tracer) override;

private:
    void syncChildArray();

    int type_;
    XmlNode* parent_ = nullptr;
    std::vector<XmlNode*> children_;
    Object* attributes_;
    ArrayObject* childArray_;
};

}  // namespace swf::avm1
