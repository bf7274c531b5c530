// The script object of a display object (a movie clip, button or text field). It is the display
// object as far as scripts are concerned: its variables, its named children and its properties
// (_x, _alpha...) share one namespace. Kept by scripts across frames, it finds its display object
// again by the path it had when the object was removed and another took its place.
#pragma once

#include "swf/avm1/object/Object.h"
#include "swf/format/ControlTags.h"
#include "swf/runtime/DisplayHandle.h"

namespace swf {
class MovieClip;
class Stage;
}  // namespace swf

namespace swf::avm1 {

class StageObject : public Object, public ScriptBinding {
public:
    StageObject(Object* proto, DisplayObject& object);
    ~StageObject() override;

    // The display object while it is on the stage (or a clip now at the same path); null if gone.
    DisplayObject* display();
    // The display object even when removed, while it exists (its name and path stay readable).
    DisplayObject* lastDisplay() const { return handle_.evenIfRemoved(); }
    MovieClip* clip();
    // Notes the path the object has now; a reference finds its successor there once it is gone.
    void rememberPath();
    bool isClip() const { return isClip_; }

    QString typeOf() const override;
    bool getSpecial(Activation& activation, const QString& name, Value& out) override;
    bool setSpecial(Activation& activation, const QString& name, const Value& value) override;
    bool hasSpecial(Activation& activation, const QString& name) override;
    void specialKeys(Activation& activation, std::vector<QString>& keys) override;

    // onClipEvent handlers from the clip's placement.
    std::vector<ClipAction> clipActions;
    // A text field's TextField.StyleSheet (what its HTML text is styled with).
    Object* styleSheet = nullptr;

    void trace(Tracer& tracer) override;

private:
    Stage* stage_;
    DisplayHandle handle_;
    QString path_;  // the target path it had when made ("_level0.a.b")
    DisplayKind kind_;
    bool isClip_;
};

// The display object a script object stands for while it is on the stage; null otherwise.
inline DisplayObject* displayOf(Object* object) {
    auto* stage = dynamic_cast<StageObject*>(object);
    return stage ? stage->display() : nullptr;
}

}  // namespace swf::avm1
