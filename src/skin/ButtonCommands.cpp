#include "skin/ButtonCommands.h"

#include <QRect>
#include <limits>

#include "app/Module1.h"
#include "platform/Platform.h"
#include "playback/MainWindowView.h"
#include "playback/MovieOps.h"
#include "playback/PlayState.h"

namespace rv {

namespace {

enum Button : std::int32_t {
    StepBack = 0,
    Play = 1,
    Pause = 2,
    Stop = 3,
    StepForward = 4,
    Open = 5,
    Search = 6,
    Misc = 7
};

bool isStepButton(std::int32_t button) { return button == StepBack || button == StepForward; }

// A frame number the control cannot be given (it left the 32-bit range) is skipped.
void setFrameIfRepresentable(MovieOps& flash, std::int64_t frame) {
    if (frame < std::numeric_limits<std::int32_t>::min() || frame > std::numeric_limits<std::int32_t>::max()) return;
    flash.setFrameNum(static_cast<std::int32_t>(frame));
}

}  // namespace

std::int32_t scrubStep(std::int32_t totalFrames) { return totalFrames <= 80 ? 2 : totalFrames / 80; }

ButtonCommands::ButtonCommands(Module1& m, Platform& platform, MovieOps& flash, MainWindowView& view)
    : m_(m), platform_(platform), flash_(flash), view_(view) {}

void ButtonCommands::press(Qt::MouseButton button, QPoint globalPos) {
    if (button != Qt::LeftButton || !isStepButton(m_.HoverButton)) return;
    platform_.pinPointer(QRect(globalPos, QSize(1, 1)));
    IsHolding = true;
    subNext();
}

void ButtonCommands::subNext() {
    if (m_.CurrentMovie.isEmpty()) return;  // the pointer stays held until the release
    const std::int32_t stepFrames = scrubStep(flash_.totalFrames());
    while (IsHolding) {
        platform_.yield();
        platform_.yield();
        if (!isStepButton(m_.HoverButton)) {
            ApplyPlayState(m_, flash_);
            platform_.freePointer();
            platform_.yield();
            IsHolding = false;
            return;
        }
        step(m_.HoverButton, stepFrames);
        platform_.yield();
        platform_.yield();
        platform_.yield();
        flash_.stop();
        platform_.yield();
        platform_.yield();
    }
    ApplyPlayState(m_, flash_);
}

// Wraps only from exactly the last frame forward, or exactly frame 0 backward; other steps may
// pass either end, and the control is given the number as it is.
void ButtonCommands::step(std::int32_t button, std::int32_t stepFrames) {
    if (button == StepForward) {
        if (flash_.frameNum() == flash_.totalFrames())
            flash_.setFrameNum(0);
        else
            setFrameIfRepresentable(flash_, std::int64_t{flash_.frameNum()} + stepFrames);
    } else {
        if (flash_.frameNum() == 0)
            flash_.setFrameNum(flash_.totalFrames());
        else
            setFrameIfRepresentable(flash_, std::int64_t{flash_.frameNum()} - stepFrames);
    }
}

void ButtonCommands::stepOnce(std::int32_t button) {
    if (m_.CurrentMovie.isEmpty() || !isStepButton(button)) return;
    step(button, scrubStep(flash_.totalFrames()));
    ApplyPlayState(m_, flash_);
}

void ButtonCommands::playOrPause() {
    if (m_.IsPlaying) {
        runCommand(Pause);
    } else if (flash_.movie().isEmpty()) {
        runCommand(Play);
    } else {
        flash_.play();
        m_.IsPlaying = true;
    }
}

void ButtonCommands::release(Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    IsHolding = false;
    runCommand(m_.HoverButton);
    // The button goes back to its normal look although the pointer is still on it; the step
    // buttons are left as they are, and after the menu no button is current any more.
    const std::int32_t after = m_.HoverButton;
    if (after >= 0 && after < ButtonCount && !isStepButton(after)) view_.paintButtonNormal(after);
}

void ButtonCommands::runCommand(std::int32_t button) {
    switch (button) {
        case StepBack:
        case StepForward:
            ApplyPlayState(m_, flash_);
            platform_.freePointer();
            platform_.yield();
            break;
        case Play:
            flash_.setVisible(true);
            flash_.setMovie(m_.CurrentMovie);
            flash_.play();
            m_.IsPlaying = true;
            break;
        case Pause:
            flash_.stop();
            m_.IsPlaying = false;
            break;
        case Stop:
            flash_.stop();
            flash_.setFrameNum(-1);
            flash_.setMovie(QString());
            flash_.play();
            flash_.stop();
            m_.IsPlaying = false;
            flash_.setVisible(false);
            break;
        case Open: OpenMovie(m_, platform_, flash_, view_); break;
        case Search:
            flash_.stop();
            flash_.setMovie(QString());
            m_.IsPlaying = false;
            flash_.play();
            flash_.stop();
            platform_.yield();
            view_.showSearchWindow();
            break;
        case Misc:
            view_.popUpMiscMenu();
            m_.HoverButton = NoButton;
            break;
        default: break;
    }
}

}  // namespace rv
