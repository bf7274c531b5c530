// The message boxes of the running program.
#pragma once

#include <QMessageBox>
#include <memory>

#include "platform/Platform.h"

namespace rv {

// Room a window manager takes in a title bar besides the title: the window's icon and its
// buttons. Wider than most, so that the title is shown whole.
inline constexpr int TitleBarExtraPixels = 160;

// A box with the text (CR LF breaks a line), title, buttons and icon, at least as wide as its
// title needs in a title bar: a box with a short text would otherwise have its title cut.
std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, const QString& title, MessageButtons buttons,
                                            MessageIcon icon, QWidget* parent = nullptr);

}  // namespace rv
