// Loads a movie made with the test SWF writer, for the parser tests.
#pragma once

#include "SwfWriter.h"
#include "swf/movie/Movie.h"

#include <gtest/gtest.h>

namespace testing_swf {

namespace w = rv::swfwriter;

inline std::shared_ptr<const swf::Movie> loadWritten(const w::Tags& tags, w::MovieHeader header = {}) {
    const QByteArray bytes = w::writeSwf(header, tags);
    auto movie = swf::loadMovie({reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())});
    EXPECT_TRUE(movie) << (movie ? "" : movie.error().toString().toStdString());
    return movie ? *movie : nullptr;
}

template <typename T>
const T& definition(const swf::Movie& movie, std::uint16_t id) {
    const swf::Character* character = movie.character(id);
    EXPECT_NE(character, nullptr) << "no character " << id;
    return std::get<T>(*character);
}

}  // namespace testing_swf
