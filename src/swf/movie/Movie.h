// A loaded movie: header, dictionary of characters and the root timeline. Immutable once loaded.
#pragma once

#include "swf/format/Bitmap.h"
#include "swf/format/Button.h"
#include "swf/format/Color.h"
#include "swf/format/ControlTags.h"
#include "swf/format/Font.h"
#include "swf/format/Geometry.h"
#include "swf/format/Shape.h"
#include "swf/format/Sound.h"
#include "swf/format/Text.h"
#include "swf/format/Video.h"
#include "swf/io/Error.h"

#include <QString>
#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <variant>
#include <vector>

namespace swf {

enum class Compression { None, Zlib, Lzma };

struct Header {
    int version = 0;
    Compression compression = Compression::None;
    std::uint32_t fileLength = 0;  // uncompressed length as the header declares it
    Rect stage;                    // twips
    double frameRate = 0.0;        // frames per second (8.8 in the file)
    int frameCount = 0;            // as declared; the timeline holds the frames actually present
};

using Character =
    std::variant<Shape, MorphShape, Bitmap, Sprite, Sound, Font, StaticText, EditText, Button, VideoStream>;

struct Movie {
    Header header;
    std::optional<Rgba> backgroundColor;  // the first SetBackgroundColor
    std::uint32_t fileAttributes = 0;     // FileAttributes flags, 0 when absent
    std::unordered_map<std::uint16_t, Character> dictionary;
    std::map<QString, std::uint16_t> exports;  // ExportAssets: linkage name → character id; the first stands
    // DefineScalingGrid: character id -> the centre rectangle of its scale-9 grid.
    std::unordered_map<std::uint16_t, Rect> scalingGrids;
    Timeline timeline;            // root frames; at least one
    std::vector<Error> problems;  // tags that were skipped or cut short; the movie still plays
    std::unordered_map<std::uint16_t, TextRenderSettings> textRenderSettings;  // by text id

    // The character exported as `name`: that exact name, else the first that differs only in the
    // case of its letters, as scripts look names up.
    std::optional<std::uint16_t> exportedId(const QString& name) const;

    // nullptr when no character has that id.
    const Character* character(std::uint16_t id) const {
        const auto it = dictionary.find(id);
        return it == dictionary.end() ? nullptr : &it->second;
    }
};

// Fails only when not even the header can be read; a broken tag ends the tag stream and is
// recorded in Movie::problems, and everything before it plays.
std::expected<std::shared_ptr<const Movie>, Error> loadMovie(std::span<const std::uint8_t> bytes);
std::expected<std::shared_ptr<const Movie>, Error> loadMovieFile(const QString& path);

}  // namespace swf
