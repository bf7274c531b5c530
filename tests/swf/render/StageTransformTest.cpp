// Where each scale mode puts a 100x100 pixel stage in a 200x100 pixel view.
#include <gtest/gtest.h>

#include "swf/render/StageTransform.h"

using swf::render::ScaleMode;

namespace {

struct StageCase {
    const char* name;
    QRectF stage;  // twips
    QSizeF view;
    ScaleMode mode;
    QPointF topLeft;  // where the stage's corners land, in view pixels
    QPointF bottomRight;
};

class StageTransforms : public ::testing::TestWithParam<StageCase> {};

TEST_P(StageTransforms, PlaceTheStageCentred) {
    const StageCase& c = GetParam();
    const QTransform t = swf::render::stageTransform(c.stage, c.view, c.mode);
    EXPECT_EQ(t.map(c.stage.topLeft()), c.topLeft);
    EXPECT_EQ(t.map(c.stage.bottomRight()), c.bottomRight);
}

const QRectF Square(0, 0, 2000, 2000);

INSTANTIATE_TEST_SUITE_P(
    Cases, StageTransforms,
    ::testing::Values(
        StageCase{"ShowAllLetterboxes", Square, {200, 100}, ScaleMode::ShowAll, {50, 0}, {150, 100}},
        StageCase{"NoBorderCrops", Square, {200, 100}, ScaleMode::NoBorder, {0, -50}, {200, 150}},
        StageCase{"ExactFitStretches", Square, {200, 100}, ScaleMode::ExactFit, {0, 0}, {200, 100}},
        StageCase{"ShowAllTallView", Square, {100, 300}, ScaleMode::ShowAll, {0, 100}, {100, 200}},
        StageCase{"StageOffsetFromTheOrigin", QRectF(-400, 200, 2000, 2000), {100, 100}, ScaleMode::ShowAll,
                  {0, 0}, {100, 100}},
        StageCase{"EmptyViewKeepsPixelScale", Square, {0, 0}, ScaleMode::ShowAll, {0, 0}, {100, 100}},
        StageCase{"EmptyStageKeepsPixelScale", QRectF(0, 0, 0, 0), {200, 100}, ScaleMode::NoBorder, {0, 0}, {0, 0}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
