#include "options/OptionSteps.h"

#include <algorithm>

#include "app/Module1.h"
#include "options/OptionTarget.h"
#include "platform/Platform.h"

namespace rv {
namespace {

constexpr int DisplayModeCount = 3;
constexpr int NeverAnimate = 2;

}  // namespace

OptionDialogState loadedOptionState(const Settings& settings, const QStringList& skinNames) {
    OptionDialogState state;
    state.skinIndex = static_cast<int>(skinNames.indexOf(settings.SkinName));
    if (settings.DisplayMode >= 0 && settings.DisplayMode < DisplayModeCount) state.displayIndex = settings.DisplayMode;
    state.animationIndex =
        settings.ButtonAnimation == 0 || settings.ButtonAnimation == 1 ? settings.ButtonAnimation : NeverAnimate;
    // A hand-edited level beyond the bar's ends is shown, and later stored, as the nearest end.
    state.colorLevel = std::clamp(settings.BackgroundLevel, MinBackgroundLevel, MaxBackgroundLevel);
    state.skipDuplicateNames = settings.SkipDuplicateNames != 0;
    return state;
}

void storeChoices(Settings& settings, const OptionChoices& choices) {
    settings.SkinName = choices.skinName;
    settings.BackgroundLevel = choices.colorLevel;
    settings.SkipDuplicateNames = choices.skipDuplicateNames ? 1 : 0;
    if (choices.displayIndex != NoSelection) settings.DisplayMode = choices.displayIndex;
    if (choices.animationIndex != NoSelection) settings.ButtonAnimation = choices.animationIndex;
}

void applyOptions(Module1& m, Platform& platform, OptionTarget& target,
                  const std::function<OptionChoices()>& readChoices, const QString& loadedSkinName) {
    platform.setHourglass(true);
    target.stopMovie();
    platform.yield();

    const QString previousSkin = m.Settings.SkinName;
    const auto previousImages = m.SkinImages;
    storeChoices(m.Settings, readChoices());
    if (!target.loadSkin()) {
        // No skin chosen, or its definition vanished: the bars keep the skin they have.
        m.Settings.SkinName = previousSkin;
        m.SkinImages = previousImages;
    }
    target.drawButtonStrip();
    target.setScaleMode(m.Settings.DisplayMode);
    target.setBackgroundColor(backgroundColorFor(m.Settings.BackgroundLevel));
    platform.yield();
    platform.setHourglass(false);

    // The strip drawing ended with a layout; a new skin may change the bar sizes, so once more.
    if (m.Settings.SkinName != loadedSkinName) target.layOut();
    if (m.IsPlaying) target.playMovie();
}

}  // namespace rv
