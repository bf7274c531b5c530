#include "skin/ButtonHover.h"

#include "app/Module1.h"

namespace rv {

HoverMode hoverMode(std::int32_t buttonAnimation, bool isPlaying) {
    if (buttonAnimation == 0 || (buttonAnimation == 1 && !isPlaying)) return HoverMode::Drawing;
    return HoverMode::Tracking;
}

void BarMouseMove(Module1& m, double x, const PaintButtonFn& paint) {
    const int under = buttonAt(m.ButtonWidths, x);
    if (hoverMode(m.Settings.ButtonAnimation, m.IsPlaying) == HoverMode::Tracking || under == m.HoverButton) {
        m.HoverButton = under;
        return;
    }
    // Moves within one button draw nothing; a change draws at most the two buttons concerned.
    if (under != NoButton) paint(under, ButtonLook::Highlighted);
    if (m.HoverButton != NoButton) paint(m.HoverButton, ButtonLook::Normal);
    m.HoverButton = under;
}

}  // namespace rv
