#include "BenchMovies.h"
#include "MovieOf.h"

#include "SwfWriter.h"

#include <QPoint>
#include <cmath>
#include <numbers>

namespace rv::bench {

namespace {

using namespace rv::swfwriter;

// A star of `points` spikes with curved tips, a square hole in its middle and an outline:
// about a hundred edges, hit exactly (the hole and the gaps between spikes are misses).
Shape star(int radius, int points) {
    Shape shape;
    shape.fills = {FillStyle::solid({30, 120, 220, 255})};
    shape.lines = {LineStyle{40, {0, 0, 0, 255}, {}, {}}};
    shape.fill1(1).line(1);
    std::vector<QPoint> outline;
    for (int i = 0; i < points * 2; ++i) {
        const double angle = std::numbers::pi * i / points;
        const double r = i % 2 ? radius * 0.45 : radius;
        outline.emplace_back(static_cast<int>(r * std::cos(angle)), static_cast<int>(r * std::sin(angle)));
    }
    shape.moveTo(outline[0].x(), outline[0].y());
    for (std::size_t i = 1; i <= outline.size(); ++i) {
        const QPoint to = outline[i % outline.size()];
        if (i % 2) {
            shape.lineTo(to.x(), to.y());
        } else {
            const QPoint from = outline[i - 1];
            shape.curveTo((from.x() + to.x()) / 2 + to.y() / 8, (from.y() + to.y()) / 2 - to.x() / 8, to.x(), to.y());
        }
    }
    shape.fill1(0).fill0(1).rectangle({-radius / 5, radius / 5, -radius / 5, radius / 5});
    return shape;
}

// Star i of a grid of 40 columns of 16 px cells, each a little rotated and scaled.
Matrix gridPlace(int i) {
    return Matrix::rotation(i * 7.0, 0.9 + (i % 5) * 0.05, 320 + (i % 40) * 320, 320 + (i / 40) * 320);
}

// Letters A..Z as simple outlines: enough for text to cost what text costs.
FontDefinition outlineFont() {
    FontDefinition font;
    font.name = "Outline";
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        Shape outline;
        outline.fill1(1).moveTo(0, 0).lineTo(300, -700).curveTo(400, -800, 600, 0).lineTo(0, 0);
        font.glyphs.push_back({outline, c, 640, {0, 600, -800, 0}});
    }
    font.layout = FontLayout{900, 200, 0, {}};
    return font;
}

// i += 1 while i < count, around `body`; the loop counter lives in register 1.
Actions countedLoop(int count, const Actions& body) {
    Actions step = body;
    step.pushRegister(1).pushInt(1).op(swf::ActionCode::Add2).storeRegister(1).op(swf::ActionCode::Pop);
    Actions test;
    test.pushRegister(1).pushInt(count).op(swf::ActionCode::Less2).op(swf::ActionCode::Not);
    // The branch skips the body and the jump back (5 bytes); the jump returns to the test.
    constexpr int kBranchSize = 5, kJumpSize = 5;
    Actions loop;
    loop.pushInt(0).storeRegister(1).op(swf::ActionCode::Pop);
    loop.then(test).branchIf(static_cast<int16_t>(step.size() + kJumpSize)).then(step);
    loop.jump(static_cast<int16_t>(-(step.size() + kJumpSize + kBranchSize + test.size())));
    return loop;
}

}  // namespace

QByteArray textPageMovie() {
    const QString sentence =
        QStringLiteral("吾輩は猫である。名前はまだ無い。The quick brown fox jumps over the lazy dog. ");
    QString chars;
    while (chars.size() < 2000) chars += sentence;
    FontDefinition device;
    device.name = QStringLiteral("_ゴシック").toUtf8();
    EditTextDefinition field;
    field.bounds = {0, 640 * 20, 0, 480 * 20};
    field.wordWrap = field.multiline = field.readOnly = true;
    field.font = 1;
    field.height = 240;
    field.color = Rgba{0, 0, 0, 255};
    field.initialText = chars.left(2000).toUtf8();
    Tags tags;
    tags.defineFont2(1, device).defineEditText(2, field).placeObject(2, 1, {}).showFrame().end();
    return movieOf(tags);
}

QByteArray staticTextsMovie() {
    Tags tags;
    tags.defineFont2(1, outlineFont());
    for (uint16_t id = 2; id < 202; ++id) {
        std::vector<TextGlyph> glyphs;
        for (uint32_t i = 0; i < 10; ++i) glyphs.push_back({(id + i) % 26, 180});
        tags.defineText(id, {0, 2000, -300, 100}, {}, {{1, 280, Rgba{20, 20, 80, 255}, 0, 0, glyphs}});
        tags.placeObject(id, id, Matrix::translation((id % 10) * 1280, (id / 10) * 460 + 300));
    }
    return movieOf(tags.showFrame().end());
}

