#include "swf/avm1/object/StageObject.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/DisplayProperties.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/Heap.h"
#include "swf/runtime/ButtonObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

namespace swf::avm1 {
namespace {

// The display object at a dot path ("_level0.a.b"), for a reference whose object was replaced.
DisplayObject* findByPath(Stage& stage, const QString& path) {
    const QStringList parts = path.split(QLatin1Char('.'));
    if (parts.isEmpty() || !parts[0].startsWith(QLatin1String("_level"))) return nullptr;
    bool ok = false;
    const int level = parts[0].mid(6).toInt(&ok);
    DisplayObject* object = ok ? stage.level(level) : nullptr;
    for (qsizetype i = 1; object && i < parts.size(); ++i) object = childNamed(*object, parts[i], true);
    return object;
}

bool isLockRoot(const QString& name) { return name.compare(QLatin1String("_lockroot"), Qt::CaseInsensitive) == 0; }

}  // namespace

StageObject::StageObject(Object* proto, DisplayObject& object)
    : Object(proto),
      stage_(&object.stage()),
      handle_(object),
      path_(dotPath(object)),
      kind_(object.kind()),
      isClip_(object.kind() == DisplayKind::MovieClip) {}

StageObject::~StageObject() {
    if (DisplayObject* object = handle_.evenIfRemoved(); object && object->script == this) object->script = nullptr;
}

DisplayObject* StageObject::display() {
    if (DisplayObject* object = handle_.get()) return object;
    // A reference to a removed clip finds the clip now at its path, as the player's references
    // do, also once the removed one is gone.
    DisplayObject* replacement = findByPath(*stage_, path_);
    return replacement && replacement->kind() == kind_ ? replacement : nullptr;
}

void StageObject::rememberPath() {
    if (DisplayObject* object = handle_.evenIfRemoved()) path_ = dotPath(*object);
}

MovieClip* StageObject::clip() { return dynamic_cast<MovieClip*>(display()); }

void StageObject::trace(Tracer& tracer) {
    Object::trace(tracer);
    tracer.mark(styleSheet);
}

QString StageObject::typeOf() const { return isClip_ ? QStringLiteral("movieclip") : QStringLiteral("object"); }

bool StageObject::getSpecial(Activation& activation, const QString& name, Value& out) {
    DisplayObject* object = display();
    if (!object) return false;
    if (DisplayObject* child = childNamed(*object, name, activation.caseSensitive())) {
        if (StageObject* found = activation.vm().addressableObjectFor(*child)) {
            out = found;
            return true;
        }
    }
    if (name.startsWith(QLatin1Char('_'))) {
        if (name.compare(QLatin1String("_parent"), Qt::CaseInsensitive) == 0) {
            out = object->owner() ? Value(activation.vm().objectFor(*object->owner())) : Value();
            return true;
        }
        if (name.compare(QLatin1String("_root"), Qt::CaseInsensitive) == 0) {
            out = activation.vm().objectFor(const_cast<DisplayObject&>(scriptRoot(*object)));
            return true;
        }
        if (auto* clip = dynamic_cast<MovieClip*>(object); clip && isLockRoot(name)) {
            out = clip->lockRoot;
            return true;
        }
        const int index = displayPropertyIndex(name);
        if (index >= 0) {
            out = getDisplayProperty(activation, *object, index);
            return true;
        }
    }
    return false;
}

bool StageObject::setSpecial(Activation& activation, const QString& name, const Value& value) {
    if (auto* clip = dynamic_cast<MovieClip*>(display()); clip && isLockRoot(name)) {
        clip->lockRoot = activation.toBoolean(value);
        return true;
    }
    const int index = displayPropertyIndex(name);
    if (index < 0) return false;
    if (DisplayObject* object = display()) setDisplayProperty(activation, *object, index, value);
    return true;
}

bool StageObject::hasSpecial(Activation& activation, const QString& name) {
    Value ignored;
    return getSpecial(activation, name, ignored);
}

void StageObject::specialKeys(Activation&, std::vector<QString>& keys) {
    auto* clip = dynamic_cast<MovieClip*>(display());
    if (!clip) return;
    for (const auto& [depth, child] : clip->children())
        if (!child->name.isEmpty() && child->kind() == DisplayKind::MovieClip) keys.push_back(child->name);
}

}  // namespace swf::avm1
