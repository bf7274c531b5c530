#include "swf/runtime/MovieClip.h"

#include "swf/runtime/DynamicDrawing.h"
#include "swf/runtime/MorphObject.h"
#include "swf/runtime/VideoObject.h"
#include "swf/runtime/Stage.h"

#include <algorithm>

namespace swf {

const DisplayObject& scriptRoot(const DisplayObject& object) {
    for (const DisplayObject* at = &object; at; at = at->owner())
        if (const auto* clip = dynamic_cast<const MovieClip*>(at); clip && clip->lockRoot) return *at;
    return object.topmost();
}

MovieClip::MovieClip(Stage& stage, std::shared_ptr<const Movie> movie, const Timeline* timeline)
    : DisplayObject(stage, DisplayKind::MovieClip), movie_(std::move(movie)), timeline_(timeline) {}

MovieClip::~MovieClip() = default;

// Labels match without regard to the case of ASCII letters only: "À" does not find "à".
std::optional<int> MovieClip::frameOfLabel(const QString& label) const {
    if (!timeline_) return std::nullopt;
    const auto fold = [](QChar c) { return c.unicode() < 128 ? c.toLower() : c; };
    const auto same = [&](const QString& name) {
        if (name.size() != label.size()) return false;
        for (qsizetype i = 0; i < name.size(); ++i)
            if (fold(name[i]) != fold(label[i])) return false;
        return true;
    };
    for (std::size_t i = 0; i < timeline_->frames.size(); ++i)
        if (const auto& frame = timeline_->frames[i]; frame.label && same(frame.label->name))
            return static_cast<int>(i);
    return std::nullopt;
}

DisplayObject* MovieClip::childAt(int depth) const {
    const auto it = children_.find(depth);
    return it == children_.end() ? nullptr : it->second.get();
}

DisplayObject* MovieClip::namedAmong(const Children& children, const QString& name, bool caseSensitive) {
    if (name.isEmpty()) return nullptr;
    const auto sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    // Names of another length never match, even ignoring case (case folds letter by letter):
    // the size check spares the comparison for most children of a crowded clip.
    for (const auto& [depth, child] : children)
        if (child->name.size() == name.size() && child->name.compare(name, sensitivity) == 0) return child.get();
    return nullptr;
}

DisplayObject* MovieClip::childNamed(const QString& name, bool caseSensitive) const {
    return namedAmong(children_, name, caseSensitive);
}

void MovieClip::insertChild(int depth, std::shared_ptr<DisplayObject> child) {
    removeChild(depth);
    child->parent_ = this;
    child->depth_ = depth;
    if (auto* clip = dynamic_cast<MovieClip*>(child.get())) clip->nesting_ = nesting_ + 1;
    children_[depth] = std::move(child);
}

void MovieClip::removeChild(int depth) {
    const auto it = children_.find(depth);
    if (it == children_.end()) return;
    std::shared_ptr<DisplayObject> child = it->second;
    if (!child->unloading_) stage().hooks().objectRemoved(*child);
    // The hooks may have moved or removed the child; take it off wherever it is now.
    const auto now = children_.find(child->depth_);
    if (now != children_.end() && now->second == child) children_.erase(now);
    detach(*child);
}

void MovieClip::removeByTimeline(int depth) {
    const auto it = children_.find(depth);
    if (it == children_.end()) return;
    std::shared_ptr<DisplayObject> child = it->second;
    if (!stage().hooks().awaitsUnload(*child)) return removeChild(depth);
    child->unloading_ = true;
    stage().hooks().objectRemoved(*child);
    // The hooks may have moved or removed the child; park it wherever it is now.
    const auto now = children_.find(child->depth_);
    if (now == children_.end() || now->second != child) return;
    children_.erase(now);
    const int parked = kUnloadingDepth - depth;
    removeChild(parked);
    child->depth_ = parked;
    children_[parked] = child;
    stage().removeAfterScripts(child);
}

void MovieClip::detach(DisplayObject& child) {
    child.removed_ = true;
    child.parent_ = nullptr;
    if (auto* clip = dynamic_cast<MovieClip*>(&child))
        for (const auto& [depth, grandchild] : clip->children_) clip->detach(*grandchild);
}

void MovieClip::swapChildren(int from, int to) {
    if (from == to) return;
    auto a = children_.find(from);
    if (a == children_.end()) return;
    std::shared_ptr<DisplayObject> moving = std::move(a->second);
    children_.erase(a);
    auto b = children_.find(to);
    if (b != children_.end()) {
        std::shared_ptr<DisplayObject> other = std::move(b->second);
        children_.erase(b);
        other->depth_ = from;
        children_[from] = std::move(other);
    }
    moving->depth_ = to;
    children_[to] = std::move(moving);
}

std::vector<DisplayObject*> MovieClip::childrenInRunOrder() const {
    std::vector<DisplayObject*> order;
    order.reserve(children_.size());
    for (const auto& [depth, child] : children_) order.push_back(child.get());
    std::sort(order.begin(), order.end(),
              [](const DisplayObject* a, const DisplayObject* b) { return a->serial() > b->serial(); });
    return order;
}

DynamicDrawing& MovieClip::ensureDrawing() {
    if (!drawing_) drawing_ = std::make_unique<DynamicDrawing>();
    return *drawing_;
}

void MovieClip::clearDrawing() { drawing_.reset(); }

void MovieClip::enterFirstFrame() {
    lastAdvanceTick = stage().tick();
    if (currentFrame_ >= 0 || frameCount() == 0) return;
    currentFrame_ = 0;
    applyFrame(0, true);
}

void MovieClip::advance(bool loop) {
    lastAdvanceTick = stage().tick();
    const int count = frameCount();
    if (!playing_ || count == 0) return;
    if (currentFrame_ + 1 < count) {
        ++currentFrame_;
        applyFrame(currentFrame_, true);
    } else if (!loop) {
        playing_ = false;
    } else if (count > 1 && timeline_->complete) {
        gotoFrame(0);
    }
}

void MovieClip::gotoFrame(int frame, bool withActions) {
    const int count = frameCount();
    if (count == 0) return;
    frame = std::clamp(frame, 0, count - 1);
    if (frame == currentFrame_) return;
    if (frame > currentFrame_) {
        while (currentFrame_ < frame) {
            ++currentFrame_;
            applyFrame(currentFrame_, withActions && currentFrame_ == frame);
        }
        return;
    }
    // The frame's own actions are queued before those of the clips the rewind makes anew, as
    // when the frame was first entered.
    const FrameTags& tags = timeline_->frames[static_cast<std::size_t>(frame)].tags;
    if (withActions)
        for (const ControlTag& tag : tags)
            if (const auto* action = std::get_if<DoAction>(&tag)) stage().hooks().frameActions(*this, action->actions);
    rewindTo(frame);
    if (!withActions) return;
    for (const ControlTag& tag : tags)
        if (const auto* sound = std::get_if<StartSound>(&tag)) stage().sounds().startSound(*this, *sound);
}

void MovieClip::applyFrame(int frame, bool withActions) {
    if (!timeline_ || frame < 0 || frame >= frameCount()) return;
    const auto& tags = timeline_->frames[static_cast<std::size_t>(frame)].tags;
    // Init actions come first: they register the classes the frame's clips are made with.
    for (const ControlTag& tag : tags)
        if (const auto* init = std::get_if<DoInitAction>(&tag);
            init && stage().claimInitActions(*movie_, init->spriteId))
            stage().hooks().initActions(*this, *init);
    for (const ControlTag& tag : tags) applyTag(tag, frame, withActions);
}

void MovieClip::applyTag(const ControlTag& tag, int frame, bool withActions) {
    if (const auto* placement = std::get_if<PlaceObject>(&tag)) {
        place(*placement, frame);
    } else if (const auto* remove = std::get_if<RemoveObject>(&tag)) {
        removeByTimeline(remove->depth);
    } else if (const auto* action = std::get_if<DoAction>(&tag)) {
        if (withActions) stage().hooks().frameActions(*this, action->actions);
    } else if (const auto* sound = std::get_if<StartSound>(&tag)) {
        if (withActions) stage().sounds().startSound(*this, *sound);
    }
}

namespace {

// The timeline's own properties of a placement or move, applied to an object that has them.
void applyPlacement(DisplayObject& object, const PlaceObject& placement) {
    if (!object.transformedByScript) {
        if (placement.matrix) object.setMatrix(*placement.matrix);
        if (placement.colorTransform) object.colorTransform = *placement.colorTransform;
    }
    if (placement.ratio) {
        if (auto* morph = dynamic_cast<MorphObject*>(&object)) morph->ratio = *placement.ratio;
        if (auto* video = dynamic_cast<VideoObject*>(&object)) video->frame = *placement.ratio;
    }
    if (placement.name) object.name = *placement.name;
    if (placement.clipDepth) object.clipDepth = *placement.clipDepth;
    if (placement.blendMode) object.blendMode = *placement.blendMode;
    if (placement.cacheAsBitmap) object.cacheAsBitmap = *placement.cacheAsBitmap;
    if (placement.visible) object.visible = *placement.visible;
    if (placement.filters) object.filters = *placement.filters;
    if (placement.opaqueBackground) object.opaqueBackground = placement.opaqueBackground;
}

}  // namespace

void MovieClip::place(const PlaceObject& placement, int frame) {
    DisplayObject* existing = childAt(placement.depth);
    if (placement.move && existing) {
        if (placement.characterId && *placement.characterId != existing->characterId)
            existing = replaceCharacter(*existing, *placement.characterId);
        if (existing) applyPlacement(*existing, placement);
        return;
    }
    // A depth that is taken keeps its object (the player's debugging output says so among the
    // trace lines); a move onto an empty depth places, as players do.
    if (existing) {
        stage().host().trace(QStringLiteral("Warning: Failed to place object at depth %1.").arg(placement.depth));
        return;
    }
    placeNew(placement, frame);
}

// A move that names another character: a shape or morph just shows the other one; anything
// else is made anew in its place, keeping where and how the old one was placed.
DisplayObject* MovieClip::replaceCharacter(DisplayObject& existing, std::uint16_t id) {
    const Character* character = movie_->character(id);
    if (!character) return &existing;
    const bool simple = existing.kind() == DisplayKind::Shape || existing.kind() == DisplayKind::Morph;
    if (simple && existing.character && character->index() == existing.character->index()) {
        existing.characterId = id;
        existing.character = character;
        return &existing;
    }
    std::shared_ptr<DisplayObject> object = stage().instantiate(movie_, id, nesting_ + 1);
    if (!object) return &existing;
    object->setMatrix(existing.matrix);
    object->colorTransform = existing.colorTransform;
    object->name = existing.name;
    object->clipDepth = existing.clipDepth;
    object->placedFrame = existing.placedFrame;
    const int depth = existing.depth();
    insertChild(depth, object);
    stage().hooks().objectCreated(*object, nullptr);
    if (auto* clip = dynamic_cast<MovieClip*>(object.get()); clip && !clip->removed()) clip->enterFirstFrame();
    return object->removed() ? nullptr : object.get();
}

void MovieClip::placeNew(const PlaceObject& placement, int frame) {
    if (!placement.characterId) return;
    std::shared_ptr<DisplayObject> object =
        stage().instantiate(movie_, *placement.characterId, nesting_ + 1, !placement.name.has_value());
    if (!object) return;
    object->placedFrame = frame;
    applyPlacement(*object, placement);
    insertChild(placement.depth, object);
    stage().hooks().objectCreated(*object, &placement);
    if (object->removed()) return;  // a script removed it at once
    if (auto* clip = dynamic_cast<MovieClip*>(object.get())) clip->enterFirstFrame();
}

void MovieClip::rewindTo(int frame) {
    // What the timeline holds at `frame`: per depth, the placement that made the object and the
    // moves since, merged.
    struct Target {
        PlaceObject placement;
        int placedFrame = 0;
    };
    std::map<int, Target> targets;
    for (int f = 0; f <= frame; ++f) {
        for (const ControlTag& tag : timeline_->frames[static_cast<std::size_t>(f)].tags) {
            if (const auto* placement = std::get_if<PlaceObject>(&tag)) {
                auto it = targets.find(placement->depth);
                if (placement->move && it != targets.end()) {
                    PlaceObject& merged = it->second.placement;
                    if (placement->characterId) merged.characterId = placement->characterId;
                    if (placement->matrix) merged.matrix = placement->matrix;
                    if (placement->colorTransform) merged.colorTransform = placement->colorTransform;
                    if (placement->ratio) merged.ratio = placement->ratio;
                    if (placement->name) merged.name = placement->name;
                    if (placement->clipDepth) merged.clipDepth = placement->clipDepth;
                    if (placement->blendMode) merged.blendMode = placement->blendMode;
                    if (placement->cacheAsBitmap) merged.cacheAsBitmap = placement->cacheAsBitmap;
                    if (placement->visible) merged.visible = placement->visible;
                    if (placement->filters) merged.filters = placement->filters;
                    if (placement->opaqueBackground) merged.opaqueBackground = placement->opaqueBackground;
                } else if (it == targets.end() && placement->characterId) {
                    targets[placement->depth] = {*placement, f};
                    targets[placement->depth].placement.move = false;
                }
            } else if (const auto* remove = std::get_if<RemoveObject>(&tag)) {
                targets.erase(remove->depth);
            }
        }
    }
    currentFrame_ = frame;
    // Objects at timeline depths that the target frame does not hold, or holds as another
    // placement, go; so do clips scripts made or moved there. Script depths keep theirs.
    std::vector<int> leaving;
    for (const auto& [depth, child] : children_) {
        if (depth >= kScriptDepthOffset) continue;
        const auto it = targets.find(depth);
        if (it == targets.end() || it->second.placedFrame != child->placedFrame ||
            it->second.placement.characterId != child->characterId)
            leaving.push_back(depth);
    }
    for (int depth : leaving) removeChild(depth);
    for (const auto& [depth, target] : targets) {
        if (DisplayObject* kept = childAt(depth)) {
            applyPlacement(*kept, target.placement);
            continue;
        }
        placeNew(target.placement, target.placedFrame);
    }
}

}  // namespace swf
