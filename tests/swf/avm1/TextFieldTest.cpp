// Text fields from scripts: createTextField, the TextField properties, TextFormat's conversions,
// format ranges, and the variable a field shows. Fields use the box font of TextFixtures (every
// character 10 pixels wide at size 20, lines 20 pixels tall), so sizes do not depend on the
// fonts of the system.
#include "../TextFixtures.h"
#include "ScriptRun.h"
#include "ScriptSteps.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace testing_swf;
using rv::test::NullArg;
using rv::test::Ref;
using rv::test::ScriptSteps;
using rv::test::traceOfMovie;

QString str(const char* text) { return QString::fromUtf8(text); }

// A movie with the box font whose frames run `scripts`, one a frame.
QStringList traceFrames(const std::vector<ScriptSteps>& scripts, int version = 8) {
    w::Tags tags;
    tags.defineFont2(1, boxFont(QStringLiteral("abcdefghijklmnopqrstuvwxyz ")));
    for (const ScriptSteps& script : scripts) tags.doAction(script).showFrame();
    tags.end();
    return traceOfMovie(tags, version, static_cast<int>(scripts.size()));
}

QStringList trace(const ScriptSteps& script, int version = 8) { return traceFrames({script}, version); }

// _root.tf: a field 100x64 pixels at (10, 20) whose text is the box font at size 20: three
// lines fit between its gutters.
ScriptSteps withField() {
    ScriptSteps s;
    s.run(str("_root"), str("createTextField"), {str("tf"), 1.0, 10.0, 20.0, 100.0, 64.0});
    s.makeNew(str("boxes"), str("TextFormat"), {str("Boxes"), 20.0});
    s.run(str("tf"), str("setNewTextFormat"), {Ref{str("boxes")}});
    s.set(str("tf.embedFonts"), true);
    return s;
}

TEST(TextField, CreateTextField) {
    ScriptSteps s;
    s.call(str("_root"), str("createTextField"), {str("a"), 1.0, 2.0, 3.0, 40.0, 50.0}).traceResult();
    for (const char* property : {"a._x", "a._y", "a._width", "a._height", "a.text", "a.type", "a.html"})
        s.trace(str(property));
    s.call(str("a"), str("getDepth")).traceResult();
    // Whole pixels, cut toward zero; a negative size reaches back from the origin.
    s.run(str("_root"), str("createTextField"), {str("b"), 2.0, 1.9, -2.9, -5.5, -6.0});
    for (const char* property : {"b._x", "b._y", "b._width", "b._height"}) s.trace(str(property));
    s.run(str("a"), str("removeTextField"));
    s.trace(str("a"));
    EXPECT_EQ(trace(s), (QStringList{"_level0.a", "2", "3", "40", "50", "", "dynamic", "false", "1", "1", "-2", "5",
                                     "6", "undefined"}));
    // Before SWF 8 it returns nothing; the field is there all the same.
    EXPECT_EQ(trace(s, 7).mid(0, 2), (QStringList{"undefined", "2"}));
}

// A field keeps its position and size in whole twips, cut toward zero; its _width and _height
// size its box rather than scale it.
// Any object serves as a style sheet; a value that is no object, or an object standing for
// something on the stage, removes the sheet.
TEST(TextField, StyleSheetTakesObjectsButNotStageObjects) {
    ScriptSteps s = withField();
    s.makeNew(str("sheet"), str("Object"));
    s.set(str("tf.styleSheet"), Ref{str("sheet")}).trace(str("tf.styleSheet"));
    s.set(str("tf.styleSheet"), Ref{str("_root")}).trace(str("tf.styleSheet"));
    s.set(str("tf.styleSheet"), Ref{str("sheet")}).set(str("tf.styleSheet"), 4.0).trace(str("tf.styleSheet"));
    EXPECT_EQ(trace(s), (QStringList{"[object Object]", "undefined", "undefined"}));
}

TEST(TextField, PositionAndSizeInWholeTwips) {
    ScriptSteps s;
    s.run(str("_root"), str("createTextField"), {str("a"), 1.0, 0.0, 0.0, 10.0, 10.0});
    s.set(str("a._x"), 2.1).set(str("a._y"), 3.94).set(str("a._width"), 2.1).set(str("a._height"), 3.94);
    for (const char* property : {"a._x", "a._y", "a._width", "a._height", "a._xscale", "a._yscale"})
        s.trace(str(property));
    EXPECT_EQ(trace(s), (QStringList{"2.1", "3.9", "2.1", "3.9", "100", "100"}));
}

