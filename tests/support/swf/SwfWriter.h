// Builds SWF movies in code: a tag stream with one method per tag, and the file around it.
// Nothing is added behind the caller's back (no End tag, no FileAttributes), so tests can
// write exactly the broken movie they need.
#pragma once

#include "Actions.h"
#include "ButtonTypes.h"
#include "Shape.h"
#include "SoundTypes.h"
#include "SwfTypes.h"
#include "TextTypes.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

#include "swf/format/TagCodes.h"

namespace rv::swfwriter {

// Tag codes are the engine's own, so writer and reader cannot disagree on them.
namespace TagCode = ::swf::tag;

// An onClipEvent / on(...) handler: ClipEvent bits as the engine numbers them.
struct ClipEventHandler {
    uint32_t events = 0;
    uint8_t keyCode = 0;  // for the key-press event (bit 17)
    Actions actions;
};

// What PlaceObject2 and PlaceObject3 can say; unset fields are left out of the tag.
struct Placement {
    uint16_t depth = 1;
    std::optional<uint16_t> character;
    bool move = false;
    std::optional<Matrix> matrix;
    std::optional<ColorTransform> colorTransform;
    std::optional<uint16_t> ratio;
    std::optional<QString> name;
    std::optional<uint16_t> clipDepth;
    // PlaceObject3 only.
    std::optional<QString> className;
    std::optional<QByteArray> filters;  // a FILTERLIST, written as given
    std::optional<uint8_t> blendMode;
    std::optional<uint8_t> cacheAsBitmap;
    std::optional<uint8_t> visible;
    std::optional<Rgba> opaqueBackground;
    // PlaceObject2 and 3: the placed clip's handlers, written with the 32-bit event flags of SWF 6+.
    std::vector<ClipEventHandler> clipActions;
};

struct LosslessFormat {
    enum : uint8_t { ColorMapped = 3, Rgb15 = 4, Direct32 = 5 };
    uint8_t format = Direct32;
    uint16_t width = 0, height = 0;
    uint8_t colorTableSize = 0;  // colours - 1, written for ColorMapped only
};

class Tags {
public:
    // Any tag. Bodies shorter than 63 bytes get the 2-byte header unless `longHeader`.
    Tags& tag(uint16_t code, const QByteArray& body, bool longHeader = false);
    // A header that declares `declaredLength` whatever the body's real size: lying lengths.
    Tags& tagWithLength(uint16_t code, uint32_t declaredLength, const QByteArray& body, bool longHeader = true);
    // Bytes appended as they are: truncated tags, garbage.
    Tags& rawBytes(const QByteArray& bytes);

    Tags& end() { return tag(TagCode::End, {}); }
    Tags& showFrame() { return tag(TagCode::ShowFrame, {}); }
    Tags& setBackgroundColor(Rgba color);
    Tags& fileAttributes(uint32_t flags = 0);
    Tags& frameLabel(const QString& name, bool namedAnchor = false);
    Tags& doAction(const Actions& actions) { return tag(TagCode::DoAction, actions.bytes()); }

    // `version` 1..4 chooses DefineShape..DefineShape4; bounds come from the outline.
    Tags& defineShape(uint16_t id, const Shape& shape, int version = 1);
    Tags& defineMorphShape(uint16_t id, const MorphShape& morph, int version = 1);

    // Any lossless bitmap, the pixel data given as it is stored (zlib-compressed): for bitmaps
    // whose data and declared size disagree.
    Tags& defineBitsLossless(uint16_t id, const LosslessFormat& format, const QByteArray& zlibData, int version = 2);
    Tags& defineBitsLossless(uint16_t id, const QImage& image, int version = 2);
    Tags& defineBitsLosslessPalette(uint16_t id, const std::vector<Rgba>& palette, int width, int height,
                                    const QByteArray& indices, int version = 2);
    Tags& defineBitsJpeg2(uint16_t id, const QByteArray& jpeg);
    Tags& defineBitsJpeg3(uint16_t id, const QByteArray& jpeg, const QByteArray& zlibAlpha);
    Tags& defineBitsJpeg3(uint16_t id, const QImage& image, int quality = 90);
    Tags& defineBitsJpeg4(uint16_t id, const QByteArray& jpeg, const QByteArray& zlibAlpha, double deblock = 0);
    Tags& jpegTables(const QByteArray& tables) { return tag(TagCode::JpegTables, tables, true); }
    Tags& defineBits(uint16_t id, const QByteArray& jpegWithoutTables);

