// Control tags: what a frame of a timeline does to its display list, its actions and its sound.
#pragma once

#include "swf/format/Color.h"
#include "swf/format/Geometry.h"
#include "swf/format/Sound.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace swf {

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
    std::optional<std::uint8_t> blendMode;   // version 3; parsed, not drawn yet
    bool cacheAsBitmap = false;              // version 3
    bool hasFilters = false;                 // version 3; the filter list is skipped
    bool hasClipActions = false;             // kept for the action interpreter
    bool operator==(const PlaceObject&) const = default;
};

// RemoveObject (with character id) and RemoveObject2 (depth only).
struct RemoveObject {
    std::uint16_t depth = 0;
    std::optional<std::uint16_t> characterId;
    bool operator==(const RemoveObject&) const = default;
};

struct DoAction {
    std::vector<std::uint8_t> actions;  // raw action records, up to and including ActionEnd
    bool operator==(const DoAction&) const = default;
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

using ControlTag = std::variant<PlaceObject, RemoveObject, DoAction, SetBackgroundColor, StartSound, SoundStreamHead,
                                SoundStreamBlock>;

struct Frame {
    std::vector<ControlTag> tags;  // in file order
    std::optional<FrameLabel> label;
};

// The frames of the root movie or of a sprite.
struct Timeline {
    std::vector<Frame> frames;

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
