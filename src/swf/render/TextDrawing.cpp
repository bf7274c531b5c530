#include "swf/render/TextDrawing.h"

#include "swf/format/FontParser.h"
#include "swf/render/ColorEffects.h"
#include "swf/shape/ShapeCompiler.h"

#include <QGlyphRun>
#include <algorithm>
#include <cmath>
#include <optional>

namespace swf::render {
namespace {

QPainterPath embeddedGlyph(const Font& font, std::uint32_t index) {
    if (index >= font.glyphs.size()) return {};
    // Glyph outlines ink with fill style 1 on either side of their edges.
    const FillStyles ink{FillStyle{}};
    const CompiledShape shape = compileShape(ink, {}, glyphOutline(font.glyphs[index]), Qt::WindingFill);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const ShapeLayer& layer : shape.layers)
        for (const CompiledFill& fill : layer.fills) path.addPath(fill.path);
    return path;
}

void drawUnderline(QPainter& painter, const text::GlyphRun& run, const QTransform& toDevice, const QColor& color) {
    const double from = run.glyphs.front().x;
    const double to = run.glyphs.back().x + run.glyphs.back().advance;
    // One pixel thick, a little under the baseline: where the player puts it at any size.
    const double y = run.baseline + std::max(20.0, run.size / 20);
    painter.setTransform(toDevice);
    painter.fillRect(QRectF(from, y, to - from, 20), color);
}

// Device text that is only scaled and moved is drawn by the font system, whose cache of
// rendered glyphs makes pages of text cheap; rotated or skewed text is drawn as outlines.
bool drawnByFontSystem(QPainter& painter, const text::GlyphRun& run, const QTransform& toDevice, const QColor& color,
                       GlyphCache& glyphs) {
    if (!run.face->deviceFont(0) || toDevice.type() > QTransform::TxScale || toDevice.m11() != toDevice.m22() ||
        toDevice.m11() <= 0)
        return false;
    const double pixelSize = run.size * toDevice.m11();
    std::map<std::uint16_t, std::pair<QList<quint32>, QList<QPointF>>> byFont;
    for (const text::PlacedGlyph& glyph : run.glyphs) {
        auto& [indexes, positions] = byFont[glyph.glyph.font];
        indexes.push_back(glyph.glyph.index);
        positions.push_back(toDevice.map(QPointF(glyph.x, run.baseline)));
    }
    painter.setTransform(QTransform());
    painter.setPen(color);
    for (auto& [font, glyphsOfFont] : byFont) {
        QGlyphRun glyphRun;
        glyphRun.setRawFont(glyphs.sized(*run.face, font, pixelSize));
        glyphRun.setGlyphIndexes(glyphsOfFont.first);
        glyphRun.setPositions(glyphsOfFont.second);
        painter.drawGlyphRun(QPointF(0, 0), glyphRun);
    }
    return true;
}

}  // namespace

const QRawFont& GlyphCache::sized(const text::FontFace& face, std::uint16_t font, double pixelSize) {
    const auto key =
        std::make_tuple(static_cast<const void*>(&face), font, static_cast<int>(std::lround(pixelSize * 64)));
    auto it = sized_.find(key);
    if (it == sized_.end()) {
        QRawFont raw = *face.deviceFont(font);
        raw.setPixelSize(pixelSize);
        it = sized_.emplace(key, std::move(raw)).first;
    }
    return it->second;
}

const QPainterPath& GlyphCache::path(const text::FontFace& face, text::GlyphId glyph) {
    const Font* font = face.embeddedFont();
    const void* owner = font ? static_cast<const void*>(font) : static_cast<const void*>(&face);
    const auto key = std::make_tuple(owner, glyph.font, glyph.index);
    if (const auto it = paths_.find(key); it != paths_.end()) return it->second;
    QPainterPath outline;
    if (font) {
        outline = embeddedGlyph(*font, glyph.index);
    } else if (const QRawFont* raw = face.deviceFont(glyph.font)) {
        outline = raw->pathForGlyph(glyph.index);
    }
    return paths_.emplace(key, std::move(outline)).first->second;
}

void drawGlyphRuns(QPainter& painter, std::span<const text::GlyphRun> runs, const QTransform& toDevice,
                   const ColorTransform& colors, GlyphCache& glyphs) {
    const QTransform saved = painter.transform();
    painter.setPen(Qt::NoPen);
    for (const text::GlyphRun& run : runs) {
        if (!run.face || run.glyphs.empty()) continue;
        const QColor color = transformed(run.color, colors);
        if (color.alpha() == 0) continue;
        if (run.underline) drawUnderline(painter, run, toDevice, color);
        if (drawnByFontSystem(painter, run, toDevice, color, glyphs)) continue;
        const double scale = run.size / run.face->unitsPerEm();
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        for (const text::PlacedGlyph& glyph : run.glyphs) {
            const QPainterPath& outline = glyphs.path(*run.face, glyph.glyph);
            if (outline.isEmpty()) continue;
            painter.setTransform(QTransform(scale, 0, 0, scale, glyph.x, run.baseline) * toDevice);
            painter.drawPath(outline);
        }
    }
    painter.setTransform(saved);
}