TEST(TextField, Properties) {
    struct Case {
        const char* property;
        rv::test::ScriptArg value;
        const char* shown;
    };
    const Case cases[] = {
        {"text", str("abc"), "abc"},
        {"length", 5.0, "0"},  // read-only
        {"background", 1.0, "true"},
        {"backgroundColor", -1.0, "16777215"},
        {"borderColor", 0x123456 + 0x1000000 * 1.0, "1193046"},
        {"textColor", 255.0, "255"},
        {"autoSize", true, "left"},
        {"autoSize", str("CENTER"), "center"},
        {"autoSize", str("bogus"), "none"},
        {"type", str("input"), "input"},
        {"type", str("bogus"), "dynamic"},
        {"maxChars", 7.0, "7"},
        {"maxChars", NullArg{}, "null"},
        {"restrict", str("a-z"), "a-z"},
        {"restrict", NullArg{}, "null"},
        {"variable", str("_root.v"), "_root.v"},
        {"variable", NullArg{}, "null"},
        {"multiline", str("x"), "true"},
        {"wordWrap", 0.0, "false"},
        {"password", true, "true"},
        {"selectable", false, "false"},
        {"html", true, "true"},
        {"condenseWhite", true, "true"},
    };
    for (const Case& c : cases) {
        ScriptSteps s = withField();
        const QString path = str("tf.") + str(c.property);
        s.set(path, c.value).trace(path);
        EXPECT_EQ(trace(s), QStringList{str(c.shown)}) << c.property;
    }
}

TEST(TextField, SizesOfTheText) {
    ScriptSteps s = withField();
    s.set(str("tf.text"), str("abcd"));
    s.trace(str("tf.textWidth")).trace(str("tf.textHeight")).trace(str("tf.length"));
    // Sized to its text: 40 pixels of text and the 2-pixel gutters. The font's ascent and descent
    // at 10 pixels (156.25 and 43.75 twips) count in whole twips: the line is 199 twips tall.
    s.set(str("tf.autoSize"), str("left"));
    s.trace(str("tf._width")).trace(str("tf._height"));
    s.set(str("tf.text"), str("abcdefgh"));
    s.trace(str("tf._width"));
    EXPECT_EQ(trace(s), (QStringList{"40", "19", "4", "44", "23.95", "84"}));
}

// textWidth and textHeight are whole pixels, the fraction dropped.
TEST(TextField, SizesOfTheTextAreWholePixels) {
    ScriptSteps s = withField();
    s.set(str("boxes.letterSpacing"), 0.33);
    s.run(str("tf"), str("setNewTextFormat"), {Ref{str("boxes")}});
    s.set(str("tf.text"), str("abcd"));
    s.trace(str("tf.textWidth"));
    EXPECT_EQ(trace(s), QStringList{"41"});  // four times 10.33 pixels
}

// A field sized to its text from its right edge or its centre moves, as _x shows; setting _x
// places that moved edge.
TEST(TextField, AutoSizeMovesTheField) {
    ScriptSteps s = withField();
    s.set(str("tf.text"), str("abcd"));
    s.set(str("tf.autoSize"), str("right"));
    s.trace(str("tf._x")).trace(str("tf._width"));
    s.set(str("tf._x"), 0.0);
    s.trace(str("tf._x"));
    s.set(str("tf.autoSize"), str("none"));
    s.set(str("tf.autoSize"), str("center"));
    s.set(str("tf.text"), str("ab"));
    s.trace(str("tf._x"));
    // 100 pixels wide at 10, the text 40 and its gutters 4; then 20 and 4, centred on 22.
    EXPECT_EQ(trace(s), (QStringList{"66", "44", "0", "10"}));
}

TEST(TextField, Scrolling) {
    ScriptSteps s = withField();
    s.set(str("tf.multiline"), true);
    s.set(str("tf.text"), str("a\rb\rc\rd\re"));
    s.trace(str("tf.maxscroll")).trace(str("tf.bottomScroll"));
    s.set(str("tf.scroll"), 3.0);
    s.trace(str("tf.scroll")).trace(str("tf.bottomScroll"));
    s.set(str("tf.scroll"), 99.0);
    s.trace(str("tf.scroll"));
    // Fewer lines: the scroll follows.
    s.set(str("tf.text"), str("a"));
    s.trace(str("tf.scroll")).trace(str("tf.maxscroll"));
    EXPECT_EQ(trace(s), (QStringList{"3", "3", "3", "5", "3", "1", "1"}));
}

