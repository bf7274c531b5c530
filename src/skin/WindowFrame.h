// A top-level window's outer size (its frame geometry: borders and caption included) and inner
// size (the client area), in twips.
#pragma once

#include <QSize>
#include <QWidget>
#include <optional>

namespace rv {

QSize outerSizeTwips(const QWidget& window, int tpp);
QSize innerSizeTwips(const QWidget& window, int tpp);
void setOuterWidthTwips(QWidget& window, int width, int tpp);
void setOuterHeightTwips(QWidget& window, int height, int tpp);

// A stored outer size as a window may take it again: no larger than the part of the screen a
// window may fill, however large the number that a settings file holds.
QSize restoredOuterSizeTwips(QSize storedTwips, QSize availablePixels, int tpp);

// Neither minimised nor maximised (nor full screen): the only state whose size may be set or kept.
bool isNormalState(const QWidget& window);

// An outer size asked for before the window is shown. The window system tells the frame only
// once the window is on the screen, so the size is first applied as if there were no frame and
// corrected once when the frame becomes known. Like a desktop, it gives no window less than
// about a caption bar.
class OuterSizeRequest {
public:
    void request(QWidget& window, QSize outerTwips, int tpp);
    // Call whenever the frame may have become known (the window was shown, moved or resized).
    void settle(QWidget& window, int tpp);
    // True while the window has not yet taken the size asked of it: it still measures the size it
    // is leaving, which must not be remembered.
    bool awaiting(const QWidget& window);
    // The window has been on the screen long enough: a frame that appears later is left alone, and
    // a size the window manager did not grant is no longer waited for.
    void drop() {
        pending_.reset();
        asked_.reset();
    }

private:
    std::optional<QSize> pending_;
    std::optional<QSize> asked_;
};

}  // namespace rv
