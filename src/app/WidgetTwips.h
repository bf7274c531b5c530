// Reading and setting a widget's place and size in twips; the widget itself works in pixels.
#pragma once

#include <QWidget>

#include "app/Twips.h"

namespace rv {

inline int widthTwips(const QWidget& w, int tpp) { return pixelsToTwips(w.width(), tpp); }
inline int heightTwips(const QWidget& w, int tpp) { return pixelsToTwips(w.height(), tpp); }

inline void setLeftTwips(QWidget& w, int left, int tpp) { w.move(twipsToPixels(left, tpp), w.y()); }
inline void setTopTwips(QWidget& w, int top, int tpp) { w.move(w.x(), twipsToPixels(top, tpp)); }
inline void setWidthTwips(QWidget& w, int width, int tpp) { w.resize(twipsToPixels(width, tpp), w.height()); }
inline void setHeightTwips(QWidget& w, int height, int tpp) { w.resize(w.width(), twipsToPixels(height, tpp)); }

inline void setGeometryTwips(QWidget& w, const QRect& twips, int tpp) {
    w.setGeometry(twipsToPixels(twips.x(), tpp), twipsToPixels(twips.y(), tpp), twipsToPixels(twips.width(), tpp),
                  twipsToPixels(twips.height(), tpp));
}

}  // namespace rv
