#include "skin/WindowFrame.h"

#include "app/Twips.h"

namespace rv {

namespace {

QSize frameExtra(const QWidget& window) { return window.frameGeometry().size() - window.size(); }

}  // namespace

QSize outerSizeTwips(const QWidget& window, int tpp) { return window.frameGeometry().size() * tpp; }

QSize innerSizeTwips(const QWidget& window, int tpp) { return window.size() * tpp; }

void setOuterWidthTwips(QWidget& window, int width, int tpp) {
    window.resize(twipsToPixels(width, tpp) - frameExtra(window).width(), window.height());
}

void setOuterHeightTwips(QWidget& window, int height, int tpp) {
    window.resize(window.width(), twipsToPixels(height, tpp) - frameExtra(window).height());
}

bool isNormalState(const QWidget& window) {
    return !(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

void OuterSizeRequest::request(QWidget& window, QSize outerTwips, int tpp) {
    pending_ = outerTwips;
    settle(window, tpp);
    if (pending_) window.resize(twipsToPixels(outerTwips.width(), tpp), twipsToPixels(outerTwips.height(), tpp));
}

void OuterSizeRequest::settle(QWidget& window, int tpp) {
    if (!pending_ || !window.isVisible() || !isNormalState(window) || frameExtra(window).isNull()) return;
    const QSize outer = *pending_;
    pending_.reset();
    setOuterHeightTwips(window, outer.height(), tpp);
    setOuterWidthTwips(window, outer.width(), tpp);
}

}  // namespace rv