TEST(TextField, FormatsOfRanges) {
    ScriptSteps s = withField();
    s.set(str("tf.text"), str("abcdef"));
    s.makeNew(str("bold"), str("TextFormat"));
    s.set(str("bold.bold"), true);
    s.run(str("tf"), str("setTextFormat"), {2.0, 4.0, Ref{str("bold")}});
    using Range = std::vector<rv::test::ScriptArg>;
    // The whole text, one character, a range: what differs within it is null.
    for (const Range& range : {Range{}, Range{2.0}, Range{0.0}, Range{2.0, 4.0}, Range{1.0, 3.0}})
        s.call(str("tf"), str("getTextFormat"), range).member(str("bold")).traceResult();
    s.call(str("tf"), str("getTextFormat"), {2.0, 4.0}).member(str("size")).traceResult();
    // One argument formats one character.
    s.set(str("bold.italic"), true);
    s.run(str("tf"), str("setTextFormat"), {5.0, Ref{str("bold")}});
    s.call(str("tf"), str("getTextFormat"), {4.0, 6.0}).member(str("italic")).traceResult();
    s.call(str("tf"), str("getTextFormat"), {5.0}).member(str("italic")).traceResult();
    EXPECT_EQ(trace(s), (QStringList{"null", "true", "false", "true", "null", "20", "null", "true"}));
}

TEST(TextField, TextFormatConvertsWhatItIsGiven) {
    struct Case {
        const char* property;
        rv::test::ScriptArg value;
        QString shown;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"size", 2.5, "2"},  // halves go to the even neighbour
        {"size", 3.5, "4"},
        {"size", -2.5, "-2"},
        {"size", 4294967295.0, "-2147483648"},
        {"size", nan, "-2147483648"},
        {"indent", -3.5, "-4"},
        {"leftMargin", -3.0, "0"},  // margins are never negative
        {"rightMargin", nan, "0"},
        {"color", -3.0, "4294967293"},
        {"color", 3.5, "3"},
        {"letterSpacing", 2.5, "2.5"},
        {"bold", str("x"), "true"},
        {"kerning", 0.0, "false"},
        {"align", str("center"), "center"},
        {"font", 5.0, "5"},
        {"font", QString(70, u'x'), QString(64, u'x')},  // names are kept to 64 characters
        {"url", NullArg{}, "null"},
    };
    for (const Case& c : cases) {
        ScriptSteps s;
        s.makeNew(str("f"), str("TextFormat"));
        const QString path = str("f.") + str(c.property);
        s.trace(path).set(path, c.value).trace(path);
        EXPECT_EQ(trace(s), (QStringList{"null", c.shown})) << c.property;
    }
    // An alignment it does not know, null included, leaves the one it had.
    ScriptSteps s;
    s.makeNew(str("f"), str("TextFormat"));
    s.set(str("f.align"), str("right")).set(str("f.align"), str("middle")).trace(str("f.align"));
    s.set(str("f.align"), NullArg{}).trace(str("f.align"));
    // The constructor's arguments in order: font, size, colour, bold...
    s.makeNew(str("g"), str("TextFormat"), {str("Arial"), 10.5, 255.0, true});
    s.trace(str("g.font")).trace(str("g.size")).trace(str("g.color")).trace(str("g.bold")).trace(str("g.italic"));
    // Unlike the setters, it cuts sizes toward zero and lets margins be negative.
    s.makeNew(str("h"), str("TextFormat"),
              {NullArg{}, -10.9, NullArg{}, NullArg{}, NullArg{}, NullArg{}, NullArg{}, NullArg{}, NullArg{}, -3.5});
    s.trace(str("h.size")).trace(str("h.leftMargin"));
    EXPECT_EQ(trace(s), (QStringList{"right", "right", "Arial", "10", "255", "true", "null", "-10", "-3"}));
}

TEST(TextField, HtmlText) {
    ScriptSteps s = withField();
    s.set(str("tf.htmlText"), str("<b>x</b>"));
    s.trace(str("tf.text")).trace(str("tf.htmlText"));  // not an HTML field: taken as it is
    s.set(str("tf.html"), true);
    s.set(str("tf.htmlText"), str("<p align='right'>a<b>b</b></p>"));
    s.trace(str("tf.text")).trace(str("tf.htmlText"));
    EXPECT_EQ(trace(s), (QStringList{"<b>x</b>", "<b>x</b>", "ab",
                                     "<P ALIGN=\"RIGHT\"><FONT FACE=\"Boxes\" SIZE=\"20\" COLOR=\"#000000\" "
                                     "LETTERSPACING=\"0\" KERNING=\"0\">a<B>b</B></FONT></P>"}));
}

