// Lays out and draws every text of a fuzzed movie: static texts, and fields with their
// initial text (HTML parsed) in the movie's own fonts. Device fonts are left out: the
// fuzzer runs without the fonts of a display server.
#pragma once

#include "swf/movie/Movie.h"
#include "swf/render/TextDrawing.h"
#include "swf/text/FieldDefinition.h"
#include "swf/text/FontLibrary.h"
#include "swf/text/StaticTextLayout.h"

#include <QImage>
#include <QPainter>

inline void drawEveryText(const std::shared_ptr<const swf::Movie>& movie) {
    swf::text::FontLibrary fonts(movie, std::make_shared<swf::text::DeviceFonts>(swf::text::DeviceFonts::none()));
    swf::render::GlyphCache glyphs;
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QTransform toDevice = QTransform::fromScale(0.05, 0.05);
    for (const auto& [id, character] : movie->dictionary) {
        if (const auto* staticText = std::get_if<swf::StaticText>(&character)) {
            swf::render::drawGlyphRuns(painter, swf::text::layoutStaticText(*staticText, fonts), toDevice, {}, glyphs);
        } else if (const auto* field = std::get_if<swf::EditText>(&character)) {
            const auto layout =
                swf::text::layoutText(swf::text::initialText(*field, *movie), swf::text::layoutOptions(*field), fonts);
            swf::render::TextFieldView view;
            view.layout = &layout;
            view.bounds = field->bounds;
            view.border = field->border;
            view.background = field->border;
            view.scroll = layout.maxScroll(field->bounds.height());
            view.selectionStart = 1;
            view.selectionEnd = static_cast<int>(field->initialText.value_or(QString()).size());
            view.caret = view.selectionEnd;
            swf::render::drawTextField(painter, view, toDevice, {}, glyphs);
        }
    }
}
