#include "skin/WindowFrame.h"

#include "app/Twips.h"

namespace rv {

namespace {

QSize frameExtra(const QWidget& window) { return window.frameGeometry().size() - window.size(); }

// The least outer size a desktop gives a window (about a caption bar). A window of no height is
// never put on the screen at all, and the skin's minimum height holds only from the second
// layout on, so a stored size of 0 or less would leave the program running unseen.
constexpr QSize SmallestOuterSize(120, 32);

}  // namespace

QSize outerSizeTwips(const QWidget& window, int tpp) { return window.frameGeometry().size() * tpp; }

QSize innerSizeTwips(const QWidget& window, int tpp) { return window.size() * tpp; }

void setOuterWidthTwips(QWidget& window, int width, int tpp) {
    window.resize(twipsToPixels(width, tpp) - frameExtra(window).width(), window.height());
}

void setOuterHeightTwips(QWidget& window, int height, int tpp) {
    window.resize(window.width(), twipsToPixels(height, tpp) - frameExtra(window).height());
}

QSize restoredOuterSizeTwips(QSize storedTwips, QSize availablePixels, int tpp) {
    return storedTwips.boundedTo(availablePixels * tpp);
}

bool isNormalState(const QWidget& window) {
    return !(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void OuterSizeRequest::request(QWidget& window, QSize outerTwips, int tpp) {
    outerTwips = outerTwips.expandedTo(SmallestOuterSize * tpp);
    pending_ = outerTwips;
    settle(window, tpp);
    if (pending_) window.resize(twipsToPixels(outerTwips.width(), tpp), twipsToPixels(outerTwips.height(), tpp));
}

void OuterSizeRequest::settle(QWidget& window, int tpp) {
    if (!pending_ || !window.isVisible() || !isNormalState(window) || frameExtra(window).isNull()) return;
    const QSize outer = *pending_;
    pending_.reset();
    const QSize inner =
        QSize(twipsToPixels(outer.width(), tpp), twipsToPixels(outer.height(), tpp)) - frameExtra(window);
    if (inner == window.size()) return;
    asked_ = inner;  // before asking: some window systems deliver the resize while it is being asked
    window.resize(inner);
}

bool OuterSizeRequest::awaiting(const QWidget& window) {
    if (asked_ && window.size() == *asked_) asked_.reset();
    return asked_.has_value();
}

}  // namespace rv
