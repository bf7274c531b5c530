/*
 * Paints the pictures of a player skin from a SkinStyle: two-state button sprites, tiles for the
 * bottom bar and the side, and the corner piece where the two meet. Each button glyph is a
 * QPainterPath built on a 40-unit square. finishedGlyph rounds the pointed glyphs, and paintLook
 * scales the result to the style's button size and fills it over an optional accent pill.
 * buttonSprite puts the unlit look in its left half and the lit look in its right half, both over
 * one bar face. The bar and side faces are gradients, each with a one-pixel light edge.
 */
#include "SkinPictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace rv::skins {

namespace {

// Glyphs are drawn on a 40-unit square and scaled to the skin's button size.
constexpr double Unit = 40.0;

QImage blank(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The bar's face: a vertical gradient under a one-pixel bevel along the movie area.
void paintBarFace(QPainter& p, const SkinStyle& s, const QRect& area) {
    // The gradient ends at bottom()+1 because QRect::bottom is the last row rather than one past
    // it, so the gradient spans every row of the rect.
    QLinearGradient face(0, area.top(), 0, area.bottom() + 1);
    face.setColorAt(0, s.barTop);
    face.setColorAt(1, s.barBottom);
    p.fillRect(area, face);
    p.fillRect(QRect(area.left(), area.top(), area.width(), 1), s.edgeLight);
}

void paintSideFace(QPainter& p, const SkinStyle& s, const QRect& area) {
    QLinearGradient face(area.left(), 0, area.right() + 1, 0);
    face.setColorAt(0, s.sideLeft);
    face.setColorAt(1, s.sideRight);
    p.fillRect(area, face);
    p.fillRect(QRect(area.left(), area.top(), 1, area.height()), s.edgeLight);
}

QPainterPath triangle(QPointF a, QPointF b, QPointF c) {
    QPainterPath path(a);
    path.lineTo(b);
    path.lineTo(c);
    path.closeSubpath();
    return path;
}

// Reflects x about the square's centre line, mapping x to 40 - x, so the back-pointing tip at x
// 10.5 lands at 29.5 and the glyph points forward.
QPainterPath mirrored(const QPainterPath& path) { return QTransform(-1, 0, 0, 1, Unit, 0).map(path); }

QPainterPath roundedRect(const QRectF& r, double radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// Turns a path into the filled outline of its stroke, with round caps and joins, so that lines can
// be filled and united like closed shapes.
QPainterPath stroked(const QPainterPath& path, double width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(path);
}

QPainterPath scrubBack() {
    // Two left-pointing triangles spanning x 10.5 to 19.5 and 20.5 to 29.5, with a one-unit gap
    // between them.
    QPainterPath path = triangle({19.5, 12.5}, {19.5, 27.5}, {10.5, 20});
    path.addPath(triangle({29.5, 12.5}, {29.5, 27.5}, {20.5, 20}));
    return path;
}

QPainterPath glyphShape(Glyph glyph) {
    switch (glyph) {
        case Glyph::ScrubBack: return scrubBack();
        case Glyph::ScrubForward: return mirrored(scrubBack());
        case Glyph::Play: return triangle({15, 11.5}, {15, 28.5}, {29, 20});
        case Glyph::Pause: {
            QPainterPath path = roundedRect({13, 12, 5, 16}, 1.5);
            path.addPath(roundedRect({22, 12, 5, 16}, 1.5));
            return path;
        }
        case Glyph::Stop: return roundedRect({13, 13, 14, 14}, 2.5);
        case Glyph::Open: {
            // A folder whose front flap leans open.
            QPainterPath back = roundedRect({10, 12, 8, 5}, 1.5);
            back.addPath(roundedRect({10, 14, 18, 14}, 2));
            QPainterPath flap(QPointF(13.5, 18));
            flap.lineTo(31, 18);
            flap.lineTo(27.5, 28);
            flap.lineTo(10, 28);
            flap.closeSubpath();
            // The flap's 2.4-unit outline is cut out of the back before the flap is added, which
            // leaves a thin gap between the flap and the folder behind it.
            return back.subtracted(stroked(flap, 2.4)).united(flap);
        }
        case Glyph::Search: {
            QPainterPath lens;
            lens.addEllipse(QPointF(18, 18), 6.5, 6.5);
            QPainterPath handle(QPointF(23, 23));
            handle.lineTo(28.5, 28.5);
            // Both lens and handle are strokes, so the lens is a ring. The handle starts at
            // (23,23), about 7.1 units from the centre, which lies inside the ring's outer edge at
            // 6.5 + 1.3 = 7.8, so the two join.
            return stroked(lens, 2.6).united(stroked(handle, 3.4));
        }
        case Glyph::Menu: {
            QPainterPath lines;
            for (double y : {13.5, 20.0, 26.5}) {
                lines.moveTo(12.5, y);
                lines.lineTo(27.5, y);
            }
            return stroked(lines, 2.6);
        }
    }
    return {};
}

// Triangles get softly rounded corners; the other glyphs already have them.
QPainterPath finishedGlyph(Glyph glyph) {
    QPainterPath shape = glyphShape(glyph);
    const bool pointed = glyph == Glyph::Play || glyph == Glyph::ScrubBack || glyph == Glyph::ScrubForward;
    // Uniting the shape with its 1.6-unit round-joined outline pushes each edge out by 0.8 and
    // rounds every corner. simplified then merges the overlap into one outline.
    return pointed ? shape.united(stroked(shape, 1.6)).simplified() : shape;
}

// The transport buttons and the file buttons are set apart by a groove before "open".
void paintGroove(QPainter& p, const SkinStyle& s, int x, int size) {
    // The groove covers the middle half of the height: for a 40-pixel button that is rows 10 to
    // 29, a dark line with a translucent light one to its right.
    const int top = size / 4, bottom = size - size / 4;
    p.fillRect(QRect(x, top, 1, bottom - top), s.edgeDark);
    p.fillRect(QRect(x + 1, top, 1, bottom - top),
               QColor(s.edgeLight.red(), s.edgeLight.green(), s.edgeLight.blue(), 110));
}

void paintHighlight(QPainter& p, const SkinStyle& s) {
    // Coordinates here are the 40-unit ones set by paintLook. A black copy one unit lower gives
    // the shadow, then comes the accent gradient, then a faint rim inset by half a unit.
    const QRectF pill(3.5, 4.5, 33, 31);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    p.drawRoundedRect(pill.translated(0, 1), 8, 8);
    QLinearGradient fill(0, pill.top(), 0, pill.bottom());
    fill.setColorAt(0, s.accentTop);
    fill.setColorAt(1, s.accentBottom);
    p.setBrush(fill);
    p.drawRoundedRect(pill, 8, 8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    p.drawRoundedRect(pill.adjusted(0.5, 0.5, -0.5, -0.5), 7.5, 7.5);
}

void paintLook(QPainter& p, const SkinStyle& s, Glyph glyph, bool lit) {
    p.save();
    // Scales the 40-unit square to the button, so a 32-pixel button gives 0.8 pixels per unit.
    // save and restore keep this scale out of the caller's painter.
    p.scale(s.button / Unit, s.button / Unit);
    p.setRenderHint(QPainter::Antialiasing);
    if (lit) paintHighlight(p, s);
    const QPainterPath shape = finishedGlyph(glyph);
    p.setPen(Qt::NoPen);
    if (lit) {
        // The glyph is filled first one unit lower in a dark colour and then in place, so the dark
        // copy shows only as a shadow along the lower edges.
        p.fillPath(shape.translated(0, 1), QColor(0, 0, 0, 60));
        p.fillPath(shape, s.iconLit);
    } else {
        p.fillPath(shape.translated(0, 1), s.iconShadow);
        p.fillPath(shape, s.icon);
    }
    p.restore();
}

}  // namespace

QImage buttonSprite(const SkinStyle& s, Glyph glyph) {
    const int b = s.button;
    QImage sprite = blank(2 * b, b);
    QPainter p(&sprite);
    paintBarFace(p, s, sprite.rect());
    // The unlit look fills the left half and the lit one the right half from x = b. For "open",
    // each half also gets the groove at its own left edge, under the glyph.
    for (bool lit : {false, true}) {
        const int left = lit ? b : 0;
        if (glyph == Glyph::Open) paintGroove(p, s, left, b);
        p.save();
        p.translate(left, 0);
        paintLook(p, s, glyph, lit);
        p.restore();
    }
    return sprite;
}

QImage barTile(const SkinStyle& s) {
    // Only 8 pixels wide and one button tall. The bar face varies only vertically, so every column
    // of the tile is the same.
    QImage tile = blank(8, s.button);
    QPainter p(&tile);
    paintBarFace(p, s, tile.rect());
    return tile;
}

QImage sideTile(const SkinStyle& s) {
    QImage tile = blank(s.sideWidth, 8);
    QPainter p(&tile);
    paintSideFace(p, s, tile.rect());
    return tile;
}

QImage sidePiece(const SkinStyle& s) {
    const int w = s.sideWidth, h = s.pieceHeight, bar = s.button;
    QImage piece = blank(w, h);
    QPainter p(&piece);
    paintSideFace(p, s, QRect(0, 0, w, h - bar));
    // The foot continues the bottom bar, so that the two bars meet in one corner.
    paintBarFace(p, s, QRect(0, h - bar, w, bar));
    // A grip of dots in the corner.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col <= row; ++col) {
            // The dots form a triangle in the bottom-right corner, 4 pixels apart: row r holds r+1
            // dots on one diagonal, 1+2+3 = 6 in all. Each dot is a 2-pixel square with a shadow
            // copy one pixel down and to the right.
            const int x = w - 5 - 4 * col, y = h - 5 - 4 * (row - col);
            p.fillRect(QRect(x + 1, y + 1, 2, 2), s.iconShadow);
            p.fillRect(QRect(x, y, 2, 2), QColor(s.icon.red(), s.icon.green(), s.icon.blue(), 130));
        }
    }
    return piece;
}

}  // namespace rv::skins
