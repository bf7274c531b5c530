// Text drawn by the engine against the same text drawn by Qt: embedded glyphs through a
// matrix and a colour transform, device text, fields with border, clipping and scrolling,
// and old Japanese movies under any locale.
#include "../TextFixtures.h"
#include "../WrittenMovie.h"
#include "swf/io/LegacyText.h"
#include "swf/render/TextDrawing.h"
#include "swf/text/FieldDefinition.h"
#include "swf/text/FontLibrary.h"
#include "swf/text/StaticTextLayout.h"

#include <gtest/gtest.h>
#include <QPainter>

namespace {

using namespace testing_swf;
namespace text = swf::text;

const QTransform kPixels = QTransform::fromScale(1.0 / 20, 1.0 / 20);

QImage canvas(int width = 120, int height = 60) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// Pixels whose channels differ by more than `tolerance` anywhere.
int differingPixels(const QImage& a, const QImage& b, int tolerance = 48) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                std::abs(qBlue(p) - qBlue(q)) > tolerance)
                ++count;
        }
    return count;
}

int inkedPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += qGray(image.pixel(x, y)) < 128;
    return count;
}

// Glyphs 512 units square: at 800 twips to the em they are 20 pixels square.
w::FontDefinition squareFont() {
    w::FontDefinition font;
    font.name = "Squares";
    for (const char16_t c : {u'a', u'b', u'日', u'本'})
        font.glyphs.push_back({boxGlyph(512, 512), c, 640, {0, 512, -512, 0}});
    font.layout = w::FontLayout{800, 224, 0, {}};
    return font;
}

class TextDrawingTest : public testing::Test {
protected:
    std::shared_ptr<const swf::Movie> load(const w::Tags& tags, int version = 8) {
        movie_ = loadWritten(tags, swfVersion(version));
        fonts_ = std::make_unique<text::FontLibrary>(movie_, std::make_shared<text::DeviceFonts>());
        return movie_;
    }

    // `chars` in the square font at 40 pixels: glyphs 20 pixels square, 25 apart.
    text::TextLayout squares(const QString& chars) {
        load(w::Tags().defineFont2(1, squareFont()).end());
        text::TextFormat format = text::TextFormat::defaults();
        format.font = QStringLiteral("Squares");
        format.size = 40;
        return text::layoutText(text::FormattedText(chars, format), text::LayoutOptions{4000, false, true, false, true},
                                *fonts_);
    }

    std::shared_ptr<const swf::Movie> movie_;
    std::unique_ptr<text::FontLibrary> fonts_;
    swf::render::GlyphCache glyphs_;
};

TEST_F(TextDrawingTest, EmbeddedGlyphsThroughMatrixAndColors) {
    const std::vector<w::TextRun> runs = {{1, 800, w::Rgba{255, 0, 0, 255}, 200, 600, {{0, 600}, {1, 600}}}};
    load(w::Tags().defineFont2(1, squareFont()).defineText(2, {0, 2000, 0, 1000}, {}, runs).end());
    const auto& runsOut = text::layoutStaticText(definition<swf::StaticText>(*movie_, 2), *fonts_);
    ASSERT_EQ(runsOut.size(), 1u);

    struct Case {
        const char* what;
        QTransform matrix;
        swf::ColorTransform colors;
        QColor expected;
    };
    swf::ColorTransform halfBlue;
    halfBlue.rMult = 0;
    halfBlue.bAdd = 255;
    halfBlue.aMult = 128;
    const Case cases[] = {
        {"plain", QTransform(), {}, QColor(255, 0, 0)},
        {"rotated and scaled", QTransform().translate(30, -10).rotate(30).scale(1.5, 0.8), {}, QColor(255, 0, 0)},
        {"colour transform", QTransform(), halfBlue, QColor(128, 128, 255)},
    };
    for (const Case& c : cases) {
        QImage drawn = canvas(), expected = canvas();
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            swf::render::drawGlyphRuns(painter, runsOut, kPixels * c.matrix, c.colors, glyphs_);
        }
        {
            QPainter painter(&expected);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setTransform(c.matrix);
            painter.setPen(Qt::NoPen);
            painter.setBrush(c.expected);
            painter.drawRect(QRectF(10, 10, 20, 20));
            painter.drawRect(QRectF(40, 10, 20, 20));
        }
        EXPECT_LE(differingPixels(drawn, expected), 4) << c.what;
        EXPECT_GT(inkedPixels(drawn) + (c.expected.blue() > 200 ? 800 : 0), 600) << c.what;
    }
}

