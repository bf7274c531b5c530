// The character and paragraph format of text in a field. Every property may be unset: a
// format that changes some properties sets only those, and the format of a range whose
// characters differ leaves the differing ones unset. Sizes and distances are pixels.
#pragma once

#include "swf/format/Color.h"
#include "swf/format/Text.h"

#include <QString>
#include <optional>
#include <vector>

namespace swf::text {

struct TextFormat {
    // Character properties.
    std::optional<QString> font;
    std::optional<double> size;
    std::optional<Rgba> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<QString> url;
    std::optional<QString> target;
    std::optional<double> letterSpacing;
    std::optional<bool> kerning;
    // Paragraph properties: the first character of a paragraph decides them.
    std::optional<TextAlign> align;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    std::optional<double> indent;
    std::optional<double> blockIndent;
    std::optional<double> leading;
    std::optional<bool> bullet;
    std::optional<std::vector<double>> tabStops;

    // This format with every property that `changes` sets taken from it.
    TextFormat mergedWith(const TextFormat& changes) const;
    // Properties equal in both stay; the others become unset.
    TextFormat commonWith(const TextFormat& other) const;
    bool operator==(const TextFormat&) const = default;

    // The format of a new field: Times New Roman 12 black, everything else off or zero.
    static TextFormat defaults();
};

}  // namespace swf::text
