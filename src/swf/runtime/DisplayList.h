// The display list: the objects a timeline shows, ordered by depth, with sprite instances nested.
#pragma once

#include "swf/format/Color.h"
#include "swf/format/Geometry.h"
#include "swf/movie/Movie.h"

#include <QString>
#include <cstdint>
#include <map>
#include <memory>

namespace swf {

class SpriteInstance;

struct DisplayObject {
    int depth = 0;
    std::uint16_t characterId = 0;
    const Character* character = nullptr;  // never null in a display list
    Matrix matrix;
    ColorTransform colorTransform;
    std::uint16_t ratio = 0;      // morph position, 0 ... 65535
    std::uint16_t clipDepth = 0;  // 0: not a mask; else masks depths (depth, clipDepth]
    std::uint8_t blendMode = 0;   // PlaceObject3's blend mode; 0 and 1 are normal
    QString name;
    std::unique_ptr<SpriteInstance> sprite;  // set when the character is a Sprite
    int placedFrame = 0;                     // the parent's frame whose PlaceObject created this object

    DisplayObject();
    DisplayObject(DisplayObject&&) noexcept;
    DisplayObject& operator=(DisplayObject&&) noexcept;
    ~DisplayObject();
};

class DisplayList {
public:
    using Objects = std::map<int, DisplayObject>;

    const Objects& objects() const { return objects_; }  // ascending depth: back to front
    Objects& objects() { return objects_; }
    const DisplayObject* at(int depth) const;
    DisplayObject* at(int depth);
    bool empty() const { return objects_.empty(); }
    std::size_t size() const { return objects_.size(); }

private:
    Objects objects_;
};

class InstanceRegistry;

// A running timeline: the root movie's or a sprite's, with its own display list and frame.
class SpriteInstance {
public:
    explicit SpriteInstance(const Timeline& timeline) : timeline_(&timeline) {}
    ~SpriteInstance();
    SpriteInstance(const SpriteInstance&) = delete;
    SpriteInstance& operator=(const SpriteInstance&) = delete;

    const Timeline& timeline() const { return *timeline_; }
    const DisplayList& displayList() const { return displayList_; }
    DisplayList& displayList() { return displayList_; }
    int currentFrame() const { return currentFrame_; }  // 0-based
    bool isPlaying() const { return playing_; }
    int nesting() const { return nesting_; }  // 0 for the root

private:
    friend class TimelineStepper;
    const Timeline* timeline_;
    DisplayList displayList_;
    int currentFrame_ = 0;
    bool playing_ = true;
    int nesting_ = 0;
    std::uint64_t lastTick_ = 0;  // the tick this instance last advanced in (or was created in)
    std::uint64_t serial_ = 0;
    std::shared_ptr<InstanceRegistry> registry_;
};

}  // namespace swf