// A field with a variable shows the variable's value once the frame's scripts ran; text set
// into the field goes to the variable at once; a variable that does not exist gets the text.
TEST(TextField, ShowsItsVariable) {
    ScriptSteps first = withField();
    first.set(str("tf.text"), str("start"));
    first.set(str("tf.variable"), str("shown"));
    first.trace(str("shown"));
    ScriptSteps second;
    second.trace(str("shown"));
    second.set(str("shown"), str("from the variable"));
    second.trace(str("tf.text"));
    ScriptSteps third;
    third.trace(str("tf.text"));
    third.set(str("tf.text"), str("from the field"));
    third.trace(str("shown"));
    EXPECT_EQ(traceFrames({first, second, third}),
              (QStringList{"undefined", "start", "start", "from the variable", "from the field"}));
}

w::Placement placed(std::uint16_t character, const QString& name) {
    w::Placement placement;
    placement.character = character;
    placement.name = name;
    return placement;
}

// A DefineEditText's variable names a path from the timeline the field is on.
TEST(TextField, DefinedFieldShowsAPathVariable) {
    w::EditTextDefinition field;
    field.variableName = "_root.score";
    field.initialText = "0";
    w::Tags clip;
    clip.placeObject2(placed(2, QStringLiteral("field"))).showFrame().end();
    ScriptSteps first;
    first.set(str("_root.score"), 42.0);
    ScriptSteps second;
    second.trace(str("holder.field.text"));
    w::Tags tags;
    tags.defineEditText(2, field)
        .defineSprite(3, clip)
        .placeObject2(placed(3, QStringLiteral("holder")))
        .doAction(first)
        .showFrame()
        .doAction(second)
        .showFrame()
        .end();
    EXPECT_EQ(traceOfMovie(tags, 8, 2), QStringList{"42"});
}

// A field in a button shows a variable of the timeline the button is on.
TEST(TextField, AFieldInAButtonShowsAVariableOfTheButtonsTimeline) {
    w::EditTextDefinition field;
    field.variableName = "label";
    field.initialText = "from the field";
    w::ButtonRecord record;
    record.character = 2;
    ScriptSteps second;
    second.trace(str("label"));
    w::Tags tags;
    tags.defineEditText(2, field).defineButton2(3, {false, {record}, {}});
    tags.placeObject2(placed(3, QStringLiteral("button"))).showFrame().doAction(second).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags, 8, 2), QStringList{"from the field"});
}

// A single-line field reads paragraphs as breaks only in movies before SWF 7.
TEST(TextField, SingleLineFieldsBreakAtParagraphsBeforeSwf7) {
    ScriptSteps s = withField();
    s.set(str("tf.html"), true);
    s.set(str("tf.htmlText"), str("<p>ab</p>cd"));
    s.trace(str("tf.text"));
    EXPECT_EQ(trace(s, 6), QStringList{"ab\ncd"});  // the trace shows the break as a line end
    EXPECT_EQ(trace(s, 7), QStringList{"abcd"});
    EXPECT_EQ(trace(s, 8), QStringList{"abcd"});
}

// A field placed by a frame shows its variable before that frame's scripts run, HTML read as
// HTML in an HTML field.
TEST(TextField, APlacedFieldShowsItsVariableAtOnce) {
    w::EditTextDefinition field;
    field.variableName = "shown";
    field.html = true;
    ScriptSteps first;
    first.set(str("shown"), str("<p align=\"center\">Test</p>"));
    ScriptSteps second;
    second.trace(str("field.text"));
    w::Tags tags;
    tags.defineEditText(2, field).doAction(first).showFrame();
    tags.placeObject2(placed(2, QStringLiteral("field"))).doAction(second).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags, 8, 2), QStringList{"Test"});
}