// The same string drawn by Qt in the family the name maps to: text that is only moved is
// drawn by the font system, as Qt draws text; rotated text is the font's outlines.
QImage qtText(const QString& sample, double baseline, const QTransform& matrix) {
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(24);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    QImage image = canvas(200, 80);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(matrix);
    if (matrix.isIdentity()) {
        painter.setFont(font);
        painter.drawText(QPointF(2, baseline), sample);
    } else {
        QPainterPath path;
        path.addText(QPointF(2, baseline), font, sample);
        painter.fillPath(path, Qt::black);
    }
    return image;
}

TEST_F(TextDrawingTest, DeviceTextMatchesQt) {
    load(w::Tags().end());
    text::TextFormat format = text::TextFormat::defaults();
    format.font = QStringLiteral("_ゴシック");
    format.size = 24;
    const QString sample = QStringLiteral("日本語 Text");
    const text::TextLayout layout = text::layoutText(text::FormattedText(sample, format),
                                                     text::LayoutOptions{6000, false, false, false, false}, *fonts_);
    for (const QTransform& matrix : {QTransform(), QTransform().translate(10, 20).rotate(15)}) {
        QImage drawn = canvas(200, 80);
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            swf::render::drawGlyphRuns(painter, layout.runs, kPixels * matrix, {}, glyphs_);
        }
        const QImage expected = qtText(sample, layout.runs.front().baseline / 20, matrix);
        const int ink = inkedPixels(expected);
        ASSERT_GT(ink, 300);
        // Glyph images of the font system and filled outlines differ a little in their grey
        // edges; a glyph out of place differs by far more.
        EXPECT_LT(differingPixels(drawn, expected, 96), ink / 10) << (matrix.isIdentity() ? "moved" : "rotated");
    }
}

// The centre of the ink of rows [from, to).
double inkCentre(const QImage& image, int from, int to) {
    double sum = 0, count = 0;
    for (int y = from; y < to; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) sum += x, ++count;
    return count ? sum / count : 0;
}

// Noto Sans CJK JP has no italic: the font system slants it, as the player's system does.
TEST_F(TextDrawingTest, ItalicWithoutAnItalicFontLeans) {
    load(w::Tags().end());
    QImage images[2] = {canvas(), canvas()};
    for (const bool italic : {false, true}) {
        text::TextFormat format = text::TextFormat::defaults();
        format.font = QStringLiteral("_ゴシック");
        format.size = 40;
        format.italic = italic;
        const text::TextLayout layout =
            text::layoutText(text::FormattedText(QStringLiteral("口"), format),
                             text::LayoutOptions{6000, false, false, false, false}, *fonts_);
        QPainter painter(&images[italic]);
        swf::render::drawGlyphRuns(painter, layout.runs, kPixels, {}, glyphs_);
    }
    const double uprightLean = inkCentre(images[0], 5, 25) - inkCentre(images[0], 25, 45);
    const double italicLean = inkCentre(images[1], 5, 25) - inkCentre(images[1], 25, 45);
    EXPECT_NEAR(uprightLean, 0, 0.5);
    EXPECT_GT(italicLean, 2);
}

