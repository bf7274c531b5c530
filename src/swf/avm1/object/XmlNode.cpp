#include "swf/avm1/object/XmlNode.h"

#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/ArrayObject.h"

#include <algorithm>

namespace swf::avm1 {

XmlNode::XmlNode(Object* proto, Interpreter& vm, int type, Value nameOrValue)
    : Object(proto), type_(type), attributes_(vm.newObject()), childArray_(static_cast<ArrayObject*>(vm.newArray())) {
    name = type == Element ? nameOrValue : Value(Null{});
    value = type == Element ? Value(Null{}) : nameOrValue;
}

XmlNode* XmlNode::previousSibling() const {
    if (!parent_) return nullptr;
    const auto& siblings = parent_->children_;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.begin() || it == siblings.end() ? nullptr : *(it - 1);
}

XmlNode* XmlNode::nextSibling() const {
    if (!parent_) return nullptr;
    const auto& siblings = parent_->children_;
    const auto it = std::find(siblings.begin(), siblings.end(), this);
    return it == siblings.end() || it + 1 == siblings.end() ? nullptr : *(it + 1);
}

bool XmlNode::isAncestorOf(const XmlNode* node) const {
    for (const XmlNode* up = node; up; up = up->parent_)
        if (up == this) return true;
    return false;
}

bool XmlNode::insert(XmlNode* child, XmlNode* before) {
    // A node that has a parent stays there: it must be removed before it goes elsewhere.
    if (!child || child->parent_ || child->isAncestorOf(this)) return false;
    if (before && (before->parent_ != this || before == child)) return false;
    const auto at = before ? std::find(children_.begin(), children_.end(), before) : children_.end();
    children_.insert(at, child);
    child->parent_ = this;
    syncChildArray();
    return true;
}

void XmlNode::detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_->syncChildArray();
    parent_ = nullptr;
}

void XmlNode::removeChildren() {
    for (XmlNode* child : children_) child->parent_ = nullptr;
    children_.clear();
    syncChildArray();
}

void XmlNode::syncChildArray() { childArray_->assign({children_.begin(), children_.end()}); }

void XmlNode::trace(Tracer& tracer) {
    Object::trace(tracer);
    tracer.mark(name);
    tracer.mark(value);
    tracer.mark(parent_);
    for (XmlNode* child : children_) tracer.mark(child);
    tracer.mark(attributes_);
    tracer.mark(childArray_);
}

}  // namespace swf::avm1
