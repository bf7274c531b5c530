// Control tags: what a frame of a timeline does to its display list, its actions and its sound.
#pragma once

#include "swf/format/Action.h"
#include "swf/format/Color.h"
#include "swf/format/Filters.h"
#include "swf/format/Geometry.h"
#include "swf/format/Sound.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace swf {

// The events a clip's handler (onClipEvent) answers, as PlaceObject2/3 store them.
enum ClipEvent : std::uint32_t {
    ClipLoad = 1u << 0,
    ClipEnterFrame = 1u << 1,
    ClipUnload = 1u << 2,
    ClipMouseMove = 1u << 3,
    ClipMouseDown = 1u << 4,
    ClipMouseUp = 1u << 5,
    ClipKeyDown = 1u << 6,
    ClipKeyUp = 1u << 7,
    ClipData = 1u << 8,
    ClipInitialize = 1u << 9,
    ClipPress = 1u << 10,
    ClipRelease = 1u << 11,
    ClipReleaseOutside = 1u << 12,
    ClipRollOver = 1u << 13,
    ClipRollOut = 1u << 14,
    ClipDragOver = 1u << 15,
    ClipDragOut = 1u << 16,
    ClipKeyPress = 1u << 17,
    ClipConstruct = 1u << 18,
};

struct ClipAction {
    std::uint32_t events = 0;  // ClipEvent bits
    std::uint8_t keyCode = 0;  // for ClipKeyPress
    SharedActions actions;     // never null
    bool operator==(const ClipAction&) const = default;
};

// PlaceObject 1, 2 and 3. Version 1 always places a character with a matrix.
struct PlaceObject {
    int version = 2;
    bool move = false;  // modifies the object at `depth` (replacing its character when characterId is set)
    std::uint16_t depth = 0;
    std::optional<std::uint16_t> characterId;
    std::optional<Matrix> matrix;
    std::optional<ColorTransform> colorTransform;
    std::optional<std::uint16_t> ratio;
    std::optional<QString> name;
    std::optional<std::uint16_t> clipDepth;  // masks the depths above this one up to clipDepth
    std::optional<QString> className;        // version 3; kept, unused
    // Version 3: what is absent leaves a moved object's own value as it was.
    std::optional<FilterList> filters;
    std::optional<std::uint8_t> blendMode;  // 0 and 1 normal ... 14 hard light
    std::optional<bool> cacheAsBitmap;
    std::optional<bool> visible;           // SWF 11
    std::optional<Rgba> opaqueBackground;  // SWF 11
    std::vector<ClipAction> clipActions;   // PlaceObject2 and 3: the placed clip's event handlers
    bool operator==(const PlaceObject&) const = default;
};

// RemoveObject (with character id) and RemoveObject2 (depth only).
struct RemoveObject {
    std::uint16_t depth = 0;
    std::optional<std::uint16_t> characterId;
    bool operator==(const RemoveObject&) const = default;
};

struct DoAction {
    SharedActions actions;  // never null
    bool operator==(const DoAction&) const = default;
};

// Actions run once for a sprite definition, before the first frame that may use it.
struct DoInitAction {
    std::uint16_t spriteId = 0;
    SharedActions actions;  // never null
    bool operator==(const DoInitAction&) const = default;
};

struct SetBackgroundColor {
    Rgba color;
    bool operator==(const SetBackgroundColor&) const = default;
};

struct FrameLabel {
    QString name;
    bool anchor = false;
    bool operator==(const FrameLabel&) const = default;
};

using ControlTag = std::variant<PlaceObject, RemoveObject, DoAction, DoInitAction, SetBackgroundColor, StartSound,
                                SoundStreamHead, SoundStreamBlock>;

// The control tags of one frame, in file order. A loaded movie keeps the bytes of the frame's
// tags and decodes them the first time the frame is shown, so that loading costs little more than
// reading the file; a malformed tag is then left out. Read on the player's thread only.
class FrameTags {
public:
    FrameTags() = default;
    FrameTags(std::vector<ControlTag> tags) : tags_(std::move(tags)) {}
    FrameTags(std::initializer_list<ControlTag> tags) : tags_(tags) {}
    // `bytes` holds whole tags, definitions among them; `streamSound` tells whether a sound
    // stream's head or block is among them.
    static FrameTags encoded(SharedSpan bytes, int swfVersion, bool streamSound);

    const std::vector<ControlTag>& list() const;
    auto begin() const { return list().begin(); }
    auto end() const { return list().end(); }
    std::size_t size() const { return list().size(); }
    bool empty() const { return list().empty(); }
    const ControlTag& operator[](std::size_t index) const { return list()[index]; }
    const ControlTag& at(std::size_t index) const { return list().at(index); }
    // Frames made in memory grow tag by tag.
    template <typename Tag>
    ControlTag& emplace_back(Tag&& tag) {
        list();
        return tags_.emplace_back(std::forward<Tag>(tag));
    }
    // False when the frame surely holds no sound stream tag, without decoding it.
    bool mayHoldStreamSound() const { return streamSound_; }

private:
    mutable SharedSpan encoded_;  // emptied once decoded
    int swfVersion_ = 0;
    bool streamSound_ = true;  // frames made in memory are not looked into
    mutable std::vector<ControlTag> tags_;
};

struct Frame {
    FrameTags tags;
    std::optional<FrameLabel> label;
};

// The frames of the root movie or of a sprite.
struct Timeline {
    std::vector<Frame> frames;
    // False when the tags stop without an End tag or after the last ShowFrame: the player waits
    // on the last frame for data that never comes, so such a timeline does not loop.
    bool complete = true;
    // The bytes of its tags: what a sprite reports as loaded and total (a movie reports its file).
    std::uint32_t byteSize = 0;

    int frameCount() const { return static_cast<int>(frames.size()); }
    // The 0-based frame carrying `label`, compared without regard to letter case.
    std::optional<int> frameOfLabel(const QString& label) const {
        for (std::size_t i = 0; i < frames.size(); ++i)
            if (frames[i].label && frames[i].label->name.compare(label, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        return std::nullopt;
    }
};

struct Sprite {
    std::uint16_t id = 0;
    Timeline timeline;  // at least one frame
};

}  // namespace swf
