/*
 * Keeps one font library per movie, made on first use over the shared device fonts, and caches
 * static-text layouts built through those libraries.
 */
#include "swf/runtime/StageFonts.h"

namespace swf {

StageFonts::StageFonts() : deviceFonts_(std::make_shared<text::DeviceFonts>()) {}

void StageFonts::setDeviceFonts(std::shared_ptr<const text::DeviceFonts> fonts) {
    deviceFonts_ = std::move(fonts);
    // Every library and cached layout was built over the old device fonts, so all of them are
    // dropped.
    libraries_.clear();
    staticTexts_ = {};
}

text::FontLibrary& StageFonts::of(const std::shared_ptr<const Movie>& movie) {
    auto& library = libraries_[movie.get()];
    if (!library) library = std::make_unique<text::FontLibrary>(movie, deviceFonts_);
    return *library;
}

const std::vector<text::GlyphRun>& StageFonts::staticText(const std::shared_ptr<const Movie>& movie,
                                                          const StaticText& text) {
    return staticTexts_.runs(text, of(movie));
}

}  // namespace swf