TEST_F(TextDrawingTest, FieldBorderBackgroundClipAndScroll) {
    const text::TextLayout layout = squares(QStringLiteral("ab\ra\rab"));
    ASSERT_EQ(layout.lines.size(), 3u);
    // A field 50 pixels wide and 30 high at (10, 10) with a grey background and a blue border:
    // it shows the top of one line, and nothing outside itself.
    swf::render::TextFieldView view;
    view.layout = &layout;
    view.bounds = {200, 1200, 200, 800};
    view.border = true;
    view.background = true;
    view.borderColor = {0, 0, 255, 255};
    view.backgroundColor = {200, 200, 200, 255};
    QImage first = canvas(), second = canvas();
    for (auto [image, scroll] : {std::pair{&first, 1}, std::pair{&second, 2}}) {
        view.scroll = scroll;
        QPainter painter(image);
        swf::render::drawTextField(painter, view, kPixels, {}, glyphs_);
    }
    EXPECT_EQ(first.pixelColor(10, 20), QColor(0, 0, 255)) << "left border";
    EXPECT_EQ(first.pixelColor(30, 10), QColor(0, 0, 255)) << "top border";
    EXPECT_EQ(first.pixelColor(60, 20), QColor(0, 0, 255)) << "right border, just outside the box";
    EXPECT_EQ(first.pixelColor(59, 20), QColor(200, 200, 200)) << "the background reaches the box's edge";
    EXPECT_EQ(first.pixelColor(10, 40), QColor(0, 0, 255)) << "bottom border, just outside the box";
    EXPECT_EQ(first.pixelColor(60, 40), QColor(Qt::white)) << "the far corner stays out";
    EXPECT_EQ(first.pixelColor(5, 5), QColor(Qt::white)) << "outside";
    EXPECT_EQ(first.pixelColor(70, 20), QColor(Qt::white)) << "text does not spill out";
    // Line 1's "a" box: 2 px gutter, baseline at 2 + 31.25: the box spans y 13..33 there.
    EXPECT_EQ(first.pixelColor(20, 30), QColor(Qt::black));
    EXPECT_EQ(first.pixelColor(50, 30), QColor(Qt::black)) << "b starts at 12 + 25 pixels";
    EXPECT_EQ(first.pixelColor(34, 30), QColor(200, 200, 200)) << "between glyphs";
    // Scrolled by a line: "a" alone.
    EXPECT_EQ(second.pixelColor(20, 30), QColor(Qt::black));
    EXPECT_EQ(second.pixelColor(50, 30), QColor(200, 200, 200));
}

// With antialiasing the border's last two lines meet on a slant that half covers the far corner.
TEST_F(TextDrawingTest, SmoothedBorderHalfCoversTheFarCorner) {
    swf::render::TextFieldView view;
    view.bounds = {200, 1200, 200, 800};
    view.border = true;
    view.borderColor = {0, 0, 255, 255};
    QImage image = canvas();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    swf::render::drawTextField(painter, view, kPixels, {}, glyphs_);
    painter.end();
    EXPECT_EQ(image.pixelColor(60, 20), QColor(0, 0, 255)) << "right border";
    const QColor corner = image.pixelColor(60, 40);
    EXPECT_NEAR(corner.red(), 127, 1);
    EXPECT_EQ(corner.blue(), 255);
}

// A background not turned or skewed fills whole pixels: its corner and its size each rounded,
// halves to even, with no smoothed edge.
TEST_F(TextDrawingTest, BackgroundOnWholePixels) {
    swf::render::TextFieldView view;
    view.background = true;
    view.backgroundColor = {0, 0, 255, 255};
    view.bounds = {0, 273, 0, 273};  // 13.65 pixels square
    struct Case {
        double x, y;   // where the field's origin falls, in pixels
        QRect filled;  // the pixels filled
    };
    const Case cases[] = {
        {10.5, 10.5, QRect(10, 10, 14, 14)},  // halves to even; 13.65 rounds to 14
        {11.5, 11.5, QRect(12, 12, 14, 14)},
        {20.4, 20.6, QRect(20, 21, 14, 14)},
    };
    for (const Case& c : cases) {
        QImage image = canvas(60, 60);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        swf::render::drawTextField(painter, view, kPixels * QTransform::fromTranslate(c.x, c.y), {}, glyphs_);
        painter.end();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixelColor(x, y), c.filled.contains(x, y) ? QColor(0, 0, 255) : QColor(Qt::white))
                    << "at (" << x << ", " << y << ") for origin " << c.x << ", " << c.y;
    }
}