// A defined field's paragraphs take the definition's alignment; before SWF 8 HTML text starts
// its paragraphs left-aligned instead, and text added later follows it.
TEST(TextField, DefinedHtmlFieldAlignsLeftBeforeSwf8) {
    struct Case {
        bool html;        // in the definition
        bool scriptHtml;  // a script makes it an HTML field and sets its htmlText
        int version;
        const char* align;
    };
    const Case cases[] = {{false, false, 7, "center"}, {true, false, 7, "left"},   {false, true, 7, "left"},
                          {false, false, 8, "center"}, {true, false, 8, "center"}, {false, true, 8, "center"}};
    for (const Case& c : cases) {
        w::EditTextDefinition field;
        field.html = c.html;
        field.initialText = "text";
        field.layout = w::EditTextLayoutFields{.align = 2};
        ScriptSteps script;
        if (c.scriptHtml) script.set(str("field.html"), true).set(str("field.htmlText"), str("a<br>b"));
        script.call(str("field"), str("getTextFormat")).member(str("align")).traceResult();
        script.call(str("field"), str("getNewTextFormat")).member(str("align")).traceResult();
        w::Tags tags;
        tags.defineEditText(2, field)
            .placeObject2(placed(2, QStringLiteral("field")))
            .doAction(script)
            .showFrame()
            .end();
        EXPECT_EQ(traceOfMovie(tags, c.version, 1), (QStringList{c.align, c.align}))
            << "html " << c.html << ", by script " << c.scriptHtml << ", SWF " << c.version;
    }
}

// A clip's text snapshot holds the characters of its own static texts in depth order.
TEST(TextField, TextSnapshotSearchesAndSelectsTheClipsStaticText) {
    w::Tags tags;
    tags.defineFont2(1, boxFont(QStringLiteral("ABCDEFGH")));
    const auto text = [&](std::uint16_t id, const char* characters) {
        w::TextRun run;
        run.font = 1;
        for (const char* c = characters; *c; ++c) run.glyphs.push_back({static_cast<uint32_t>(*c - 'A'), 200});
        tags.defineText(id, {0, 4000, 0, 400}, {}, {run});
    };
    text(2, "EFG");
    text(3, "ABCD");
    w::Placement later = placed(2, QStringLiteral("later"));
    later.depth = 5;
    ScriptSteps s;
    s.call(str("_root"), str("getTextSnapshot")).member(str("getCount")).traceResult();
    s.makeNew(str("snap"), str("TextSnapshot"), {Ref{str("_root")}});
    s.call(str("snap"), str("getCount")).traceResult();
    s.call(str("snap"), str("getText"), {0.0, 100.0}).traceResult();
    s.call(str("snap"), str("getText"), {2.0, 5.0}).traceResult();
    s.call(str("snap"), str("findText"), {0.0, str("def"), false}).traceResult();
    s.call(str("snap"), str("findText"), {0.0, str("def"), true}).traceResult();
    s.call(str("snap"), str("findText"), {4.0, str("D"), true}).traceResult();
    s.call(str("snap"), str("findText"), {0.0, str(""), true}).traceResult();
    s.call(str("snap"), str("findText"), {0.0, str("D")}).traceResult();  // three arguments or nothing
    s.run(str("snap"), str("setSelected"), {1.0, 3.0, true});
    s.call(str("snap"), str("getSelected"), {0.0, 1.0}).traceResult();
    s.call(str("snap"), str("getSelected"), {0.0, 2.0}).traceResult();
    s.call(str("snap"), str("getSelectedText")).traceResult();
    // Without characters there is no text, not even an empty one.
    s.makeNew(str("none"), str("TextSnapshot"), {});
    s.call(str("none"), str("getText"), {0.0, 100.0}).traceResult();
    tags.placeObject2(placed(3, QStringLiteral("first"))).placeObject2(later).doAction(s).showFrame().end();
    EXPECT_EQ(traceOfMovie(tags, 8, 1), (QStringList{"[type Function]", "7", "ABCDEFG", "CDE", "3", "-1", "-1", "-1",
                                                     "undefined", "false", "true", "BC", "undefined"}));
}

// The properties SWF 8 added cannot be set by newer movies; older ones keep their own values there.
TEST(TextField, OlderMoviesKeepTheirOwnValuesUnderNewerNames) {
    ScriptSteps s;
    s.makeNew(str("f"), str("TextField"));
    for (const char* name : {"filters", "gridFitType"}) {
        s.set(str("f.") + str(name), str("mine"));
        s.trace(str("f.") + str(name));
    }
    EXPECT_EQ(trace(s, 7), (QStringList{"mine", "mine"}));
    EXPECT_EQ(trace(s, 8), (QStringList{"undefined", "undefined"}));
}

