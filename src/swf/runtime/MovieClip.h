// A movie clip: a timeline (the root movie's, a sprite's, or an empty one a script made) with
// its own children ordered by depth, its current frame and its play state.
#pragma once

#include "swf/runtime/DisplayObject.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace swf {

class DynamicDrawing;

// The clip code on `object` calls _root: the nearest clip above it (or itself) that locks the
// root, else the top of its tree.
const DisplayObject& scriptRoot(const DisplayObject& object);

class MovieClip : public DisplayObject {
public:
    using Children = std::map<int, std::shared_ptr<DisplayObject>>;

    // `timeline` belongs to `movie` (the root's timeline or a sprite's); null for an empty clip.
    MovieClip(Stage& stage, std::shared_ptr<const Movie> movie, const Timeline* timeline);
    ~MovieClip() override;

    void accept(DisplayVisitor& visitor) override { visitor.visit(*this); }
    void accept(ConstDisplayVisitor& visitor) const override { visitor.visit(*this); }

    const Movie& movie() const { return *movie_; }
    const Timeline* timeline() const { return timeline_; }  // null for an empty clip
    const std::shared_ptr<const Movie>& moviePointer() const { return movie_; }
    int swfVersion() const { return movie_->header.version; }

    // Frames are 0-based; currentFrame() is -1 until the first frame was entered.
    int frameCount() const { return timeline_ ? timeline_->frameCount() : 0; }
    int currentFrame() const { return currentFrame_; }
    std::optional<int> frameOfLabel(const QString& label) const;
    bool playing() const { return playing_; }
    void setPlaying(bool playing) { playing_ = playing; }
    int nesting() const { return nesting_; }  // 0 for a level

    const Children& children() const { return children_; }
    DisplayObject* childAt(int depth) const;
    // The child of that instance name with the lowest depth; names compare without letter case
    // unless `caseSensitive`. An empty name names nothing.
    DisplayObject* childNamed(const QString& name, bool caseSensitive) const;
    static DisplayObject* namedAmong(const Children& children, const QString& name, bool caseSensitive);
    // Puts `child` at `depth`; an object already there is removed first.
    void insertChild(int depth, std::shared_ptr<DisplayObject> child);
    // Takes the child at `depth` off the tree (unload handlers are told). Nothing there: no-op.
    void removeChild(int depth);
    // RemoveObject: as removeChild, except that a child whose unload a handler awaits is moved
    // below every timeline and script depth and stays until the stage's queued scripts have run.
    void removeByTimeline(int depth);
    // Moves the child at `from` to `to`, exchanging places with whatever is there.
    void swapChildren(int from, int to);
    // Children in the order their frames run: the most recently created first.
    std::vector<DisplayObject*> childrenInRunOrder() const;

    // Timeline stepping. Frame actions and new children are reported to the stage's script hooks.
    void enterFirstFrame();
    // One frame on (if playing): the next frame, or frame 0 after the last when `loop`.
    void advance(bool loop = true);
    // Goes to `frame` (clamped) as a goto action does: forward by applying the frames between,
    // backward by rebuilding from frame 0 while objects that stay keep their state. The target
    // frame's actions are queued when `withActions`.
    void gotoFrame(int frame, bool withActions = true);

    // Lines and fills drawn by scripts (the drawing API); null until a script draws.
    DynamicDrawing* drawing() const { return drawing_.get(); }
    DynamicDrawing& ensureDrawing();
    void clearDrawing();

    std::uint64_t lastAdvanceTick = 0;  // the stage tick this clip last advanced in
    bool lockRoot = false;              // _lockroot: code inside takes this clip as its _root

private:
    void applyFrame(int frame, bool withActions);
    void applyTag(const ControlTag& tag, int frame, bool withActions);
    void place(const PlaceObject& placement, int frame);
    void placeNew(const PlaceObject& placement, int frame);
    DisplayObject* replaceCharacter(DisplayObject& existing, std::uint16_t id);
    void rewindTo(int frame);
    void detach(DisplayObject& child);

    std::shared_ptr<const Movie> movie_;
    const Timeline* timeline_;
    Children children_;
    int currentFrame_ = -1;
    bool playing_ = true;
    int nesting_ = 0;
    std::unique_ptr<DynamicDrawing> drawing_;
};

}  // namespace swf