TEST_F(TextDrawingTest, SelectionAndCaret) {
    const text::TextLayout layout = squares(QStringLiteral("abab"));
    // Glyphs at x 2, 27, 52, 77 (20 pixels wide, 25 apart); the second and third selected.
    swf::render::TextFieldView view;
    view.layout = &layout;
    view.bounds = {0, 4000, 0, 1000};
    view.selectionStart = 1;
    view.selectionEnd = 3;
    view.caret = 4;
    QImage image = canvas(140, 60);
    {
        QPainter painter(&image);
        swf::render::drawTextField(painter, view, kPixels, {}, glyphs_);
    }
    EXPECT_EQ(image.pixelColor(10, 30), QColor(Qt::black)) << "unselected glyph";
    EXPECT_EQ(image.pixelColor(40, 30), QColor(Qt::white)) << "selected glyph in white";
    EXPECT_EQ(image.pixelColor(50, 30), QColor(Qt::black)) << "selection between glyphs";
    EXPECT_EQ(image.pixelColor(65, 30), QColor(Qt::white)) << "second selected glyph";
    EXPECT_EQ(image.pixelColor(24, 30), QColor(Qt::white)) << "before the selection";
    EXPECT_EQ(image.pixelColor(102, 30), QColor(Qt::black)) << "the caret after the last glyph";
    EXPECT_EQ(image.pixelColor(104, 30), QColor(Qt::white));
}

// A SWF 5 field with Shift-JIS text in a device font and a SWF 6 field with UTF-8 text in an
// embedded font show the right glyphs under a Western and a Japanese locale.
TEST_F(TextDrawingTest, JapaneseMoviesUnderAnyLocale) {
    struct Reset {
        ~Reset() { swf::setLegacyCodePage(std::nullopt); }
    } reset;
    const QString words = QStringLiteral("日本");
    for (const auto page : {swf::LegacyCodePage::Windows1252, swf::LegacyCodePage::ShiftJis}) {
        swf::setLegacyCodePage(page);
        // Old movie, device font.
        w::FontDefinition gothic;
        gothic.name = shiftJisBytes(QStringLiteral("ＭＳ ゴシック"));
        gothic.shiftJis = true;
        w::EditTextDefinition field;
        field.font = 1;
        field.height = 480;
        field.initialText = shiftJisBytes(words);
        load(w::Tags().defineFont(1, {}).defineFontInfo(1, gothic).defineEditText(2, field).end(), 5);
        const auto& old = definition<swf::EditText>(*movie_, 2);
        const text::FormattedText oldText = text::initialText(old, *movie_);
        ASSERT_EQ(oldText.text(), words);
        const text::TextLayout device = text::layoutText(oldText, text::layoutOptions(old), *fonts_);
        QImage drawn = canvas(200, 80);
        {
            QPainter painter(&drawn);
            painter.setRenderHint(QPainter::Antialiasing);
            swf::render::drawGlyphRuns(painter, device.runs, kPixels, {}, glyphs_);
        }
        const QImage expected = qtText(words, device.runs.front().baseline / 20, QTransform());
        EXPECT_LT(differingPixels(drawn, expected), inkedPixels(expected) / 10) << "locale " << int(page);

        // New movie, embedded font: two squares.
        w::EditTextDefinition embedded = field;
        embedded.useOutlines = true;
        embedded.height = 800;
        embedded.initialText = words.toUtf8();
        load(w::Tags().defineFont2(1, squareFont()).defineEditText(2, embedded).end(), 6);
        const auto& modern = definition<swf::EditText>(*movie_, 2);
        const text::TextLayout boxes =
            text::layoutText(text::initialText(modern, *movie_), text::layoutOptions(modern), *fonts_);
        ASSERT_EQ(boxes.runs.size(), 1u);
        EXPECT_EQ(boxes.runs[0].glyphs.size(), 2u);
        EXPECT_NE(boxes.runs[0].face->embeddedFont(), nullptr);
    }
}

}  // namespace
