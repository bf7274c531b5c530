// PlaceObject 1-3 and RemoveObject 1-2 carry every field they were written with.
#include "WrittenMovie.h"

namespace {

using namespace testing_swf;

const swf::Frame& firstFrame(const swf::Movie& movie) { return movie.timeline.frames.front(); }

TEST(ControlTagParser, PlaceObject1WithAndWithoutColourTransform) {
    w::ColorTransform cx;
    cx.mulR = 128;
    cx.addB = -20;
    w::Tags tags;
    tags.placeObject(4, 2, w::Matrix::translation(40, -60)).placeObject(5, 3, w::Matrix{}, cx).showFrame();
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const auto& frameTags = firstFrame(*movie).tags;
    ASSERT_EQ(frameTags.size(), 2u);
    const auto& plain = std::get<swf::PlaceObject>(frameTags[0]);
    EXPECT_EQ(plain.version, 1);
    EXPECT_FALSE(plain.move);
    EXPECT_EQ(plain.characterId, 4);
    EXPECT_EQ(plain.depth, 2);
    EXPECT_EQ(plain.matrix, (swf::Matrix{1, 0, 0, 1, 40, -60}));
    EXPECT_FALSE(plain.colorTransform);
    const auto& tinted = std::get<swf::PlaceObject>(frameTags[1]);
    ASSERT_TRUE(tinted.colorTransform);
    EXPECT_EQ(tinted.colorTransform->rMult, 128);
    EXPECT_EQ(tinted.colorTransform->bAdd, -20);
    EXPECT_EQ(tinted.colorTransform->aMult, 256);
}

class PlaceVersions : public ::testing::TestWithParam<int> {};

TEST_P(PlaceVersions, EveryFieldComesBack) {
    w::Placement p;
    p.depth = 9;
    p.character = 12;
    p.move = true;
    p.matrix = w::Matrix::rotation(90, 2, 100, 200);
    p.colorTransform = w::ColorTransform::alpha(0.5);
    p.ratio = 32768;
    p.name = QString::fromUtf8("名前");
    p.clipDepth = 15;
    const int version = GetParam();
    w::Tags tags;
    version == 2 ? tags.placeObject2(p) : tags.placeObject3(p);
    tags.showFrame();
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const auto& place = std::get<swf::PlaceObject>(firstFrame(*movie).tags.at(0));
    EXPECT_EQ(place.version, version);
    EXPECT_TRUE(place.move);
    EXPECT_EQ(place.depth, 9);
    EXPECT_EQ(place.characterId, 12);
    ASSERT_TRUE(place.matrix);
    EXPECT_NEAR(place.matrix->a, 0, 1e-4);
    EXPECT_NEAR(std::abs(place.matrix->b), 2, 1e-4);
    EXPECT_EQ(place.matrix->tx, 100);
    EXPECT_EQ(place.matrix->ty, 200);
    ASSERT_TRUE(place.colorTransform);
    EXPECT_EQ(place.colorTransform->aMult, 128);
    EXPECT_EQ(place.ratio, 32768);
    EXPECT_EQ(place.name, QString::fromUtf8("名前"));
    EXPECT_EQ(place.clipDepth, 15);
}

INSTANTIATE_TEST_SUITE_P(Versions2And3, PlaceVersions, ::testing::Values(2, 3));

TEST(ControlTagParser, PlaceObject2MoveWithoutCharacter) {
    w::Placement p;
    p.depth = 4;
    p.move = true;
    p.ratio = 7;
    w::Tags tags;
    tags.placeObject2(p).showFrame();
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const auto& place = std::get<swf::PlaceObject>(firstFrame(*movie).tags.at(0));
    EXPECT_FALSE(place.characterId);
    EXPECT_FALSE(place.matrix);
    EXPECT_FALSE(place.name);
    EXPECT_EQ(place.ratio, 7);
}

TEST(ControlTagParser, PlaceObject3ReadsFiltersToReachTheBlendMode) {
    // A blur (9 bytes) and a gradient glow with two colours (1 + 2*5 + 19 bytes).
    const QByteArray filters = QByteArray::fromHex(
                                   "02"
                                   "01"
                                   "000000000000000001"
                                   "04"
                                   "02") +
                               QByteArray(10 + 19, '\0');
    w::Placement p;
    p.depth = 1;
    p.character = 2;
    p.className = "Thing";
    p.filters = filters;
    p.blendMode = 5;
    p.cacheAsBitmap = 1;
    w::Placement broken = p;
    broken.depth = 2;
    broken.filters = QByteArray::fromHex("0109");  // an unknown filter
    w::Tags tags;
    tags.placeObject3(p).placeObject3(broken).showFrame();
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const auto& place = std::get<swf::PlaceObject>(firstFrame(*movie).tags.at(0));
    EXPECT_EQ(place.className, "Thing");
    EXPECT_EQ(place.characterId, 2);
    ASSERT_TRUE(place.filters);
    EXPECT_EQ(place.filters->size(), 2u);
    EXPECT_EQ(place.blendMode, 5);
    EXPECT_TRUE(place.cacheAsBitmap);
    const auto& kept = std::get<swf::PlaceObject>(firstFrame(*movie).tags.at(1));
    EXPECT_EQ(kept.characterId, 2);  // the placement stands without what follows the filters
    EXPECT_FALSE(kept.blendMode);
}

TEST(ControlTagParser, RemoveObjectBothVersionsAndTruncatedPlacements) {
    w::Tags tags;
    tags.removeObject(3, 8).removeObject2(9);
    tags.tag(w::TagCode::PlaceObject2, QByteArray::fromHex("06"
                                                           "0100"
                                                           "0200"));  // matrix missing
    tags.showFrame();
    const auto movie = loadWritten(tags);
    ASSERT_TRUE(movie);
    const auto& frameTags = firstFrame(*movie).tags;
    ASSERT_EQ(frameTags.size(), 2u);
    EXPECT_EQ(std::get<swf::RemoveObject>(frameTags[0]), (swf::RemoveObject{8, 3}));
    EXPECT_EQ(std::get<swf::RemoveObject>(frameTags[1]), (swf::RemoveObject{9, std::nullopt}));
    EXPECT_TRUE(movie->problems.empty());  // found when the frame is shown, not at load
}

}  // namespace
