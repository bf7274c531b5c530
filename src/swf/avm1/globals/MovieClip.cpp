// MovieClip: timeline control, depths, attaching, duplicating and removing clips, coordinates.
// The drawing API lives in MovieClipDrawing.cpp.
#include "swf/runtime/MovieClip.h"
#include "swf/avm1/ClassBuilder.h"
#include "swf/avm1/ClipOperations.h"
#include "swf/avm1/DisplayProperties.h"
#include "swf/avm1/globals/GlobalClass.h"
#include "swf/avm1/object/BitmapDataObject.h"
#include "swf/avm1/object/StageObject.h"
#include "swf/runtime/BitmapObject.h"
#include "swf/runtime/Bounds.h"
#include "swf/runtime/Stage.h"

#include <cmath>

namespace swf::avm1 {
namespace {

// Only a StageObject with a clip gives a result. For any other object, the methods below that use
// it do nothing and answer undefined.
MovieClip* clipOf(Object* object) {
    auto* stage = dynamic_cast<StageObject*>(object);
    return stage ? stage->clip() : nullptr;
}

Value play(Activation&, Object* self, std::span<const Value>) {
    // Only the playing flag changes; the current frame stays where it is.
    if (MovieClip* clip = clipOf(self)) clip->setPlaying(true);
    return Value();
}

Value stop(Activation&, Object* self, std::span<const Value>) {
    if (MovieClip* clip = clipOf(self)) clip->setPlaying(false);
    return Value();
}

Value nextFrame(Activation& activation, Object* self, std::span<const Value>) {
    // This goes through the frame-number overload of gotoAndStop, so nextFrame also stops the
    // clip.
    if (MovieClip* clip = clipOf(self)) gotoAndStop(activation, *clip, clip->currentFrame() + 1);
    return Value();
}

Value prevFrame(Activation& activation, Object* self, std::span<const Value>) {
    // Frame 0 is the first frame, and the guard stops prevFrame from asking for frame -1.
    if (MovieClip* clip = clipOf(self); clip && clip->currentFrame() > 0)
        gotoAndStop(activation, *clip, clip->currentFrame() - 1);
    return Value();
}

Value gotoAndPlay(Activation& activation, Object* self, std::span<const Value> args) {
    // A call without arguments does nothing. The value, and a self that is not a StageObject
    // (passed as null), are handled by gotoFrameValue.
    if (!args.empty()) gotoFrameValue(activation, dynamic_cast<StageObject*>(self), args[0], true);
    return Value();
}

Value gotoAndStop(Activation& activation, Object* self, std::span<const Value> args) {
    if (!args.empty()) gotoFrameValue(activation, dynamic_cast<StageObject*>(self), args[0], false);
    return Value();
}

Value getDepth(Activation&, Object* self, std::span<const Value>) {
    DisplayObject* object = displayOf(self);
    // Depths are stored with kScriptDepthOffset added, so the depth a script sees is the stored
    // one minus that offset.
    return object ? Value(object->depth() - kScriptDepthOffset) : Value();
}

// The clip a text names as a path from `self` ("../other"), if it is one.
Object* pathFrom(Activation& activation, Object* self, const Value& path) {
    if (!path.isString()) return nullptr;
    // The target is switched to self only for the lookup, so "../other" resolves from this clip.
    // It is set back before returning so that later resolution in the same activation is not left
    // pointing at self.
    StageObject* current = activation.target();
    activation.setTarget(dynamic_cast<StageObject*>(self));
    Object* found = activation.resolveTarget(path.asString());
    activation.setTarget(current);
    return found;
}

Value swapDepths(Activation& activation, Object* self, std::span<const Value> args) {
    DisplayObject* object = displayOf(self);
    MovieClip* parent = object ? object->parent() : nullptr;
    if (!parent || args.empty()) return Value();
    int depth = 0;
    // The argument is tried first as a display object, then as a path string, and only then as a
    // depth number.
    DisplayObject* other = displayOf(args[0].objectOrNull());
    if (!other) other = displayOf(pathFrom(activation, self, args[0]));
    if (other) {
        // Swapping with a clip under another parent does nothing.
        if (other->parent() != parent) return Value();
        depth = other->depth();
    } else {
        // Anything else is a depth number, wrapped to 32 bits.
        if (args[0].isUndefined()) return Value();
        const std::int32_t scriptDepth = activation.toInt32(args[0]);
        // Out-of-range numbers are refused. Otherwise the script depth is shifted into stored
        // depth, so script depth 5 becomes 5 + kScriptDepthOffset.
        if (scriptDepth < -kScriptDepthOffset || scriptDepth > kMaxScriptDepth) return Value();
        depth = scriptDepth + kScriptDepthOffset;
    }
    // swapChildren works on stored depths, whether or not the target depth is occupied.
    parent->swapChildren(object->depth(), depth);
    // The object is marked as moved by script after the swap.
    object->transformedByScript = true;
    return Value();
}

Value getNextHighestDepth(Activation&, Object* self, std::span<const Value>) {
    MovieClip* clip = clipOf(self);
    if (!clip) return Value();
    int next = 0;
    // Children are kept in depth order, so the last entry holds the highest stored depth. A child
    // at script depth 3 gives 4. Children only below the script range, or no children at all, give
    // 0.
    if (!clip->children().empty()) next = std::max(0, clip->children().rbegin()->first - kScriptDepthOffset + 1);
    return next;
}

Value getInstanceAtDepth(Activation& activation, Object* self, std::span<const Value> args) {
    MovieClip* clip = clipOf(self);
    if (!clip || args.empty()) return Value();
    // When containerDepth yields no depth, the answer is undefined.
    const auto depth = containerDepth(activation, args[0]);
    DisplayObject* child = depth ? clip->childAt(*depth) : nullptr;
    // A child that has no addressable script object also answers undefined.
    StageObject* object = child ? activation.vm().addressableObjectFor(*child) : nullptr;
    return object ? Value(object) : Value();
}

// A new clip of the exported symbol `linkage` (attachMovie), or an empty one.
Value attachMovie(Activation& activation, Object* self, std::span<const Value> args) {
    MovieClip* clip = clipOf(self);
    if (!clip || args.size() < 3) return Value();
    const QString linkage = activation.toString(args[0]);
    const QString name = activation.toString(args[1]);
    // Nothing is attached above the highest depth scripts may use.
    constexpr int kHighestAttachDepth = 2130690044 + kScriptDepthOffset;
    const auto depth = containerDepth(activation, args[2]);
    if (!depth || *depth > kHighestAttachDepth) return Value();
    const auto& exports = clip->movie().exports;
    auto it = exports.find(linkage);
    // An exact match on the linkage name wins. Otherwise the exports are scanned
    // case-insensitively, and when several differ only in case, the last one in map order is kept.
    if (it == exports.end()) {
        for (auto candidate = exports.begin(); candidate != exports.end(); ++candidate)
            if (candidate->first.compare(linkage, Qt::CaseInsensitive) == 0) it = candidate;
        if (it == exports.end()) return Value();
    }
    Stage& stage = clip->stage();
    // The new clip is nested one level deeper than this clip.
    std::shared_ptr<DisplayObject> created = stage.instantiate(clip->moviePointer(), it->second, clip->nesting() + 1);
    auto* child = dynamic_cast<MovieClip*>(created.get());
    // A symbol that does not instantiate as a MovieClip returns undefined before anything is
    // inserted.
    if (!child) return Value();
    // The name is set before insertion, so the clip is already named when it joins the parent.
    child->name = name;
    clip->insertChild(*depth, created);
    StageObject* object = activation.vm().objectFor(*child);
    // The clip holds what its first frame places before its initial properties are set (its
    // _width scales that) and before its class's constructor runs.
    child->enterFirstFrame();
    // If running the first frame removed the clip, its object is returned without the init
    // properties or the objectCreated step.
    if (child->removed()) return Value(object);
    // Only the init object's own, enumerable properties are copied, in their stored order and
    // through setMember. This happens before objectCreated, so setters see them before
    // construction.
    if (Object* init = arg(args, 3).objectOrNull())
        for (const Property& property : init->own().inOrder())
            if (!(property.flags & DontEnum)) activation.setMember(Value(object), property.name, property.value);
    activation.vm().objectCreated(*child, nullptr);
    return Value(object);
}

// attachBitmap(bitmapData, depth, pixelSnapping, smoothing): shows the bitmap's pixels, as they
// change, at a depth of this clip.
Value attachBitmap(Activation& activation, Object* self, std::span<const Value> args) {
    MovieClip* clip = clipOf(self);
    const auto* bitmap = dynamic_cast<const BitmapDataObject*>(arg(args, 0).objectOrNull());
    // The bitmap data needs pixels, and a depth argument is required. The call always answers
    // undefined.
    if (!clip || !bitmap || !bitmap->pixels || args.size() < 2) return Value();
    const auto depth = containerDepth(activation, args[1]);
    if (!depth) return Value();
    const bool smoothing = activation.toBoolean(arg(args, 3));
    // The new BitmapObject takes the BitmapData's own pixels, not a copy, so later drawing into
    // the data shows on screen.
    clip->insertChild(*depth, std::make_shared<BitmapObject>(clip->stage(), bitmap->pixels, smoothing));
    return Value();
}

Value createEmptyMovieClip(Activation& activation, Object* self, std::span<const Value> args) {
    MovieClip* clip = clipOf(self);
    if (!clip || args.size() < 2) return Value();
    const auto depth = containerDepth(activation, args[1]);
    if (!depth) return Value();
    // The empty clip belongs to the same movie as this clip and is nested one level deeper.
    std::shared_ptr<MovieClip> child = clip->stage().makeEmptyClip(clip->moviePointer(), clip->nesting() + 1);
    if (!child) return Value();
    child->name = activation.toString(args[0]);
    clip->insertChild(*depth, child);
    // objectCreated runs after insertion, so the clip already has its parent and depth when it
    // does.
    activation.vm().objectCreated(*child, nullptr);
    return Value(activation.vm().objectFor(*child));
}

Value duplicateMovieClip(Activation& activation, Object* self, std::span<const Value> args) {
    MovieClip* clip = clipOf(self);
    if (!clip || args.size() < 2) return Value();
    const auto depth = containerDepth(activation, args[1]);
    if (!depth) return Value();
    MovieClip* copy =
        duplicateClip(activation, *clip, activation.toString(args[0]), *depth, arg(args, 2).objectOrNull());
    return copy ? Value(activation.vm().objectFor(*copy)) : Value();
}

Value removeMovieClip(Activation& activation, Object* self, std::span<const Value>) {
    // Removal works for any display object behind self, not only for movie clips.
    if (DisplayObject* object = displayOf(self)) removeClip(activation, *object);
    return Value();
}

// The bounds (getBounds) or the outline without strokes (getRect) in the coordinates of
// `space`, a clip or a path to one (this clip's own when not given).
Value boundsObject(Activation& activation, Object* self, std::span<const Value> args, bool edgesOnly) {
    DisplayObject* object = displayOf(self);
    if (!object) return Value();
    // A default QTransform is the identity, so without an argument the bounds come out in the
    // clip's own coordinates.
    QTransform toSpace;
    bool ownSpace = true;
    if (!args.empty()) {
        // A path names the space from this clip, as tellTarget would.
        Object* named = args[0].isString() && !args[0].asString().isEmpty()
                            ? activation.resolveTargetFrom(self, args[0].asString())
                            : args[0].objectOrNull();
        DisplayObject* space = displayOf(named);
        if (!space) return Value();
        // With Qt's order, the left transform applies first: local to stage, then stage into the
        // chosen space's local coordinates.
        toSpace = stageTransformOf(*object) * stageToLocalOf(*space);
        ownSpace = space == object;
    }
    Interpreter& vm = activation.vm();
    // The flag stays set on the interpreter, so once a movie of SWF 8 or later asks for bounds in
    // another space, every later cross-space query of an empty clip uses 2^27.
    if (!ownSpace && activation.swfVersion() >= 8) vm.emptyBoundsRounded = true;
    const QRectF bounds = edgesOnly ? scriptRect(*object, toSpace) : scriptBounds(*object, toSpace);
    // A clip that shows nothing has every edge at 2^27 - 1 twips. Mapped into another space by
    // the player's single-precision arithmetic, that becomes 2^27, once a movie of SWF 8 or
    // later has done so.
    const double nothing = !ownSpace && vm.emptyBoundsRounded ? 134217728 : 134217727;
    // QRectF::isNull is true only when width and height are both zero.
    const bool empty = bounds.isNull();
    // Edges are whole twips, in pixels.
    const auto edge = [&](double twips) { return (empty ? nothing : std::round(twips)) / 20; };
    Object* result = vm.newObject();
    // Made in the player's order: for..in shows the last made first, yMax to xMin.
    activation.setMember(Value(result), QStringLiteral("xMin"), edge(bounds.left()));
    activation.setMember(Value(result), QStringLiteral("xMax"), edge(bounds.right()));
    activation.setMember(Value(result), QStringLiteral("yMin"), edge(bounds.top()));
    activation.setMember(Value(result), QStringLiteral("yMax"), edge(bounds.bottom()));
    return Value(result);
}

Value getBounds(Activation& activation, Object* self, std::span<const Value> args) {
    return boundsObject(activation, self, args, false);
}

Value getRect(Activation& activation, Object* self, std::span<const Value> args) {
    return boundsObject(activation, self, args, true);
}

// The version of the movie the clip comes from.
Value getSwfVersion(Activation&, Object* self, std::span<const Value>) {
    const MovieClip* clip = clipOf(self);
    // Objects that are not clips answer undefined.
    return clip ? Value(static_cast<double>(clip->swfVersion())) : Value();
}

// Maps the x and y members of a point object through `transform`. Positions are whole twips,
// and a point whose coordinates are not both numbers of its own stays as it is.
void mapPoint(Activation& activation, const Value& point, const QTransform& transform) {
    if (!point.isObject()) return;
    const PropertyMap& own = point.asObject()->own();
    const bool caseSensitive = activation.caseSensitive();
    // x and y must be the point's own properties, looked up with the activation's case
    // sensitivity. Inherited ones leave the point unchanged.
    if (!own.find(QStringLiteral("x"), caseSensitive) || !own.find(QStringLiteral("y"), caseSensitive)) return;
    const Value x = activation.getMember(point, QStringLiteral("x"));
    const Value y = activation.getMember(point, QStringLiteral("y"));
    // The values are read through getMember but are not converted, so strings such as "3" leave
    // the point as it is.
    if (!x.isNumber() || !y.isNumber()) return;
    // Pixels become twips before mapping and are rounded to whole twips after. x = 1.03 is 20.6
    // twips, which rounds to 21, so x becomes 1.05 under the identity.
    const QPointF mapped = transform.map(QPointF(x.asNumber() * 20, y.asNumber() * 20));
    activation.setMember(point, QStringLiteral("x"), std::round(mapped.x()) / 20);
    activation.setMember(point, QStringLiteral("y"), std::round(mapped.y()) / 20);
}

Value localToGlobal(Activation& activation, Object* self, std::span<const Value> args) {
    // The point object is changed in place, and the call answers undefined.
    if (DisplayObject* object = displayOf(self)) mapPoint(activation, arg(args, 0), stageTransformOf(*object));
    return Value();
}

Value globalToLocal(Activation& activation, Object* self, std::span<const Value> args) {
    if (DisplayObject* object = displayOf(self))
        mapPoint(activation, arg(args, 0), stageToLocalOf(*object));
    return Value();
}

Value hitTest(Activation& activation, Object* self, std::span<const Value> args) {
    DisplayObject* object = displayOf(self);
    if (!object || args.empty()) return false;
    // Both tests use stage-space boxes in twips. An empty box never hits.
    const QRectF mine = boundsThrough(*object, stageTransformOf(*object));
    if (args.size() >= 2) {
        // The x and y of the point form are stage pixels, scaled to twips to match the boxes.
        // Arguments after the second are not read.
        const QPointF point(activation.toNumber(args[0]) * 20, activation.toNumber(args[1]) * 20);
        return !mine.isNull() && mine.contains(point);
    }
    // With one argument, the test is box against box with another display object. Any other value
    // answers false.
    DisplayObject* other = displayOf(args[0].objectOrNull());
    if (!other) return false;
    const QRectF theirs = boundsThrough(*other, stageTransformOf(*other));
    return !mine.isNull() && !theirs.isNull() && mine.intersects(theirs);
}

Value startDrag(Activation& activation, Object* self, std::span<const Value> args) {
    DisplayObject* object = displayOf(self);
    if (!object) return Value();
    std::optional<QRectF> bounds;
    // A constraint needs all five arguments: lockCenter, left, top, right and bottom. normalized()
    // swaps reversed edges, so left 100 and right 0 give a box from 0 to 100.
    if (args.size() >= 5)
        bounds = QRectF(QPointF(activation.toNumber(args[1]), activation.toNumber(args[2])),
                        QPointF(activation.toNumber(args[3]), activation.toNumber(args[4])))
                     .normalized();
    startDragging(activation, *object, activation.toBoolean(arg(args, 0)), bounds);
    return Value();
}

Value stopDrag(Activation& activation, Object*, std::span<const Value>) {
    // Whatever drag is active stops, whichever clip the call is made on.
    stopDragging(activation);
    return Value();
}

// A clip counts its movie's file (uncompressed); an empty clip counts nothing.
Value getBytes(Activation&, Object* self, std::span<const Value>) {
    MovieClip* clip = clipOf(self);
    if (!clip) return Value();
    const Timeline* timeline = clip->timeline();
    if (!timeline) return 0.0;
    // The main timeline reports the header's file length. A sprite's timeline reports its own byte
    // size instead.
    if (timeline == &clip->movie().timeline) return static_cast<double>(clip->movie().header.fileLength);
    return static_cast<double>(timeline->byteSize);
}

}  // namespace

// The constructor does nothing. The prototype is kept in the globals so that the drawing methods
// can be added to it, which needs this setup to have run first.
AVM1_GLOBAL_CLASS(MovieClip, 2) {
    Globals& g = vm.globals();
    ClassSetup movieClip = defineClass(vm, QStringLiteral("MovieClip"),
                                       [](Activation&, Object*, std::span<const Value>) { return Value(); });
    g.movieClipProto = movieClip.prototype;
    Object* proto = movieClip.prototype;
    vm.defineMethod(proto, QStringLiteral("play"), &play);
    vm.defineMethod(proto, QStringLiteral("stop"), &stop);
    vm.defineMethod(proto, QStringLiteral("nextFrame"), &nextFrame);
    vm.defineMethod(proto, QStringLiteral("prevFrame"), &prevFrame);
    vm.defineMethod(proto, QStringLiteral("gotoAndPlay"), &gotoAndPlay);
    vm.defineMethod(proto, QStringLiteral("gotoAndStop"), &gotoAndStop);
    vm.defineMethod(proto, QStringLiteral("getDepth"), &getDepth);
    vm.defineMethod(proto, QStringLiteral("swapDepths"), &swapDepths);
    vm.defineMethod(proto, QStringLiteral("getNextHighestDepth"), &getNextHighestDepth, OnlySwf7Up);
    vm.defineMethod(proto, QStringLiteral("getInstanceAtDepth"), &getInstanceAtDepth, OnlySwf7Up);
    vm.defineMethod(proto, QStringLiteral("attachMovie"), &attachMovie);
    vm.defineMethod(proto, QStringLiteral("attachBitmap"), &attachBitmap, OnlySwf8Up);
    vm.defineMethod(proto, QStringLiteral("createEmptyMovieClip"), &createEmptyMovieClip, OnlySwf6Up);
    vm.defineMethod(proto, QStringLiteral("duplicateMovieClip"), &duplicateMovieClip);
    vm.defineMethod(proto, QStringLiteral("removeMovieClip"), &removeMovieClip);
    vm.defineMethod(proto, QStringLiteral("getBounds"), &getBounds);
    vm.defineMethod(proto, QStringLiteral("getRect"), &getRect, OnlySwf8Up);
    vm.defineMethod(proto, QStringLiteral("getSWFVersion"), &getSwfVersion);
    vm.defineMethod(proto, QStringLiteral("localToGlobal"), &localToGlobal);
    vm.defineMethod(proto, QStringLiteral("globalToLocal"), &globalToLocal);
    vm.defineMethod(proto, QStringLiteral("hitTest"), &hitTest);
    vm.defineMethod(proto, QStringLiteral("startDrag"), &startDrag);
    vm.defineMethod(proto, QStringLiteral("stopDrag"), &stopDrag);
    // Loaded and total give the same number, so a loaded-over-total ratio is always 1 for a clip
    // that has a timeline.
    vm.defineMethod(proto, QStringLiteral("getBytesLoaded"), &getBytes);
    vm.defineMethod(proto, QStringLiteral("getBytesTotal"), &getBytes);
}

}  // namespace swf::avm1
