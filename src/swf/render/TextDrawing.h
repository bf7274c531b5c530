// Draws laid-out text: static texts' glyph runs and text fields with their background,
// border, clipping and scrolling. Embedded glyphs are compiled like shapes; device glyphs
// are the system font's outlines, so text is drawn right through any matrix.
#pragma once

#include "swf/format/Color.h"
#include "swf/format/Geometry.h"
#include "swf/text/TextLayout.h"

#include <QPainter>
#include <QPainterPath>
#include <map>
#include <optional>
#include <span>

namespace swf::render {

// Glyph outlines in em units (y down, baseline at 0), each made once.
class GlyphCache {
public:
    const QPainterPath& path(const text::FontFace& face, text::GlyphId glyph);
    // A device face's font `font` at a pixel size.
    const QRawFont& sized(const text::FontFace& face, std::uint16_t font, double pixelSize);

private:
    std::map<std::tuple<const void*, std::uint16_t, int>, QRawFont> sized_;
    std::map<std::tuple<const void*, std::uint16_t, std::uint32_t>, QPainterPath> paths_;
};

// `toDevice` maps the runs' space (twips) to the painter's device pixels.
void drawGlyphRuns(QPainter& painter, std::span<const text::GlyphRun> runs, const QTransform& toDevice,
                   const ColorTransform& colors, GlyphCache& glyphs);

struct TextFieldView {
    const text::TextLayout* layout = nullptr;
    Rect bounds;  // twips in the field's space
    bool border = false;
    bool background = false;
    Rgba borderColor{0, 0, 0, 255};
    Rgba backgroundColor{255, 255, 255, 255};
    int scroll = 1;      // the top line, from 1
    double hscroll = 0;  // twips the text is moved left
    // A focused field shows its selection, characters [selectionStart, selectionEnd), in white
    // on black, and its caret when the blink has it on.
    int selectionStart = 0;
    int selectionEnd = 0;
    std::optional<int> caret;
};

// Background, then border, then the lines the scroll shows with their selection and caret,
// clipped to the bounds.
void drawTextField(QPainter& painter, const TextFieldView& field, const QTransform& toDevice,
                   const ColorTransform& colors, GlyphCache& glyphs);

}  // namespace swf::render
