// A filter object of flash.filters: the fields of one filter kind holding what scripts set, as the
// player keeps them (angles in radians, colours and alphas apart, gradients of up to 16 entries),
// and its conversion to and from the filter records display objects are drawn with.
#pragma once

#include "swf/avm1/object/Object.h"
#include "swf/format/Filters.h"

#include <QPoint>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace swf::avm1 {

enum class FilterKind {
    Base,  // BitmapFilter itself
    DropShadow,
    Blur,
    Glow,
    Bevel,
    GradientGlow,
    Convolution,
    ColorMatrix,
    GradientBevel,
    DisplacementMap,
};

enum class FilterType { Inner, Outer, Full };

struct FilterFields {
    static constexpr int MaxGradientEntries = 16;
    static constexpr std::array<double, 20> IdentityMatrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    double distance = 4;
    double angle = 0.785398163;  // radians: the player's 45 degrees, written to nine places
    std::uint32_t color = 0;     // 0xRRGGBB
    std::uint8_t alpha = 255;
    std::uint32_t highlightColor = 0xFFFFFF;
    std::uint8_t highlightAlpha = 255;
    std::uint32_t shadowColor = 0;
    std::uint8_t shadowAlpha = 255;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool hideObject = false;
    FilterType type = FilterType::Inner;

    // Gradients: the first `count` entries show; those past it keep what they held.
    int count = 0;
    std::array<std::uint32_t, MaxGradientEntries> colors{};
    std::array<std::uint8_t, MaxGradientEntries> alphas{};
    std::array<std::uint8_t, MaxGradientEntries> ratios{};

    std::array<double, 20> matrix = IdentityMatrix;  // colour matrix

    int matrixX = 0;  // convolution
    int matrixY = 0;
    std::vector<double> weights;
    double divisor = 1;
    double bias = 0;
    bool preserveAlpha = true;
    bool clamp = true;

    QPoint mapPoint;  // displacement map
    int componentX = 0;
    int componentY = 0;
    double scaleX = 0;
    double scaleY = 0;
    DisplacementMode mode = DisplacementMode::Wrap;
};

class FilterObject : public Object {
public:
    FilterObject(Object* proto, FilterKind kind, const FilterFields& fields)
        : Object(proto), kind(kind), fields(fields) {}

    FilterKind kind;
    FilterFields fields;
    Object* mapBitmap = nullptr;  // the displacement map's BitmapData

    void trace(Tracer& tracer) override;
};

// The record a display object is drawn with; none for the base class, which draws nothing.
std::optional<Filter> toFilter(const FilterObject& filter);
// A display object's record as a script sees it.
std::pair<FilterKind, FilterFields> fromFilter(const Filter& filter);

}  // namespace swf::avm1
