/*
 * Tests points against the display tree by mapping them through each object's inverted matrix and
 * letting a const visitor decide for each kind. Shapes, morphs and a clip's drawing are tested
 * against compiled shapes from the stage's shape cache; bitmaps, texts and videos are tested
 * against their local bounds; clips and buttons are tested through their children. A mask (a child
 * with a clipDepth) is never hit itself, and a child's hit counts only when the point also lies on
 * the mask that covers its depth. Finder walks levels and children from the highest depth down,
 * either with MouseRules to find a mouse target or without them to find a drop target.
 */
#include "swf/runtime/HitTest.h"

#include "swf/runtime/BitmapObject.h"
#include "swf/runtime/Bounds.h"
#include "swf/runtime/ButtonObject.h"
#include "swf/runtime/DynamicDrawing.h"
#include "swf/runtime/EditTextObject.h"
#include "swf/runtime/MorphObject.h"
#include "swf/runtime/ShapeObject.h"
#include "swf/runtime/Stage.h"
#include "swf/runtime/StaticTextObject.h"
#include "swf/runtime/VideoObject.h"
#include "swf/shape/ShapeHitTest.h"

#include <optional>

namespace swf {
namespace {

using Children = MovieClip::Children;

// `point` in the parent's coordinates mapped into `object`'s own; none when its matrix
// flattens it (a zero scale shows nothing and hits nothing).
std::optional<QPointF> intoObject(const DisplayObject& object, QPointF point) {
    // A matrix with a zero determinant, such as one with a zero x scale, has no inverse, so the
    // object is skipped.
    bool invertible = false;
    const QTransform inverse = object.matrix.toTransform().inverted(&invertible);
    if (!invertible) return std::nullopt;
    return inverse.map(point);
}

bool hitsLocal(const DisplayObject& object, QPointF local, bool skipInvisible);

// The mask that covers `depth` in `children`, if any.
const DisplayObject* maskOver(const Children& children, int depth) {
    // Children come in ascending depth. A mask at depth 2 with clipDepth 5 covers depths 3 to 5:
    // it is returned for depth 4, but the search stops before reaching it for depth 2 itself.
    for (const auto& [maskDepth, object] : children) {
        if (maskDepth >= depth) break;
        if (object->clipDepth >= depth) return object.get();
    }
    return nullptr;
}

bool hitsMask(const DisplayObject* mask, QPointF local) {
    if (!mask) return true;
    const auto inMask = intoObject(*mask, local);
    // A mask counts even when it is hidden. The point is still in the parent's coordinates, so it
    // is mapped into the mask first.
    return inMask && hitsLocal(*mask, *inMask, false);
}

bool hitsChildren(const Children& children, QPointF local, bool skipInvisible) {
    // The highest depth is tested first. A hit that falls outside its mask is ignored, and lower
    // depths are tried next.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const DisplayObject& child = *it->second;
        if (child.clipDepth > 0 || (skipInvisible && !child.visible)) continue;
        const auto inChild = intoObject(child, local);
        if (!inChild || !hitsLocal(child, *inChild, skipInvisible)) continue;
        if (hitsMask(maskOver(children, it->first), local)) return true;
    }
    return false;
}

class LocalHit : public ConstDisplayVisitor {
public:
    LocalHit(QPointF point, bool skipInvisible) : point_(point), skipInvisible_(skipInvisible) {}
    bool hit = false;

    void visit(const MovieClip& clip) override {
        // The drawing's compiled form is looked up by drawing and version. Children are tested
        // only when the drawing misses.
        if (const DynamicDrawing* drawing = clip.drawing(); drawing && !drawing->empty())
            hit = shapeContains(clip.stage().shapes().drawing(drawing, drawing->version(), drawing->shape()), point_);
        if (!hit) hit = hitsChildren(clip.children(), point_, skipInvisible_);
    }
    void visit(const ShapeObject& shape) override {
        hit = shapeContains(shape.stage().shapes().shape(shape.shape()), point_);
    }
    void visit(const MorphObject& morph) override {
        hit = shapeContains(morph.stage().shapes().morph(morph.morph(), morph.ratio), point_);
    }
    // Hit-area children count whether or not they are visible.
    void visit(const ButtonObject& button) override { hit = hitsChildren(button.hitArea(), point_, false); }
    // Bitmaps, texts and videos are hit anywhere in their rectangle.
    void visit(const BitmapObject& object) override { byBounds(object); }
    void visit(const StaticTextObject& object) override { byBounds(object); }
    void visit(const EditTextObject& object) override { byBounds(object); }
    void visit(const VideoObject& object) override { byBounds(object); }

private:
    void byBounds(const DisplayObject& object) {
        const QRectF bounds = localBounds(object);
        // An object with null bounds is never hit.
        hit = !bounds.isNull() && bounds.contains(point_);
    }

