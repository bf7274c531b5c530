#include "TrialMovies.h"

#include "MovieOf.h"

#include <QFont>
#include <QPainterPath>
#include <QRawFont>
#include <QStringEncoder>
#include <algorithm>
#include <cmath>

namespace rv::bench {

namespace {

using namespace rv::swfwriter;

const QString kJapanese = QStringLiteral("日本語のテキスト、ゲーム");

int twips(qreal units) { return static_cast<int>(std::lround(units)); }

// A glyph outline of Qt's path in em units. Cubic curves become two quadratic ones each, close
// enough at the sizes text is read.
Shape glyphShape(const QPainterPath& path) {
    Shape shape;
    shape.fill1(1);
    QPointF at;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            shape.moveTo(twips(e.x), twips(e.y));
            at = e;
        } else if (e.isLineTo()) {
            shape.lineTo(twips(e.x), twips(e.y));
            at = e;
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            const QPointF c1 = e, c2 = path.elementAt(i + 1), to = path.elementAt(i + 2);
            // Halves of the cubic by de Casteljau, each with the control point of its best quadratic.
            const QPointF m = (at + 3 * c1 + 3 * c2 + to) / 8;
            const QPointF a1 = (at + c1) / 2, a2 = (at + 2 * c1 + c2) / 4;
            const QPointF b1 = (c1 + 2 * c2 + to) / 4, b2 = (c2 + to) / 2;
            const QPointF q1 = (3 * (a1 + a2) - (at + m)) / 4, q2 = (3 * (b1 + b2) - (m + to)) / 4;
            shape.curveTo(twips(q1.x()), twips(q1.y()), twips(m.x()), twips(m.y()));
            shape.curveTo(twips(q2.x()), twips(q2.y()), twips(to.x()), twips(to.y()));
            at = to;
            i += 2;
        }
    }
    return shape;
}

// The characters of `text` as a font of their own, outlines from the system's Japanese gothic.
FontDefinition embeddedJapaneseFont(const QString& text) {
    QFont system(QStringLiteral("Noto Sans CJK JP"));
    system.setPixelSize(1024);  // one pixel to the em unit
    const QRawFont raw = QRawFont::fromFont(system);
    FontDefinition font;
    font.name = "EmbeddedGothic";
    QList<char16_t> codes;
    for (const QChar c : text)
        if (!codes.contains(c.unicode())) codes.push_back(c.unicode());
    std::sort(codes.begin(), codes.end());
    for (const char16_t code : codes) {
        const QString one(QChar{code});
        const auto indexes = raw.glyphIndexesForString(one);
        if (indexes.isEmpty()) continue;
        const QPainterPath path = raw.pathForGlyph(indexes[0]);
        const QRectF box = path.boundingRect();
        const auto advance = raw.advancesForGlyphIndexes(indexes);
        font.glyphs.push_back({glyphShape(path), code, static_cast<int16_t>(twips(advance[0].x())),
                               {twips(box.left()), twips(box.right()), twips(box.top()), twips(box.bottom())}});
    }
    font.layout = FontLayout{880, 144, 0, {}};
    return font;
}

EditTextDefinition japaneseField(uint16_t font) {
    EditTextDefinition field;
    field.bounds = {0, 11000, 0, 1200};
    field.readOnly = true;
    field.font = font;
    field.height = 640;
    field.color = Rgba{0, 0, 0, 255};
    return field;
}

}  // namespace

QByteArray buttonAndFieldMovie() {
    const auto box = [](Rgba color, const Rect& r) {
        Shape shape;
        shape.fills = {FillStyle::solid(color)};
        shape.lines = {LineStyle{40, {0, 0, 0, 255}, {}, {}}};
        shape.fill1(1).line(1).rectangle(r);
        return shape;
    };
    const Rect face{0, 3200, 0, 1600};
    ButtonDefinition button;
    button.records = {{StateUp | StateHitTest, 1, 1, {}, {}, {}, {}},
                      {StateOver, 2, 1, {}, {}, {}, {}},
                      {StateDown, 3, 1, {}, {}, {}, {}}};
    // presses += 1; status = "pressed " + presses
    Actions press;
    press.pushString("presses").pushString("presses").op(swf::ActionCode::GetVariable);
    press.pushInt(1).op(swf::ActionCode::Add2).op(swf::ActionCode::SetVariable);
    press.pushString("status").pushString("pressed ").pushString("presses").op(swf::ActionCode::GetVariable);
    press.op(swf::ActionCode::Add2).op(swf::ActionCode::SetVariable);
    button.actions = {{OverUpToOverDown, 0, press}};

    FontDefinition device;
    device.name = QStringLiteral("_ゴシック").toUtf8();
    EditTextDefinition status;
    status.bounds = {0, 9000, 0, 700};
    status.readOnly = status.noSelect = true;
    status.font = 4;
    status.height = 480;
    status.color = Rgba{0, 0, 0, 255};
    status.variableName = "status";
    EditTextDefinition typing;
    typing.bounds = {0, 9000, 0, 700};
    typing.border = true;
    typing.font = 4;
    typing.height = 480;
    typing.color = Rgba{0, 0, 0, 255};
    typing.variableName = "typed";

    Actions start;
    start.pushString("presses").pushInt(0).op(swf::ActionCode::SetVariable);
    start.pushString("status").pushString("ボタンを押してください").op(swf::ActionCode::SetVariable).stop();
    Tags tags;
    tags.defineShape(1, box({40, 90, 220, 255}, face), 3)
        .defineShape(2, box({250, 210, 40, 255}, face), 3)
        .defineShape(3, box({220, 50, 40, 255}, face), 3)
        .defineButton2(10, button)
        .defineFont2(4, device)
        .defineEditText(11, status)
        .defineEditText(12, typing)
        .placeObject(10, 1, Matrix::translation(1600, 1600))
        .placeObject(11, 2, Matrix::translation(1600, 4000))
        .placeObject(12, 3, Matrix::translation(1600, 5600))
        .doAction(start)
        .showFrame()
        .end();
    return movieOf(tags, {0, 640 * 20, 0, 480 * 20}, 8);
}

QByteArray japaneseDeviceTextMovie() {
    QStringEncoder shiftJis("windows-31j");
    FontDefinition gothic;
    gothic.name = shiftJis.encode(QStringLiteral("ＭＳ ゴシック"));
    gothic.shiftJis = true;
    EditTextDefinition field = japaneseField(1);
    field.initialText = shiftJis.encode(kJapanese);
    Tags tags;
    tags.defineFont(1, {}).defineFontInfo(1, gothic).defineEditText(2, field);
    tags.placeObject(2, 1, Matrix::translation(800, 800)).showFrame().end();
    return movieOf(tags, {0, 12800, 0, 3000}, 5);
}

QByteArray japaneseEmbeddedTextMovie() {
    EditTextDefinition field = japaneseField(1);
    field.useOutlines = true;
    field.initialText = kJapanese.toUtf8();
    Tags tags;
    tags.defineFont2(1, embeddedJapaneseFont(kJapanese)).defineEditText(2, field);
    tags.placeObject(2, 1, Matrix::translation(800, 800)).showFrame().end();
    return movieOf(tags, {0, 12800, 0, 3000}, 6);
}

std::vector<BenchMovie> allTrialMovies() {
    return {{QStringLiteral("button_and_field"), buttonAndFieldMovie()},
            {QStringLiteral("japanese_device_text_swf5"), japaneseDeviceTextMovie()},
            {QStringLiteral("japanese_embedded_text_swf6"), japaneseEmbeddedTextMovie()}};
}

}  // namespace rv::bench
