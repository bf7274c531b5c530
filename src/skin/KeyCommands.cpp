#include "skin/KeyCommands.h"

#include <array>

namespace rv {

std::span<const KeyBinding> mainWindowKeys() {
    static const std::array<KeyBinding, 11> keys = {{
        {Qt::Key_F11, KeyCommand::ToggleFullScreen},
        {Qt::CTRL | Qt::Key_F, KeyCommand::FullScreen},
        {Qt::CTRL | Qt::Key_O, KeyCommand::Open},
        {Qt::CTRL | Qt::Key_Space, KeyCommand::PlayOrPause},
        {Qt::CTRL | Qt::Key_Left, KeyCommand::StepBack},
        {Qt::CTRL | Qt::Key_Right, KeyCommand::StepForward},
        {Qt::CTRL | Qt::Key_1, KeyCommand::JumpToBookmark, 0},
        {Qt::CTRL | Qt::Key_2, KeyCommand::JumpToBookmark, 1},
        {Qt::CTRL | Qt::Key_3, KeyCommand::JumpToBookmark, 2},
        {Qt::CTRL | Qt::Key_4, KeyCommand::JumpToBookmark, 3},
        {Qt::CTRL | Qt::Key_5, KeyCommand::JumpToBookmark, 4},
    }};
    return keys;
}

}  // namespace rv