QByteArray thousandButtonsMovie() {
    Tags tags;
    tags.defineShape(1, star(300, 24), 3);
    for (uint16_t i = 0; i < 1000; ++i) {
        ButtonDefinition button;
        button.records = {{StateUp | StateOver | StateDown | StateHitTest, 1, 1, {}, {}, {}, {}}};
        // Ids differ so that every button is a definition of its own, as in a real menu.
        button.actions = {{IdleToOverUp, 0, Actions().pushString("over").op(swf::ActionCode::Pop)},
                          {OverUpToIdle, 0, Actions().pushString("out").op(swf::ActionCode::Pop)}};
        tags.defineButton2(static_cast<uint16_t>(10 + i), button);
        Placement place;
        place.depth = static_cast<uint16_t>(1 + i);
        place.character = static_cast<uint16_t>(10 + i);
        place.matrix = gridPlace(i);
        tags.placeObject2(place);
    }
    return movieOf(tags.showFrame().end(), {0, 13440, 0, 8640});
}

QByteArray hitTestMovie() {
    Tags stars;
    // A 10 x 10 grid of stars twice the size of the buttons', each a little rotated.
    for (uint16_t i = 0; i < 100; ++i)
        stars.placeObject(1, static_cast<uint16_t>(1 + i), Matrix::rotation(i * 7.0, 2, 672 + (i % 10) * 1344, 432 + (i / 10) * 864));
    // stars.hitTest(x, y, true) for points sweeping the stage: over stars, between their
    // spikes, over their holes, and outside every bounding box.
    Actions test;
    test.push(true);
    test.pushRegister(1).pushInt(53).op(swf::ActionCode::Multiply).pushInt(432).op(swf::ActionCode::Modulo);
    test.pushRegister(1).pushInt(37).op(swf::ActionCode::Multiply).pushInt(672).op(swf::ActionCode::Modulo);
    test.pushInt(3).pushString("stars").op(swf::ActionCode::GetVariable);
    test.pushString("hitTest").op(swf::ActionCode::CallMethod).op(swf::ActionCode::Pop);
    const Actions everyFrame = countedLoop(1000, test);

    Tags tags;
    tags.defineShape(1, star(300, 24), 3).defineSprite(2, stars.showFrame().end());
    Placement place;
    place.character = 2;
    place.name = QStringLiteral("stars");
    // Two frames that both test, so the script runs on every frame the movie plays.
    tags.placeObject2(place).doAction(everyFrame).showFrame().doAction(everyFrame).showFrame().end();
    return movieOf(tags, {0, 13440, 0, 8640}, 8);
}

QByteArray movingMasksMovie() {
    const auto gradient = [](std::vector<GradientStop> stops) {
        Gradient g;
        g.stops = std::move(stops);
        return g;
    };
    Shape sky;  // a linear gradient over the whole stage
    sky.fills = {FillStyle::linear(gradientBox(12800, 9600, 6400, 4800, 90),
                                   gradient({{0, {20, 30, 90, 255}}, {255, {200, 80, 140, 255}}}))};
    sky.fill1(1).rectangle({0, 12800, 0, 9600});
    Shape glow;  // a radial gradient square, the masked content
    glow.fills = {FillStyle::radial(gradientBox(6000, 6000),
                                    gradient({{0, {255, 250, 200, 255}}, {120, {250, 140, 40, 255}}, {255, {60, 20, 90, 255}}}))};
    glow.fill1(1).rectangle({-3000, 3000, -3000, 3000});

    // A clip of 60 frames: a star mask turning over two gradient squares that drift apart.
    Tags clip;
    for (int frame = 0; frame < 60; ++frame) {
        Placement mask;
        mask.depth = 1;
        mask.clipDepth = 3;
        mask.character = frame == 0 ? std::optional<uint16_t>(2) : std::nullopt;
        mask.move = frame > 0;
        mask.matrix = Matrix::rotation(frame * 6.0, 4 + (frame % 30) * 0.05);
        Placement first;
        first.depth = 2;
        first.character = frame == 0 ? std::optional<uint16_t>(3) : std::nullopt;
        first.move = frame > 0;
        first.matrix = Matrix::translation(-frame * 20, 0);
        Placement second = first;
        second.depth = 3;
        second.matrix = Matrix::rotation(45, 0.8, frame * 20, frame * 10);
        clip.placeObject2(mask).placeObject2(first).placeObject2(second).showFrame();
    }
    Tags tags;
    tags.defineShape(1, sky, 3).defineShape(2, star(400, 12), 3).defineShape(3, glow, 3);
    tags.defineSprite(4, clip.end()).placeObject(1, 1, {});
    for (uint16_t i = 0; i < 6; ++i)
        tags.placeObject(4, static_cast<uint16_t>(2 + i), Matrix::translation(2200 + (i % 3) * 4200, 2600 + (i / 3) * 4600));
    return movieOf(tags.showFrame().end());
}

std::vector<BenchMovie> allBenchMovies() {
    return {{QStringLiteral("text_page"), textPageMovie()},
            {QStringLiteral("static_texts"), staticTextsMovie()},
            {QStringLiteral("thousand_buttons"), thousandButtonsMovie()},
            {QStringLiteral("hit_tests"), hitTestMovie()},
            {QStringLiteral("moving_masks"), movingMasksMovie()}};
}

}  // namespace rv::bench
