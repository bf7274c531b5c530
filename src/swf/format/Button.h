// DefineButton and DefineButton2: the characters each state of a button shows, and the actions
// that run on the state changes (and key presses) their conditions name.
#pragma once

#include "swf/format/Action.h"
#include "swf/format/Color.h"
#include "swf/format/Filters.h"
#include "swf/format/Geometry.h"
#include "swf/format/Sound.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace swf {

// The four states a button record may take part in.
enum ButtonState : std::uint8_t {
    ButtonUp = 1u << 0,
    ButtonOver = 1u << 1,
    ButtonDown = 1u << 2,
    ButtonHitTest = 1u << 3,
};

struct ButtonRecord {
    std::uint8_t states = 0;  // ButtonState bits
    std::uint16_t characterId = 0;
    std::uint16_t depth = 0;
    Matrix matrix;
    ColorTransform colorTransform;
    FilterList filters;
    std::uint8_t blendMode = 0;
    bool operator==(const ButtonRecord&) const = default;
};

// The state changes a condition action answers, as the two condition bytes of DefineButton2
// store them (the key code lives in the upper seven bits).
enum ButtonCondition : std::uint16_t {
    CondIdleToOverUp = 1u << 0,      // roll over
    CondOverUpToIdle = 1u << 1,      // roll out
    CondOverUpToOverDown = 1u << 2,  // press
    CondOverDownToOverUp = 1u << 3,  // release
    CondOverDownToOutDown = 1u << 4, // drag out
    CondOutDownToOverDown = 1u << 5, // drag over
    CondOutDownToIdle = 1u << 6,     // release outside
    CondIdleToOverDown = 1u << 7,    // drag over, for a button that tracks as a menu
    CondOverDownToIdle = 1u << 8,    // drag out, for a button that tracks as a menu
};

struct ButtonAction {
    std::uint16_t conditions = 0;  // ButtonCondition bits
    std::uint8_t keyCode = 0;      // 0: none; else the key whose press runs the actions
    SharedActions actions;         // never null
    bool operator==(const ButtonAction&) const = default;
};

struct Button {
    std::uint16_t id = 0;
    bool trackAsMenu = false;
    std::vector<ButtonRecord> records;  // in file order
    std::vector<ButtonAction> actions;
    std::optional<ButtonSounds> sounds;  // DefineButtonSound, when the movie has one
};

}  // namespace swf
