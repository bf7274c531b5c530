#include "MovieFixtures.h"

#include "SwfWriter.h"

namespace rv::test {

QByteArray slidingBarMovie(double frameRate) {
    using namespace rv::swfwriter;
    constexpr int Px = 20;
    Shape bar;
    bar.fills = {FillStyle::solid({255, 0, 0, 255})};
    bar.fill1(1).rectangle({0, 10 * Px, 0, 100 * Px});

    Tags tags;
    tags.setBackgroundColor({0, 255, 0, 255}).defineShape(1, bar);
    for (int frame = 0; frame < SlidingBarFrames; ++frame) {
        Placement place;
        place.character = frame == 0 ? std::optional<uint16_t>(1) : std::nullopt;
        place.move = frame > 0;
        place.matrix = Matrix::translation(frame * 10 * Px, 0);
        tags.placeObject2(place).showFrame();
    }
    tags.end();
    MovieHeader header;
    header.stage = {0, 100 * Px, 0, 100 * Px};
    header.frameRate = frameRate;
    return writeSwf(header, tags);
}

QByteArray buttonMovie() {
    using namespace rv::swfwriter;
    constexpr int Px = 20;
    const auto square = [](QRgb color, int from, int to) {
        Shape shape;
        shape.fills = {FillStyle::solid({static_cast<uint8_t>(qRed(color)), static_cast<uint8_t>(qGreen(color)),
                                         static_cast<uint8_t>(qBlue(color)), 255})};
        shape.fill1(1).rectangle({from * Px, to * Px, from * Px, to * Px});
        return shape;
    };
    Tags tags;
    tags.setBackgroundColor({255, 255, 255, 255})
        .defineShape(1, square(ButtonUpColor, 25, 75))
        .defineShape(2, square(ButtonOverColor, 25, 75))
        .defineShape(3, square(ButtonDownColor, 25, 75))
        .defineShape(4, square(PressedColor, 0, 100));
    ButtonDefinition button;
    button.records = {{StateUp | StateHitTest, 1, 1, {}, {}, {}, {}},
                      {StateOver, 2, 1, {}, {}, {}, {}},
                      {StateDown, 3, 1, {}, {}, {}, {}}};
    button.actions = {{OverUpToOverDown, 0, Actions().gotoFrame(1)}};
    tags.defineButton2(5, button);
    Placement place;
    place.depth = 2;
    place.character = 5;
    tags.placeObject2(place).doAction(Actions().stop()).showFrame();
    place.depth = 1;
    place.character = 4;
    tags.placeObject2(place).doAction(Actions().stop()).showFrame().end();
    MovieHeader header;
    header.stage = {0, 100 * Px, 0, 100 * Px};
    return writeSwf(header, tags);
}

QByteArray inputFieldMovie(const QString& goal) {
    using namespace rv::swfwriter;
    using swf::ActionCode;
    constexpr int Px = 20;
    FontDefinition device;
    device.name = "_sans";
    EditTextDefinition field;
    field.bounds = {0, 100 * Px, 0, 100 * Px};
    field.border = field.multiline = true;
    field.font = 1;
    field.height = 12 * Px;
    field.color = Rgba{0, 0, 0, 255};
    // if (field.text == goal) gotoAndStop(2), the goto being the 5 bytes the branch skips
    Actions onChanged;
    onChanged.pushString("field").op(ActionCode::GetVariable).pushString("text").op(ActionCode::GetMember);
    onChanged.pushString(goal).op(ActionCode::Equals2).op(ActionCode::Not).branchIf(5).gotoFrame(1);
    Actions start;
    start.pushString("field").op(ActionCode::GetVariable).pushString("onChanged");
    start.defineFunction(QString(), {}, onChanged).op(ActionCode::SetMember).stop();
    Placement place;
    place.character = 2;
    place.name = QStringLiteral("field");
    Tags tags;
    tags.setBackgroundColor({255, 255, 255, 255}).defineFont2(1, device).defineEditText(2, field);
    tags.placeObject2(place).doAction(start).showFrame().doAction(Actions().stop()).showFrame().end();
    MovieHeader header;
    header.version = 8;
    header.stage = {0, 100 * Px, 0, 100 * Px};
    return writeSwf(header, tags);
}

}  // namespace rv::test
