// What DefineButton and DefineButton2 hold, for building buttons in code.
#pragma once

#include "Actions.h"
#include "SwfTypes.h"

#include <QByteArray>
#include <optional>
#include <vector>

namespace rv::swfwriter {

// The states a button record shows in.
enum ButtonStates : uint8_t { StateUp = 1, StateOver = 2, StateDown = 4, StateHitTest = 8 };

struct ButtonRecord {
    uint8_t states = StateUp | StateOver | StateDown | StateHitTest;
    uint16_t character = 0;
    uint16_t depth = 1;
    Matrix matrix;
    ColorTransform colorTransform;      // DefineButton2 only
    std::optional<QByteArray> filters;  // a FILTERLIST, written as given; DefineButton2 only
    std::optional<uint8_t> blendMode;   // DefineButton2 only
};

// The state changes of a condition action, as DefineButton2 stores them; the key code of a
// key-press condition goes in `keyCode`.
enum ButtonConditions : uint16_t {
    IdleToOverUp = 1 << 0,
    OverUpToIdle = 1 << 1,
    OverUpToOverDown = 1 << 2,
    OverDownToOverUp = 1 << 3,
    OverDownToOutDown = 1 << 4,
    OutDownToOverDown = 1 << 5,
    OutDownToIdle = 1 << 6,
    IdleToOverDown = 1 << 7,
    OverDownToIdle = 1 << 8,
};

struct ButtonConditionAction {
    uint16_t conditions = 0;
    uint8_t keyCode = 0;
    Actions actions;
};

struct ButtonDefinition {
    bool trackAsMenu = false;
    std::vector<ButtonRecord> records;
    std::vector<ButtonConditionAction> actions;
};

}  // namespace rv::swfwriter
