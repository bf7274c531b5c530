#include "swf/avm1/ClipOperations.h"

#include "swf/avm1/Activation.h"
#include "swf/avm1/DisplayProperties.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/object/Scope.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/Bounds.h"
#include "swf/runtime/DynamicDrawing.h"
#include "swf/runtime/HitTest.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/Stage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace swf::avm1 {
namespace {

// A frame value "path:frame" names another clip: that clip, and the frame part alone.
StageObject* splitTarget(Activation& activation, StageObject* target, Value& frame) {
    if (!frame.isString()) return target;
    const QString text = frame.asString();
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon < 0) return target;
    frame = Value(text.mid(colon + 1));
    return dynamic_cast<StageObject*>(activation.resolveTarget(text.left(colon)));
}

// The 1-based frame number a text of digits spells ("12", "-3"), wrapped as a 32-bit integer.
std::optional<std::int32_t> frameNumberText(const QString& text) {
    qsizetype start = !text.isEmpty() && (text[0] == QLatin1Char('-') || text[0] == QLatin1Char('+')) ? 1 : 0;
    if (start == text.size()) return std::nullopt;
    for (qsizetype i = start; i < text.size(); ++i)
        if (!text[i].isDigit()) return std::nullopt;
    return toInt32(text.toDouble());
}

// The 0-based frame a script's frame value names in `clip`, if any. Whole numbers count from 1
// and wrap as 32-bit integers, as do texts of digits; any other value is a label by its text
// (so "4.5", undefined and false are labels). Frames before the first name nothing.
// `sceneBias` moves numbers and labels alike.
std::optional<std::int64_t> frameIn(Activation& activation, MovieClip& clip, const Value& value, int sceneBias) {
    std::optional<std::int32_t> number;
    QString label;
    if (value.isNumber() && value.asNumber() == std::trunc(value.asNumber())) {
        number = toInt32(value.asNumber());
    } else {
        label = activation.toString(value);
        number = frameNumberText(label);
    }
    std::int64_t frame = 0;
    if (number) {
        // The player subtracts one in 32 bits: frame -2147483648 wraps to the last frame.
        frame = static_cast<std::int32_t>(static_cast<std::uint32_t>(*number) - 1u);
    } else {
        const auto labelled = clip.frameOfLabel(label);
        if (!labelled) return std::nullopt;
        frame = *labelled;
    }
    frame += sceneBias;
    if (frame < 0) return std::nullopt;
    return frame;
}

constexpr std::int32_t kLoadedFrameLimit = 16001;

}  // namespace

void gotoAndStop(Activation&, MovieClip& clip, int frame) {
    clip.gotoFrame(frame);
    clip.setPlaying(false);
}

void gotoFrameValue(Activation& activation, StageObject* target, const Value& frame, bool play, int sceneBias) {
    Value frameValue = frame;
    target = splitTarget(activation, target, frameValue);
    MovieClip* clip = target ? target->clip() : nullptr;
    if (!clip) return;
    const auto index = frameIn(activation, *clip, frameValue, sceneBias);
    if (!index) return;
    // Frames past the last go to the last, whose actions then do not run: it is not the frame
    // asked for.
    const int last = std::max(0, clip->frameCount() - 1);
    clip->gotoFrame(static_cast<int>(std::min<std::int64_t>(*index, last)), *index <= last);
    clip->setPlaying(play);
}

// Movies are loaded whole before they play, yet the player only counts frames up to its frame
// limit (16000) and one more as loaded; labels, known or not, and whole numbers that wrap below
// the first frame count as loaded too.
bool frameLoaded(Activation& activation, const Value& frame) {
    std::optional<std::int32_t> number;
    if (frame.isNumber() && frame.asNumber() == std::trunc(frame.asNumber()))
        number = toInt32(frame.asNumber());
    else
        number = frameNumberText(activation.toString(frame));
    if (!number) return true;
    const auto index = static_cast<std::int32_t>(static_cast<std::uint32_t>(*number) - 1u);
    return index < kLoadedFrameLimit;
}

void callFrameActions(Activation& activation, const Value& frame) {
    Value frameValue = frame;
    StageObject* target = splitTarget(activation, activation.target(), frameValue);
    MovieClip* clip = target ? target->clip() : nullptr;
    const Timeline* timeline = clip ? clip->timeline() : nullptr;
    if (!timeline) return;
    const auto index = frameIn(activation, *clip, frameValue, 0);
    if (!index || *index >= timeline->frameCount()) return;
    for (const ControlTag& tag : timeline->frames[static_cast<std::size_t>(*index)].tags)
        if (const auto* action = std::get_if<DoAction>(&tag)) activation.vm().runBlock(action->actions, target);
}

void retarget(Activation& activation, StageObject* target) {
    if (!activation.savedScope) activation.savedScope = activation.scope();
    activation.setTarget(target);
    if (target)
        activation.setScope(activation.vm().heap().make<Scope>(Scope::Kind::Target, target, activation.savedScope));
}