    // A sprite whose timeline is `timeline` (its End tag included); the frame count is the
    // timeline's ShowFrame count unless given.
    Tags& defineSprite(uint16_t id, const Tags& timeline, std::optional<uint16_t> frameCount = {});

    // DefineSound; `mp3SeekSamples` is written before the data when the codec is MP3.
    Tags& defineSound(uint16_t id, const SoundFormat& format, uint32_t sampleCount, const QByteArray& data,
                      int16_t mp3SeekSamples = 0);
    Tags& startSound(uint16_t soundId, const SoundStart& start = {});
    Tags& startSound2(const QString& className, const SoundStart& start = {});
    // `version` 1 or 2 (SoundStreamHead, SoundStreamHead2).
    Tags& soundStreamHead(const StreamHead& head, int version = 2);
    // Stream blocks always take the long tag header, as the format asks.
    Tags& soundStreamBlock(const QByteArray& data);
    Tags& mp3StreamBlock(uint16_t sampleCount, int16_t seekSamples, const QByteArray& frames);
    // Sound ids (0 for none) and their starts for the four state changes, in the tag's order.
    Tags& defineButtonSound(uint16_t buttonId, const std::vector<std::pair<uint16_t, SoundStart>>& sounds);
    Tags& exportAssets(const std::vector<std::pair<uint16_t, QString>>& assets);
    // Buttons (ButtonTags.cpp). DefineButton runs its actions when released over.
    Tags& defineButton(uint16_t id, const std::vector<ButtonRecord>& records, const Actions& actions);
    Tags& defineButton2(uint16_t id, const ButtonDefinition& button);
    Tags& defineButtonCxform(uint16_t id, const ColorTransform& colorTransform);
    // Fonts and texts (TextTags.cpp). DefineFont holds outlines only; its names and codes
    // come in DefineFontInfo (`version` 1 or 2). `version` 2 or 3 chooses DefineFont2/3.
    Tags& defineFont(uint16_t id, const std::vector<Shape>& glyphs);
    Tags& defineFontInfo(uint16_t fontId, const FontDefinition& font, int version = 1);
    Tags& defineFont2(uint16_t id, const FontDefinition& font, int version = 2);
    Tags& defineFontName(uint16_t fontId, const QString& name, const QString& copyright);
    Tags& defineFontAlignZones(uint16_t fontId, uint8_t hint, const std::vector<GlyphAlignZones>& glyphs);
    Tags& csmTextSettings(uint16_t textId, uint8_t renderer, uint8_t gridFit, float thickness, float sharpness);
    // `version` 1 or 2 chooses DefineText (RGB) or DefineText2 (RGBA).
    Tags& defineText(uint16_t id, const Rect& bounds, const Matrix& matrix, const std::vector<TextRun>& runs,
                     int version = 1);
    Tags& defineEditText(uint16_t id, const EditTextDefinition& field);

    Tags& placeObject(uint16_t character, uint16_t depth, const Matrix& matrix,
                      std::optional<ColorTransform> colorTransform = {});
    Tags& placeObject2(const Placement& p) { return place(p, 2); }
    Tags& placeObject3(const Placement& p) { return place(p, 3); }
    Tags& removeObject(uint16_t character, uint16_t depth);
    Tags& removeObject2(uint16_t depth);
    Tags& defineScalingGrid(uint16_t character, const Rect& centre);

    uint16_t showFrameCount() const { return showFrames_; }
    const QByteArray& bytes() const { return bytes_; }

private:
    Tags& place(const Placement& p, int version);
    QByteArray bytes_;
    uint16_t showFrames_ = 0;
};

enum class Compression { None, Zlib, Lzma };

struct MovieHeader {
    uint8_t version = 10;
    Rect stage{0, 640 * 20, 0, 480 * 20};
    double frameRate = 30;
    std::optional<uint16_t> frameCount;  // the tags' ShowFrame count unless given
    Compression compression = Compression::None;
    std::optional<uint32_t> fileLength;  // the header's length field; the true length unless given
};

// The whole file: FWS, CWS (zlib) or ZWS (LZMA) header, then the tags.
QByteArray writeSwf(const MovieHeader& header, const Tags& tags);

}  // namespace rv::swfwriter
