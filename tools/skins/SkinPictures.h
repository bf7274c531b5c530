// Paints the pictures of one skin: eight button sprites (normal look left, highlighted right),
// the bar tile, the side tile and the side bar's bottom piece, all sized to fit each other.
#pragma once

#include <QImage>

#include "SkinStyle.h"

namespace rv::skins {

enum class Glyph { ScrubBack, Play, Pause, Stop, ScrubForward, Open, Search, Menu };
inline constexpr Glyph AllGlyphs[] = {Glyph::ScrubBack,    Glyph::Play, Glyph::Pause,  Glyph::Stop,
                                      Glyph::ScrubForward, Glyph::Open, Glyph::Search, Glyph::Menu};

QImage buttonSprite(const SkinStyle& style, Glyph glyph);
QImage barTile(const SkinStyle& style);
QImage sideTile(const SkinStyle& style);
QImage sidePiece(const SkinStyle& style);

}  // namespace rv::skins
