// The demo's timeline. Every motion is periodic in the movie's length, so the loop is seamless.
#include "DemoMovie.h"

#include "BitmapData.h"
#include "DemoPictures.h"
#include "DemoShapes.h"
#include "SwfWriter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rv::demo {
namespace {

using namespace swfwriter;

// Sizes are in pixels; 120 frames at the 30 frames a second set below make a 4 s loop, in which
// the vortex sprite's 60 frames repeat exactly twice.
constexpr int Width = 640, Height = 480, Frames = 120, SpriteFrames = 60, StarTile = 64;
constexpr int PictureWidth = 160, PictureHeight = 120;
constexpr double Pi = std::numbers::pi;

namespace Id {
enum : uint16_t {
    Background = 1,
    StarBitmap,
    StarField,
    Halo,
    Arms,
    Core,
    Vortex,
    Picture,
    Card,
    Shadow,
    Morph,
    Title,
    Band
};
}
namespace Depth {
// Display depths, back to front: 1 to 7 for the scene, then 10 to 13 for the title, so that the
// band at 12 can clip just the gold copy at 13.
enum : uint16_t {
    Background = 1,
    StarField,
    Halo,
    Vortex,
    Shadow,
    Card,
    Morph,
    TitleShadow = 10,
    Title,
    Band,
    TitleGold
};
}

const QPointF VortexCentre(220, 215), CardCentre(515, 335), MorphCentre(525, 115), TitleCentre(320, 432);

// The phase of frame f in a cycle of n frames, 0..2π.
double phase(int f, int n) { return 2 * Pi * f / n; }

// Clamps t to 0..1 and eases it as 3t² − 2t³: 0.5 stays 0.5 and 0.25 becomes 0.15625.
double smoothStep(double t) {
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The title fades in at the start of the loop and out at its end.
double titleAlpha(int f) { return smoothStep(f / 15.0) * smoothStep((Frames - 1 - f) / 15.0); }

// Multipliers are 8.8 fixed point, with 256 meaning ×1: alpha 0.6 becomes 154 and 0.9 becomes 230;
// the add terms are not set here.
ColorTransform alphaTint(double alpha, double r = 1, double g = 1, double b = 1) {
    ColorTransform cx;
    cx.mulR = static_cast<int16_t>(std::lround(r * 256));
    cx.mulG = static_cast<int16_t>(std::lround(g * 256));
    cx.mulB = static_cast<int16_t>(std::lround(b * 256));
    cx.mulA = static_cast<int16_t>(std::lround(alpha * 256));
    return cx;
}

// At frame 0 the character is placed; later frames set move and name no character, so they alter
// the object already at that depth.
Placement at(uint16_t depth, uint16_t character, int frame, Matrix matrix) {
    Placement p;
    p.depth = depth;
    if (frame == 0) {
        p.character = character;
    } else {
        p.move = true;
    }
    p.matrix = matrix;
    return p;
}

Matrix placed(QPointF centre, double degrees = 0, double scale = 1) {
    return Matrix::rotation(degrees, scale, twips(centre.x()), twips(centre.y()));
}

// The vortex: arms turning one way, a smaller warm copy turning the other way, a pulsing core.
Tags vortexTimeline() {
    Tags t;
    ColorTransform warm = alphaTint(0.9, 1.0, 0.7, 0.4);
    warm.addR = 70;
    warm.addG = 20;
    for (int f = 0; f < SpriteFrames; ++f) {
        // The outer arms turn 2° a frame, while the warm inner copy at 0.55 scale turns back 4° a
        // frame from 60°; the core's scale swings 1 ± 0.12 over one 60-frame sine cycle.
        t.placeObject2(at(1, Id::Arms, f, Matrix::rotation(2.0 * f)));
        Placement inner = at(2, Id::Arms, f, Matrix::rotation(60 - 4.0 * f, 0.55));
        if (f == 0) inner.colorTransform = warm;
        t.placeObject2(inner);
        t.placeObject2(at(3, Id::Core, f, Matrix::rotation(0, 1 + 0.12 * std::sin(phase(f, SpriteFrames)))));
        t.showFrame();
    }
    return t.end();
}

void defineCharacters(Tags& t) {
    t.defineShape(Id::Background, backgroundShape(Width, Height), 2);
    const PalettePicture stars = starTile(StarTile);
    t.defineBitsLosslessPalette(Id::StarBitmap, stars.palette, stars.width, stars.height, stars.indices, 2);
    t.defineShape(Id::StarField, starFieldShape(Id::StarBitmap, StarTile, Width, Height), 2);
    t.defineShape(Id::Halo, haloShape(175), 4);
    t.defineShape(Id::Arms, vortexArmsShape(150, 3), 3);
    t.defineShape(Id::Core, vortexCoreShape(36), 3);
    t.defineSprite(Id::Vortex, vortexTimeline());
    // Without Qt's JPEG writer the picture goes in losslessly: the demo must build anywhere.
    const QImage picture = landscapePicture(PictureWidth, PictureHeight);
    if (const QByteArray jpeg = encodeJpeg(picture, 90); !jpeg.isEmpty()) {
        t.defineBitsJpeg2(Id::Picture, jpeg);
    } else {
        t.defineBitsLossless(Id::Picture, picture, 2);
    }
    t.defineShape(Id::Card, pictureCardShape(Id::Picture, PictureWidth, PictureHeight), 3);
    t.defineShape(Id::Shadow, cardShadowShape(PictureWidth, PictureHeight), 3);
    t.defineMorphShape(Id::Morph, starToCircleMorph(62));
    t.defineShape(Id::Title, titleShape(6.6, 6.5), 4);
    t.defineShape(Id::Band, maskBandShape(70, 90), 3);
}

void placeFrame(Tags& t, int f) {
    // s and c go once round the 120-frame loop, so every motion built from them ends where frame 0
    // began.
    const double s = std::sin(phase(f, Frames)), c = std::cos(phase(f, Frames));
    if (f == 0) t.placeObject2(at(Depth::Background, Id::Background, 0, {}));

    // The star field drifts one tile down and to the right per loop.
    const double drift = static_cast<double>(StarTile) * f / Frames;
    // At frame 60 the offset is 32 px across and 16 px down.
    Placement stars = at(Depth::StarField, Id::StarField, f, Matrix::translation(twips(drift), twips(drift / 2)));
    if (f == 0) stars.colorTransform = alphaTint(0.6);
    t.placeObject2(stars);

    // The halo's scale pulses ±6% twice per loop, and its alpha follows c between 0.6 and 1.0.
    Placement halo = at(Depth::Halo, Id::Halo, f, placed(VortexCentre, 0, 1 + 0.06 * std::sin(phase(f, Frames / 2))));
    halo.colorTransform = alphaTint(0.8 + 0.2 * c);
    t.placeObject2(halo);

    Placement vortex = at(Depth::Vortex, Id::Vortex, f, placed(VortexCentre));
    ColorTransform shimmer;
    // Red and blue offsets of up to ±35 swing a quarter loop apart, one from s and one from c.
    shimmer.addR = static_cast<int16_t>(std::lround(35 * s));
    shimmer.addB = static_cast<int16_t>(std::lround(35 * c));
    vortex.colorTransform = shimmer;
    t.placeObject2(vortex);

    // The card tilts up to 7° and bobs 7 px twice per loop; its shadow takes the same tilt, 7 px
    // right and 9 px down.
    const double tilt = 7 * s;
    const QPointF card = CardCentre + QPointF(0, 7 * std::sin(phase(f, Frames / 2)));
    t.placeObject2(at(Depth::Shadow, Id::Shadow, f, placed(card + QPointF(7, 9), tilt)));
    t.placeObject2(at(Depth::Card, Id::Card, f, placed(card, tilt)));

    // The morph turns 3° a frame, a full turn per loop; ratio is 0, the start shape, at frame 0
    // and 65535 at frame 60.
    Placement morph = at(Depth::Morph, Id::Morph, f, placed(MorphCentre, 3.0 * f));
    morph.ratio = static_cast<uint16_t>(std::lround(65535 * (1 - c) / 2));
    t.placeObject2(morph);

    // The title: a shadow, the white letters, and a gold copy that only the moving band shows.
    const double alpha = titleAlpha(f);
    // titleAlpha is 1 from frame 15 to frame 104, so frames 16 to 104 send no title updates; frame
    // 15 still writes the first full alpha because frame 14's was below 1.
    if (f == 0 || alpha < 1 || titleAlpha(f - 1) < 1) {
        Placement shadow = at(Depth::TitleShadow, Id::Title, f, placed(TitleCentre + QPointF(3, 4)));
        shadow.colorTransform = alphaTint(alpha * 0.5, 0, 0, 0.2);
        t.placeObject2(shadow);
        Placement title = at(Depth::Title, Id::Title, f, placed(TitleCentre));
        title.colorTransform = alphaTint(alpha);
        t.placeObject2(title);
        Placement gold = at(Depth::TitleGold, Id::Title, f, placed(TitleCentre));
        gold.colorTransform = alphaTint(alpha, 1.0, 0.78, 0.25);
        t.placeObject2(gold);
    }
    // The band sits at x = −80 until frame 25, eases to x = 720 by frame 80 and stays there,
    // beyond either side of the 640 px stage.
    const double sweep = smoothStep((f - 25) / 55.0);
    Placement band = at(Depth::Band, Id::Band, f, placed({-80 + sweep * (Width + 160), TitleCentre.y()}));
    // Set once at frame 0: the band masks the depths above it up to TitleGold, which holds only
    // the gold copy.
    if (f == 0) band.clipDepth = Depth::TitleGold;
    t.placeObject2(band);
}

}  // namespace

// All characters are defined before the first frame's placements; frame 0 carries the label
// "start", and the stage is given in twips for 640 × 480 px.
QByteArray demoMovie() {
    Tags t;
    t.fileAttributes(0);
    t.setBackgroundColor({8, 12, 38});
    defineCharacters(t);
    for (int f = 0; f < Frames; ++f) {
        if (f == 0) t.frameLabel(QStringLiteral("start"));
        placeFrame(t, f);
        t.showFrame();
    }
    t.end();
    MovieHeader header;
    header.version = 10;
    header.stage = {0, twips(Width), 0, twips(Height)};
    header.frameRate = 30;
    header.compression = Compression::Zlib;
    return writeSwf(header, t);
}

}  // namespace rv::demo