    QPointF point_;
    bool skipInvisible_;
};

bool hitsLocal(const DisplayObject& object, QPointF local, bool skipInvisible) {
    LocalHit test(local, skipInvisible);
    object.accept(test);
    return test.hit;
}

// Walks the tree from the top down for the first object `accepts` takes.
class Finder {
public:
    Finder(QPointF stagePoint, const MouseRules* rules, const DisplayObject* excluded)
        : stagePoint_(stagePoint), rules_(rules), excluded_(excluded) {}

    // The highest level is tested first. Hidden levels and levels with a flat matrix are passed
    // over.
    DisplayObject* inLevels(const Stage& stage) {
        const auto& levels = stage.levels();
        for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
            MovieClip& level = *it->second;
            if (!level.visible) continue;
            const auto local = intoObject(level, stagePoint_);
            if (!local) continue;
            if (DisplayObject* found = inObject(level, *local)) return found;
        }
        return nullptr;
    }

private:
    DisplayObject* inObject(DisplayObject& object, QPointF local) {
        // The excluded object is returned for nothing, and no object inside it is searched.
        if (&object == excluded_) return nullptr;
        if (rules_ && object.kind() != DisplayKind::MovieClip) {
            // Only clips have a hit area elsewhere or children: for the rest the geometry answers
            // first, and it is cheaper than asking the scripts whether the object takes the mouse.
            return hitsLocal(object, local, true) && rules_->takesMouse(object) ? &object : nullptr;
        }
        // A clip that takes the mouse ends the descent, and nothing inside it is returned on its
        // own. The clip is returned only if its hit area contains the point.
        if (rules_ && rules_->takesMouse(object)) return hitsArea(object, local) ? &object : nullptr;
        if (auto* clip = dynamic_cast<MovieClip*>(&object)) {
            if (DisplayObject* found = inChildren(clip->children(), local)) return found;
            // Without rules, the clip's own drawing is what is found under its children.
            if (!rules_ && clip->drawing() && !clip->drawing()->empty() && hitsLocal(*clip, local, true)) return clip;
            return nullptr;
        }
        // Without rules, any non-clip object that is hit is the answer.
        if (!rules_ && hitsLocal(object, local, true)) return &object;
        return nullptr;
    }

    DisplayObject* inChildren(const Children& children, QPointF local) {
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            DisplayObject& child = *it->second;
            if (child.clipDepth > 0 || !child.visible) continue;
            const auto inChild = intoObject(child, local);
            if (!inChild) continue;
            DisplayObject* found = inObject(child, *inChild);
            if (found && hitsMask(maskOver(children, it->first), local)) return found;
        }
        return nullptr;
    }

    bool hitsArea(const DisplayObject& object, QPointF local) {
        // A hit area can lie anywhere in the tree, so it is tested from the stage point rather
        // than in this object's space.
        if (const DisplayObject* area = rules_->hitAreaOf(object)) return hitsPoint(*area, stagePoint_, false);
        return hitsLocal(object, local, true);
    }

    QPointF stagePoint_;
    const MouseRules* rules_;
    const DisplayObject* excluded_;
};

}  // namespace

bool hitsPoint(const DisplayObject& object, QPointF stagePoint, bool skipInvisible) {
    // Only this object's own _visible is checked here. Its children's are checked in hitsChildren
    // when skipInvisible is set.
    if (skipInvisible && !object.visible) return false;
    bool invertible = false;
    const QTransform toLocal = stageToLocalOf(object, &invertible);
    return invertible && hitsLocal(object, toLocal.map(stagePoint), skipInvisible);
}

DisplayObject* mouseTargetAt(const Stage& stage, QPointF stagePoint, const MouseRules& rules) {
    return Finder(stagePoint, &rules, nullptr).inLevels(stage);
}

DisplayObject* objectAt(const Stage& stage, QPointF stagePoint, const DisplayObject* excluded) {
    return Finder(stagePoint, nullptr, excluded).inLevels(stage);
}

}  // namespace swf