void retarget(Activation& activation, const QString& path) {
    if (path.isEmpty()) {
        activation.setTarget(activation.baseClip());
        if (activation.savedScope) activation.setScope(activation.savedScope);
        activation.savedScope = nullptr;
        return;
    }
    // Paths are resolved from the clip the code belongs to.
    StageObject* current = activation.target();
    activation.setTarget(activation.baseClip());
    auto* target = dynamic_cast<StageObject*>(activation.resolveTarget(path));
    activation.setTarget(current);
    // A path that names no clip sends the actions to the root of the code's own movie.
    if (!target)
        if (DisplayObject* base = activation.baseClip() ? activation.baseClip()->display() : nullptr)
            target = activation.vm().objectFor(const_cast<DisplayObject&>(scriptRoot(*base)));
    retarget(activation, target);
}

std::optional<int> containerDepth(Activation& activation, const Value& depth) {
    const double number = activation.toNumber(depth);
    if (!std::isfinite(number)) return std::nullopt;
    const std::int64_t shifted = std::int64_t{toInt32(number)} + kScriptDepthOffset;
    return static_cast<int>(std::min<std::int64_t>(shifted, std::numeric_limits<int>::max()));
}

MovieClip* duplicateClip(Activation& activation, MovieClip& clip, const QString& name, int depth, Object* initObject) {
    MovieClip* parent = clip.parent();
    if (!parent) return nullptr;
    Stage& stage = clip.stage();
    std::shared_ptr<DisplayObject> copy = clip.characterId
                                              ? stage.instantiate(clip.moviePointer(), clip.characterId, clip.nesting())
                                              : stage.makeEmptyClip(clip.moviePointer(), clip.nesting());
    auto* duplicate = dynamic_cast<MovieClip*>(copy.get());
    if (!duplicate) return nullptr;
    duplicate->setMatrix(clip.matrix);
    duplicate->colorTransform = clip.colorTransform;
    duplicate->name = name;
    if (const DynamicDrawing* drawing = clip.drawing()) duplicate->ensureDrawing() = *drawing;
    parent->insertChild(depth, copy);
    Interpreter& vm = activation.vm();
    StageObject* source = vm.objectFor(clip);
    StageObject* object = vm.objectFor(*duplicate);
    object->clipActions = source->clipActions;
    if (initObject)
        for (const Property& property : initObject->own().inOrder())
            if (!(property.flags & DontEnum)) activation.setMember(Value(object), property.name, property.value);
    vm.objectCreated(*duplicate, nullptr);
    if (!duplicate->removed()) duplicate->enterFirstFrame();
    return duplicate;
}

void removeClip(Activation&, DisplayObject& object) {
    // Only clips at script depths can go, and not those at the very top of the range.
    constexpr int kTopRemovableDepth = 2130690031;
    MovieClip* parent = object.parent();
    const int scriptDepth = object.depth() - kScriptDepthOffset;
    if (!parent || scriptDepth < 0 || scriptDepth > kTopRemovableDepth) return;
    parent->removeChild(object.depth());
}

namespace {

// The pointer in the coordinates of `object`'s parent (twips).
QPointF pointerInParent(const DisplayObject& object) {
    const QPointF mouse = object.stage().mouse;
    if (!object.owner()) return mouse;
    return stageToLocalOf(*object.owner()).map(mouse);
}

}  // namespace

void startDragging(Activation&, DisplayObject& object, bool lockCenter, std::optional<QRectF> bounds) {
    Stage& stage = object.stage();
    const QPointF origin(object.matrix.tx, object.matrix.ty);
    const QPointF offset = lockCenter ? QPointF() : origin - pointerInParent(object);
    stage.drag = Stage::Drag{DisplayHandle(object), lockCenter, bounds, offset};
    followDrag(stage);
}

void followDrag(Stage& stage) {
    if (!stage.drag) return;
    DisplayObject* object = stage.drag->object.get();
    if (!object) return;
    QPointF target = pointerInParent(*object) + stage.drag->offset;
    if (const auto& bounds = stage.drag->bounds) {
        target.setX(std::clamp(target.x(), bounds->left() * 20, bounds->right() * 20));
        target.setY(std::clamp(target.y(), bounds->top() * 20, bounds->bottom() * 20));
    }
    object->matrix.tx = std::round(target.x());
    object->matrix.ty = std::round(target.y());
    object->transformedByScript = true;
    const DisplayObject* under = objectAt(stage, stage.mouse, object);
    // The drop target is the clip the found object lies in (or that clip itself).
    while (under && under->kind() != DisplayKind::MovieClip) under = under->parent();
    object->dropTarget = under ? slashPath(*under) : QString();
}

void stopDragging(Activation& activation) { activation.vm().stage().drag.reset(); }

}  // namespace swf::avm1
