// Actions on timelines, clips and the player: frame control, targets, clip properties,
// duplication and removal, dragging, trace, time, random numbers and requests.
#include "swf/audio/StageSound.h"
#include "swf/avm1/Activation.h"
#include "swf/avm1/ClipOperations.h"
#include "swf/avm1/DisplayProperties.h"
#include "swf/avm1/Interpreter.h"
#include "swf/avm1/Requests.h"
#include "swf/avm1/actions/Actions.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/MovieClip.h"
#include "swf/runtime/PlayerHost.h"
#include "swf/runtime/Stage.h"

#include <cmath>

namespace swf::avm1::actions {
namespace {

// The clip a value names: a clip object, or a target path.
StageObject* clipNamed(Activation& activation, const Value& value) {
    if (auto* object = dynamic_cast<StageObject*>(value.objectOrNull())) return object;
    return dynamic_cast<StageObject*>(activation.resolveTarget(activation.toString(value)));
}

// The clip GetProperty and SetProperty act on: a clip, or a path from the current target (a
// variable of another scope does not count).
StageObject* propertyClip(Activation& activation, const Value& value) {
    if (value.isString() && value.asString().isEmpty()) return activation.target();
    if (auto* object = dynamic_cast<StageObject*>(value.objectOrNull())) return object;
    StageObject* start = activation.target() ? activation.target() : activation.baseClip();
    return dynamic_cast<StageObject*>(activation.resolveTargetFrom(start, activation.toString(value)));
}

// The property number of GetProperty / SetProperty. A text counts only as a decimal number
// ("0x13" names no property).
int propertyIndex(Activation& activation, const Value& value) {
    bool ok = true;
    const double number = value.isString() ? value.asString().toDouble(&ok) : activation.toNumber(value);
    // Property numbers are small: anything else, NaN and infinities too, names no property.
    return ok && number > -1 && number < 1000 ? static_cast<int>(number) : -1;
}

}  // namespace

Flow nextFrame(Activation& activation, const Action&, Control&) {
    if (MovieClip* clip = activation.targetClip()) gotoAndStop(activation, *clip, clip->currentFrame() + 1);
    return Flow::Next;
}

Flow previousFrame(Activation& activation, const Action&, Control&) {
    if (MovieClip* clip = activation.targetClip(); clip && clip->currentFrame() > 0)
        gotoAndStop(activation, *clip, clip->currentFrame() - 1);
    return Flow::Next;
}

Flow play(Activation& activation, const Action&, Control&) {
    if (MovieClip* clip = activation.targetClip()) clip->setPlaying(true);
    return Flow::Next;
}

Flow stop(Activation& activation, const Action&, Control&) {
    if (MovieClip* clip = activation.targetClip()) clip->setPlaying(false);
    return Flow::Next;
}

Flow gotoFrame(Activation& activation, const Action& action, Control&) {
    if (MovieClip* clip = activation.targetClip()) gotoAndStop(activation, *clip, action.args<GotoFrameArgs>().frame);
    return Flow::Next;
}

Flow gotoLabel(Activation& activation, const Action& action, Control&) {
    MovieClip* clip = activation.targetClip();
    if (!clip) return Flow::Next;
    // An unknown label changes nothing, not even the play state.
    if (const auto frame = clip->frameOfLabel(action.args<StringArg>().text)) gotoAndStop(activation, *clip, *frame);
    return Flow::Next;
}

Flow gotoFrame2(Activation& activation, const Action& action, Control&) {
    const GotoFrame2Args& args = action.args<GotoFrame2Args>();
    const Value frame = activation.pop();
    gotoFrameValue(activation, activation.target(), frame, args.play, args.sceneBias);
    return Flow::Next;
}

Flow callFrame(Activation& activation, const Action&, Control&) {
    const Value frame = activation.pop();
    callFrameActions(activation, frame);
    return Flow::Next;
}

Flow waitForFrame(Activation& activation, const Action& action, Control& control) {
    // Movies are loaded whole before they play: a frame that exists is loaded.
    const WaitForFrameArgs& args = action.args<WaitForFrameArgs>();
    MovieClip* clip = activation.targetClip();
    if (clip && args.frame < clip->frameCount()) return Flow::Next;
    control.skip = args.skipCount;
    return Flow::Skip;
}

Flow waitForFrame2(Activation& activation, const Action& action, Control& control) {
    const Value frame = activation.pop();
    if (activation.targetClip() && frameLoaded(activation, frame)) return Flow::Next;
    control.skip = action.args<SkipArg>().skipCount;
    return Flow::Skip;
}

Flow setTarget(Activation& activation, const Action& action, Control&) {
    retarget(activation, action.args<StringArg>().text);
    return Flow::Next;
}

Flow setTarget2(Activation& activation, const Action&, Control&) {
    // A clip is found again by its path, so a clip with a namesake at a lower depth loses to it.
    const Value target = activation.pop();
    auto* object = dynamic_cast<StageObject*>(target.objectOrNull());
    DisplayObject* display = object ? object->display() : nullptr;
    retarget(activation, display ? dotPath(*display) : activation.toString(target));
    return Flow::Next;
}

Flow getProperty(Activation& activation, const Action&, Control&) {
    const int index = propertyIndex(activation, activation.pop());
    const Value target = activation.pop();
    StageObject* object = propertyClip(activation, target);
    DisplayObject* display = object ? object->display() : nullptr;
    activation.push(display ? getDisplayProperty(activation, *display, index) : Value());
    return Flow::Next;
}

Flow setProperty(Activation& activation, const Action&, Control&) {
    const Value value = activation.pop();
    const int index = propertyIndex(activation, activation.pop());
    const Value target = activation.pop();
    StageObject* object = propertyClip(activation, target);
    if (DisplayObject* display = object ? object->display() : nullptr)
        setDisplayProperty(activation, *display, index, value);
    return Flow::Next;
}

Flow cloneSprite(Activation& activation, const Action&, Control&) {
    // Compilers write duplicateMovieClip's depth already moved up by the script range's start.
    const double written = activation.toNumber(activation.pop());
    const auto depth = containerDepth(activation, Value(written - kScriptDepthOffset));
    const QString name = activation.toString(activation.pop());
    const Value source = activation.pop();
    if (StageObject* object = clipNamed(activation, source); object && depth)
        if (MovieClip* clip = object->clip()) duplicateClip(activation, *clip, name, *depth, nullptr);
    return Flow::Next;
}

Flow removeSprite(Activation& activation, const Action&, Control&) {
    const Value target = activation.pop();
    if (StageObject* object = clipNamed(activation, target))
        if (DisplayObject* display = object->display()) removeClip(activation, *display);
    return Flow::Next;
}

Flow startDrag(Activation& activation, const Action&, Control&) {
    const Value target = activation.pop();
    const bool lockCenter = activation.toBoolean(activation.pop());
    const bool constrained = activation.toBoolean(activation.pop());
    std::optional<QRectF> bounds;
    if (constrained) {
        const double y2 = activation.toNumber(activation.pop());
        const double x2 = activation.toNumber(activation.pop());
        const double y1 = activation.toNumber(activation.pop());
        const double x1 = activation.toNumber(activation.pop());
        bounds = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    }
    if (StageObject* object = clipNamed(activation, target))
        if (DisplayObject* display = object->display()) startDragging(activation, *display, lockCenter, bounds);
    return Flow::Next;
}

Flow endDrag(Activation& activation, const Action&, Control&) {
    stopDragging(activation);
    return Flow::Next;
}

Flow targetPath(Activation& activation, const Action&, Control&) {
    const Value object = activation.pop();
    auto* stageObject = dynamic_cast<StageObject*>(object.objectOrNull());
    DisplayObject* display = stageObject ? stageObject->display() : nullptr;
    activation.push(display ? Value(dotPath(*display)) : Value());
    return Flow::Next;
}

Flow trace(Activation& activation, const Action&, Control&) {
    const Value value = activation.pop();
    // trace shows undefined by name in every version, and a carriage return as a line break.
    QString line = value.isUndefined() ? QStringLiteral("undefined") : activation.toString(value);
    activation.vm().host().trace(line.replace(QLatin1Char('\r'), QLatin1Char('\n')));
    return Flow::Next;
}

Flow getTime(Activation& activation, const Action&, Control&) {
    activation.push(Value(std::floor(activation.vm().host().milliseconds())));
    return Flow::Next;
}

Flow randomNumber(Activation& activation, const Action&, Control&) {
    const double max = activation.toNumber(activation.pop());
    const double limit = std::isfinite(max) && max > 0 ? std::floor(max) : 0;
    activation.push(Value(std::floor(activation.vm().host().random() * limit)));
    return Flow::Next;
}

Flow getUrl(Activation& activation, const Action& action, Control&) {
    const GetUrlArgs& args = action.args<GetUrlArgs>();
    requestUrl(activation, args.url, args.target, QString(), false, false);
    return Flow::Next;
}

Flow getUrl2(Activation& activation, const Action& action, Control&) {
    const GetUrl2Args& args = action.args<GetUrl2Args>();
    const QString target = activation.toString(activation.pop());
    const QString url = activation.toString(activation.pop());
    static const QString methods[] = {QString(), QStringLiteral("GET"), QStringLiteral("POST")};
    requestUrl(activation, url, target, args.sendVarsMethod < 3 ? methods[args.sendVarsMethod] : QString(),
               args.loadTarget, args.loadVariables);
    return Flow::Next;
}

Flow toggleQuality(Activation&, const Action&, Control&) { return Flow::Next; }

Flow stopSounds(Activation& activation, const Action&, Control&) {
    if (audio::StageSound* sound = activation.vm().sound) sound->stopSounds(nullptr);
    return Flow::Next;
}

Flow fsCommand2(Activation& activation, const Action&, Control&) {
    const double count = activation.toNumber(activation.pop());
    for (int i = 0; i < count && activation.vm().stack().size() > activation.stackBase(); ++i) activation.pop();
    activation.push(Value());
    return Flow::Next;
}

}  // namespace swf::avm1::actions