namespace {

// The lines [first, last] the field shows when `first` is its top line.
std::pair<std::size_t, std::size_t> visibleLines(const text::TextLayout& layout, int scroll, double height) {
    const auto& lines = layout.lines;
    const std::size_t first = layout.topLine(scroll);
    std::size_t last = first;
    while (last + 1 < lines.size() && lines[last + 1].top < lines[first].top + height) ++last;
    return {first, last};
}

// Rectangles behind the selected characters of the lines shown, in the layout's space.
QPainterPath selectionArea(const text::TextLayout& layout, std::size_t first, std::size_t last, int from, int to) {
    QPainterPath area;
    for (std::size_t i = first; i <= last; ++i) {
        const text::LayoutLine& line = layout.lines[i];
        const int start = std::max(from, line.start), end = std::min(to, line.end);
        if (start >= end) continue;
        const double left = line.carets[start - line.start], right = line.carets[end - line.start];
        area.addRect(QRectF(left, line.top, right - left, line.height()));
    }
    return area;
}

void drawCaret(QPainter& painter, const text::TextLayout& layout, int index, const QTransform& toDevice,
               const QColor& color) {
    const auto [lineIndex, x] = layout.caretAt(index);
    if (lineIndex >= layout.lines.size()) return;
    const text::LayoutLine& line = layout.lines[lineIndex];
    QPen pen(color, 0);
    pen.setCosmetic(true);
    painter.setTransform(toDevice);
    painter.setPen(pen);
    painter.drawLine(QPointF(x, line.top), QPointF(x, line.top + line.ascent + line.descent));
}

// Where a field's box falls on whole pixels when it is neither turned nor skewed: its corner
// and its size each rounded to the nearest pixel, halves to even.
std::optional<QRect> pixelBox(const QRectF& box, const QTransform& toDevice) {
    if (toDevice.type() > QTransform::TxScale) return std::nullopt;
    const QRectF device = toDevice.mapRect(box);
    const auto pixel = [](double v) { return static_cast<int>(std::nearbyint(v)); };
    return QRect(pixel(device.left()), pixel(device.top()), pixel(device.width()), pixel(device.height()));
}

// The background and the border. On whole pixels they are drawn unsmoothed, as the player draws
// them: the border runs along the box's left and top edges and just outside its right and
// bottom ones. Its last two lines meet on a slant through the far corner pixel's centre, so that
// pixel stays empty without antialiasing and is half covered with it.
void drawBox(QPainter& painter, const TextFieldView& field, const ColorTransform& colors, const QRectF& box,
             const QTransform& toDevice) {
    const QColor background = transformed(field.backgroundColor, colors);
    const QColor border = transformed(field.borderColor, colors);
    const std::optional<QRect> pixels = pixelBox(box, toDevice);
    if (!pixels) {
        if (field.background) painter.fillRect(box, background);
        if (!field.border) return;
        QPen pen(border, 0);
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(0, 0, -20, -20));
        return;
    }
    const QRect& r = *pixels;
    const bool smooth = painter.testRenderHint(QPainter::Antialiasing);
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (field.background) painter.fillRect(r, background);
    if (field.border) {
        painter.fillRect(QRect(r.left(), r.top(), r.width() + 1, 1), border);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height() + 1), border);
        painter.fillRect(QRect(r.left() + r.width(), r.top(), 1, r.height()), border);
        painter.fillRect(QRect(r.left(), r.top() + r.height(), r.width(), 1), border);
        if (smooth) {
            QColor half = border;
            half.setAlphaF(border.alphaF() / 2);
            painter.fillRect(QRect(r.left() + r.width(), r.top() + r.height(), 1, 1), half);
        }
    }
    painter.restore();
}

}  // namespace

void drawTextField(QPainter& painter, const TextFieldView& field, const QTransform& toDevice,
                   const ColorTransform& colors, GlyphCache& glyphs) {
    const QRectF box(field.bounds.xMin, field.bounds.yMin, field.bounds.width(), field.bounds.height());
    painter.save();
    painter.setTransform(toDevice);
    drawBox(painter, field, colors, box, toDevice);
    if (field.layout && !field.layout->lines.empty()) {
        const text::TextLayout& layout = *field.layout;
        painter.setClipRect(box, Qt::IntersectClip);
        const auto [first, last] = visibleLines(layout, field.scroll, box.height());
        const double dy = layout.scrolledBy(field.scroll);
        const QTransform shifted =
            QTransform::fromTranslate(field.bounds.xMin - field.hscroll, field.bounds.yMin - dy) * toDevice;
        // Runs come line by line, so the lines shown are one stretch of them.
        const double top = layout.lines[first].top, bottom = layout.lines[last].top + layout.lines[last].height();
        const auto begin = std::find_if(layout.runs.begin(), layout.runs.end(),
                                        [&](const text::GlyphRun& run) { return run.baseline >= top; });
        const auto end =
            std::find_if(begin, layout.runs.end(), [&](const text::GlyphRun& run) { return run.baseline > bottom; });
        const std::span<const text::GlyphRun> visible(begin, end);
        drawGlyphRuns(painter, visible, shifted, colors, glyphs);
        const QPainterPath selection =
            field.selectionStart < field.selectionEnd
                ? selectionArea(layout, first, last, field.selectionStart, field.selectionEnd)
                : QPainterPath();
        if (!selection.isEmpty()) {
            painter.save();
            painter.setTransform(shifted);
            painter.fillPath(selection, Qt::black);
            painter.setClipPath(selection, Qt::IntersectClip);
            // The selected characters again, white over the black.
            ColorTransform white;
            white.rMult = white.gMult = white.bMult = 0;
            white.rAdd = white.gAdd = white.bAdd = 255;
            drawGlyphRuns(painter, visible, shifted, white * colors, glyphs);
            painter.restore();
        }
        if (field.caret) drawCaret(painter, layout, *field.caret, shifted, Qt::black);
    }
    painter.restore();
}

}  // namespace swf::render
