#include "swf/text/DeviceFace.h"

#include "swf/text/DeviceFonts.h"

#include <QFont>
#include <QFontDatabase>

namespace swf::text {
namespace {

std::uint64_t keyOf(GlyphId glyph) { return std::uint64_t{glyph.font} << 32 | glyph.index; }

// A face with no font at all (a font file that held none) still lays text out as blanks.
constexpr double kEmptyAscent = DeviceFonts::kUnitsPerEm * 0.8;
constexpr double kEmptyDescent = DeviceFonts::kUnitsPerEm * 0.2;

}  // namespace

DeviceFace::DeviceFace(std::vector<QRawFont> fonts, bool searchSystem)
    : fonts_(std::move(fonts)), searchSystem_(searchSystem) {}

double DeviceFace::unitsPerEm() const { return DeviceFonts::kUnitsPerEm; }

double DeviceFace::ascent() const { return fonts_.empty() ? kEmptyAscent : fonts_.front().ascent(); }

double DeviceFace::descent() const { return fonts_.empty() ? kEmptyDescent : fonts_.front().descent(); }

std::optional<GlyphId> DeviceFace::glyphIn(std::size_t font, char32_t c) const {
    const QRawFont& raw = fonts_[font];
    if (!raw.supportsCharacter(c)) return std::nullopt;
    const QList<quint32> indexes = raw.glyphIndexesForString(QString::fromUcs4(&c, 1));
    if (indexes.size() != 1 || indexes.front() == 0) return std::nullopt;
    return GlyphId{static_cast<std::uint16_t>(font), indexes.front()};
}

std::optional<GlyphId> DeviceFace::find(char32_t c) const {
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (auto glyph = glyphIn(i, c)) return glyph;
    if (!searchSystem_ || searchedSystem_) return std::nullopt;
    // Last resort, once per face: every installed family joins the chain, so a character no
    // chosen font has is still drawn by one that has it rather than as a box.
    searchedSystem_ = true;
    const std::size_t before = fonts_.size();
    for (const QString& family : QFontDatabase::families()) {
        QFont font(family);
        font.setPixelSize(DeviceFonts::kUnitsPerEm);
        font.setHintingPreference(QFont::PreferNoHinting);
        QRawFont raw = QRawFont::fromFont(font);
        if (raw.isValid() && fonts_.size() < 0xFFFF) fonts_.push_back(std::move(raw));
    }
    for (std::size_t i = before; i < fonts_.size(); ++i)
        if (auto glyph = glyphIn(i, c)) return glyph;
    return std::nullopt;
}

std::optional<GlyphId> DeviceFace::glyphFor(char32_t c) const {
    if (const auto it = glyphs_.constFind(c); it != glyphs_.constEnd()) return *it;
    const auto glyph = find(c);
    glyphs_.insert(c, glyph);
    return glyph;
}

double DeviceFace::advance(GlyphId glyph) const {
    if (glyph.font >= fonts_.size()) return 0;
    const std::uint64_t key = keyOf(glyph);
    if (const auto it = advances_.constFind(key); it != advances_.constEnd()) return *it;
    QPointF advance;
    const quint32 index = glyph.index;
    fonts_[glyph.font].advancesForGlyphIndexes(&index, &advance, 1, QRawFont::UseDesignMetrics);
    advances_.insert(key, advance.x());
    return advance.x();
}

double DeviceFace::kerning(GlyphId left, GlyphId right) const {
    if (left.font != right.font || left.font >= fonts_.size()) return 0;
    const quint32 pair[] = {left.index, right.index};
    QPointF kerned[2];
    fonts_[left.font].advancesForGlyphIndexes(pair, kerned, 2, QRawFont::UseDesignMetrics | QRawFont::KernedAdvances);
    return kerned[0].x() - advance(left);
}

const QRawFont* DeviceFace::deviceFont(std::uint16_t font) const {
    return font < fonts_.size() ? &fonts_[font] : nullptr;
}

}  // namespace swf::text
