// Lays out a field's formatted text in lines: wrapping, alignment, margins, indents, leading,
// letter spacing and kerning. Everything is in twips, in the field's own space: (0, 0) is the
// top left of its bounds, and text keeps a gutter of 2 pixels inside them.
#pragma once

#include "swf/format/Geometry.h"
#include "swf/text/FontFace.h"
#include "swf/text/FormattedText.h"

#include <vector>

namespace swf::text {

class FontLibrary;

constexpr double kGutter = 40;

struct PlacedGlyph {
    GlyphId glyph;
    double x = 0;        // the glyph's origin on the baseline
    double advance = 0;  // to the next character, letter spacing and kerning included
    int index = 0;       // the character of the text it shows
};

// Glyphs of one line in one face, size, colour and underline.
struct GlyphRun {
    const FontFace* face = nullptr;
    double size = 0;  // twips to the em
    Rgba color;
    bool underline = false;
    double baseline = 0;
    std::vector<PlacedGlyph> glyphs;
};

struct LayoutLine {
    int start = 0;  // characters [start, end), the paragraph separator excluded
    int end = 0;
    double top = 0;
    double ascent = 0;
    double descent = 0;
    double leading = 0;
    double left = 0;   // where the line's first character starts
    double width = 0;  // up to its last character that is not white space
    // Where the caret stands before each character of [start, end], for carets and clicks.
    std::vector<float> carets;
    double height() const { return ascent + descent + leading; }
    double baseline() const { return top + ascent; }
};

struct TextLayout {
    std::vector<GlyphRun> runs;     // line by line
    std::vector<LayoutLine> lines;  // at least one, empty for an empty text
    double textWidth = 0;           // the widest line with its margins and indents
    double textHeight = 0;          // all lines

    // The 1-based scroll positions: the last line that can be the top one (maxscroll), and
    // the last line wholly shown when `scroll` is the top one (bottomScroll).
    int maxScroll(double fieldHeight) const;
    // The index of the line a field shows on top at `scroll` (1-based), kept among the lines.
    std::size_t topLine(int scroll) const;
    // How far up the lines are moved to show that line on top.
    double scrolledBy(int scroll) const { return lines.empty() ? 0 : lines[topLine(scroll)].top - lines.front().top; }
    int bottomScroll(int scroll, double fieldHeight) const;
    // How far, in twips, the text can scroll sideways (maxhscroll).
    double maxHScroll(double fieldWidth) const;

    // The line holding the caret before character `index`, and the caret's x there.
    std::pair<std::size_t, double> caretAt(int index) const;
    // The caret index nearest to a point of the layout's space.
    int indexAt(double x, double y) const;
};

enum class AutoSize { None, Left, Center, Right };

// The bounds of a field sized to its text: its height always, its width too when it does not
// wrap, keeping the left edge, the centre or the right edge where it was.
Rect autoSizedBounds(const Rect& bounds, const TextLayout& layout, AutoSize autoSize, bool wordWrap);

struct LayoutOptions {
    double width = 0;  // the field's width; wrapped lines end a gutter before its right edge
    bool wordWrap = false;
    bool multiline = true;    // false: HTML paragraphs do not break lines, nor does typing Enter
    bool password = false;    // every character shows as an asterisk
    bool embedFonts = false;  // faces are the movie's fonts named by the format; else device fonts
    bool operator==(const LayoutOptions&) const = default;
};

TextLayout layoutText(const FormattedText& text, const LayoutOptions& options, FontLibrary& fonts);

}  // namespace swf::text