// hscroll takes whole pixels as 32-bit integers and stays within what the text allows.
TEST(TextField, HScrollTakesWholePixelsWithinTheText) {
    ScriptSteps s = withField();
    s.set(str("tf.text"), str("abcdefghijklmnopqrstuvwxyz"));
    for (const double x : {1.5, 2147483648.0, -5.0, 100000.0}) s.set(str("tf.hscroll"), x).trace(str("tf.hscroll"));
    s.trace(str("tf.maxhscroll"));
    const QStringList out = trace(s);
    ASSERT_EQ(out.size(), 5);
    EXPECT_EQ(out.mid(0, 3), (QStringList{"1", "0", "0"}));
    EXPECT_EQ(out[3], out[4]);
    EXPECT_GT(out[4].toInt(), 100);
}

// Tab stops come from any object with a length, each rounded to whole pixels; a value that is not
// an object leaves them as they were.
TEST(TextField, TabStopsFromAnyObjectWithALength) {
    ScriptSteps s;
    s.makeNew(str("f"), str("TextFormat"));
    s.makeNew(str("o"), str("Object"));
    s.set(str("o.length"), 2.0).set(str("o.0"), 2.5).set(str("o.1"), 40.0).set(str("o.2"), 7.0);
    s.set(str("f.tabStops"), Ref{str("o")}).trace(str("f.tabStops"));
    s.set(str("f.tabStops"), 5.0).trace(str("f.tabStops"));
    EXPECT_EQ(trace(s), (QStringList{"2,40", "2,40"}));
}

// A style sheet turns a style into a TextFormat: values are read as strings, numbers by their
// leading integer, keywords exactly; false, 0, "" and unset values are skipped.
// Style names match without letter case and keep the case they were set with.
TEST(TextField, StyleSheetNamesKeepTheirCase) {
    ScriptSteps s;
    s.makeNewMember(str("sheet"), str("TextField"), str("StyleSheet"));
    s.makeNew(str("red"), str("Object"));
    s.set(str("red.color"), str("#FF0000"));
    s.run(str("sheet"), str("setStyle"), {str(".classRed"), Ref{str("red")}});
    s.call(str("sheet"), str("getStyleNames")).traceResult();
    s.call(str("sheet"), str("getStyle"), {str(".CLASSRED")}).member(str("color")).traceResult();
    EXPECT_EQ(trace(s), (QStringList{".classRed", "#FF0000"}));
}

TEST(TextField, StyleSheetTransformReadsStylesAsCss) {
    struct Case {
        const char* property;
        rv::test::ScriptArg value;
        const char* member;  // of the TextFormat
        const char* shown;
    };
    const Case cases[] = {
        {"fontSize", str(" 42px"), "size", "42"},
        {"fontSize", -3.0, "size", "null"},
        {"fontSize", 0.0, "size", "null"},
        {"marginLeft", str("-10"), "leftMargin", "0"},
        {"marginLeft", str("x"), "leftMargin", "0"},
        {"leading", str("-10"), "leading", "-10"},
        {"letterSpacing", str("x"), "letterSpacing", "NaN"},
        {"color", str("#faFAfa"), "color", "16448250"},
        {"color", str("#456"), "color", "null"},
        {"fontFamily", str("  A 1 ,, B "), "font", "A 1 ,B "},
        {"fontWeight", str("bold"), "bold", "true"},
        {"fontWeight", str("Bold"), "bold", "null"},
        {"textAlign", str("CENTER"), "align", "center"},
        {"textDecoration", str("underline"), "underline", "true"},
        {"kerning", str("2"), "kerning", "true"},
        {"kerning", true, "kerning", "false"},
        {"display", str("Inline"), "display", "block"},
        {"textIndent", 5.0, "indent", "null"},
    };
    for (const Case& c : cases) {
        ScriptSteps s;
        s.makeNewMember(str("sheet"), str("TextField"), str("StyleSheet"));
        s.makeNew(str("style"), str("Object"));
        s.set(str("style.") + str(c.property), c.value);
        s.call(str("sheet"), str("transform"), {Ref{str("style")}}).member(str(c.member)).traceResult();
        EXPECT_EQ(trace(s), QStringList{str(c.shown)}) << c.property;
    }
    ScriptSteps s;
    s.makeNewMember(str("sheet"), str("TextField"), str("StyleSheet"));
    s.call(str("sheet"), str("transform"), {NullArg{}}).traceResult();
    s.trace(str("StyleSheet"));
    EXPECT_EQ(trace(s), (QStringList{"null", "undefined"}));
}

}  // namespace
