// Reads the tag stream of a movie (and of its sprites) into a Movie.
#include "swf/format/BitmapParser.h"
#include "swf/format/ButtonParser.h"
#include "swf/format/ControlTagParser.h"
#include "swf/format/FontParser.h"
#include "swf/format/Records.h"
#include "swf/format/ScalingGridParser.h"
#include "swf/format/ShapeParser.h"
#include "swf/format/SoundParser.h"
#include "swf/format/TagCodes.h"
#include "swf/format/TagHeader.h"
#include "swf/format/TextParser.h"
#include "swf/format/VideoParser.h"
#include "swf/io/Try.h"
#include "swf/movie/Container.h"
#include "swf/movie/FontTags.h"
#include "swf/movie/Movie.h"

#include <utility>

namespace swf {
namespace {

// Sprites defined inside sprites are not part of the format, but a file may try; deeper
// nesting than this is skipped so that parsing stays shallow.
constexpr int kMaxSpriteNesting = 16;

class Loader {
public:
    Loader(Movie& movie, std::shared_ptr<const std::vector<std::uint8_t>> body)
        : movie_(movie), movieBytes_(std::move(body)) {}

    // Reads tags into `timeline` until End or the end of the data. Definitions are read at once;
    // each frame keeps the bytes of its tags for its control tags to be decoded when it is first
    // shown. A definition whose body is broken is skipped; a tag that claims more bytes than
    // there are ends the stream.
    void readTimeline(ByteReader& reader, Timeline& timeline, int nesting) {
        const auto all = reader.bytes();
        std::size_t frameStart = reader.position();
        bool controls = false;
        bool streamSound = false;
        Frame frame;
        const auto frameUpTo = [&](std::size_t end) {
            frame.tags = FrameTags::encoded(movieBytes_.keep(all.subspan(frameStart, end - frameStart)), version(),
                                            streamSound);
            return std::exchange(frame, {});
        };
        bool ended = false;
        while (!reader.atEnd()) {
            const std::size_t tagStart = reader.position();
            auto header = readTagHeader(reader);
            if (!header) {
                problem(header.error());
                break;
            }
            if (header->length > reader.remaining()) {
                problem(Error{QStringLiteral("tag is longer than the data left"), header->code,
                              reader.absoluteOffset() - (reader.position() - tagStart)});
                reader.unread(reader.position() - tagStart);
                break;
            }
            ByteReader body(reader.take(header->length).value(), reader.absoluteOffset() - header->length,
                            header->code);
            if (header->code == tag::End) {
                reader.unread(reader.position() - tagStart);
                ended = true;
                break;
            }
            if (header->code == tag::ShowFrame) {
                timeline.frames.push_back(frameUpTo(tagStart));
                frameStart = reader.position();
                controls = streamSound = false;
                continue;
            }
            controls = controls || isControlTag(header->code);
            streamSound = streamSound || isStreamSoundTag(header->code);
            if (auto ok = readTag(header->code, body, frame, nesting); !ok) problem(ok.error());
        }
        Frame last = frameUpTo(reader.position());
        // Tags after the last ShowFrame make a frame of their own when one of them does something.
        const bool partFrame = (controls && !last.tags.empty()) || last.label.has_value();
        timeline.complete = ended && !partFrame;
        if (partFrame || timeline.frames.empty()) timeline.frames.push_back(std::move(last));
    }

private:
    int version() const { return movie_.header.version; }

    void problem(Error error) { movie_.problems.push_back(std::move(error)); }

    template <typename T>
    Result<void> define(std::uint16_t id, Result<T> parsed) {
        if (!parsed) return std::unexpected(parsed.error());
        // The first definition of an id stands; later ones are ignored.
        movie_.dictionary.try_emplace(id, std::move(*parsed));
        return {};
    }

    static std::uint16_t peekId(const ByteReader& body) {
        const auto bytes = body.bytes();
        return bytes.size() >= 2 ? static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8)) : 0;
    }

    Result<void> readTag(int code, ByteReader& body, Frame& frame, int nesting) {
        const std::uint16_t id = peekId(body);
        switch (code) {
            case tag::DefineShape: return define(id, parseDefineShape(body, 1, movieBytes_));
            case tag::DefineShape2: return define(id, parseDefineShape(body, 2, movieBytes_));
            case tag::DefineShape3: return define(id, parseDefineShape(body, 3, movieBytes_));
            case tag::DefineShape4: return define(id, parseDefineShape(body, 4, movieBytes_));
            case tag::DefineMorphShape: return define(id, parseDefineMorphShape(body, 1));
            case tag::DefineMorphShape2: return define(id, parseDefineMorphShape(body, 2));
            case tag::DefineBits: return define(id, parseDefineBits(body, jpegTables_));
            case tag::DefineBitsJpeg2: return define(id, parseDefineBitsJpeg(body, 2, movieBytes_));
            case tag::DefineBitsJpeg3: return define(id, parseDefineBitsJpeg(body, 3, movieBytes_));
            case tag::DefineBitsJpeg4: return define(id, parseDefineBitsJpeg(body, 4, movieBytes_));
            case tag::DefineBitsLossless: return define(id, parseDefineBitsLossless(body, 1, movieBytes_));
            case tag::DefineBitsLossless2: return define(id, parseDefineBitsLossless(body, 2, movieBytes_));
            case tag::DefineSprite: return define(id, readSprite(body, nesting));
            case tag::DefineSound: return define(id, parseDefineSound(body));
            case tag::DefineFont: return define(id, parseDefineFont(body, movieBytes_));
            case tag::DefineFont2: return define(id, parseDefineFont2(body, 2, version(), movieBytes_));
            case tag::DefineFont3: return define(id, parseDefineFont2(body, 3, version(), movieBytes_));
            case tag::DefineFontInfo: return readFontInfo(movie_, body, 1);
            case tag::DefineFontInfo2: return readFontInfo(movie_, body, 2);
            case tag::DefineFontName: return readFontName(movie_, body);
            case tag::DefineFontAlignZones: return readFontAlignZones(movie_, body);
            case tag::CsmTextSettings: return readTextRenderSettings(movie_, body);
            case tag::DefineText: return define(id, parseDefineText(body, 1));
            case tag::DefineText2: return define(id, parseDefineText(body, 2));
            case tag::DefineEditText: return define(id, parseDefineEditText(body, version()));
            case tag::DefineButton: return define(id, parseDefineButton(body, 1, version()));
            case tag::DefineButton2: return define(id, parseDefineButton(body, 2, version()));
            case tag::DefineButtonCxform: return readButtonCxform(body);
            case tag::DefineButtonSound: return readButtonSound(body);
            case tag::DefineVideoStream: return define(id, parseDefineVideoStream(body));
            case tag::VideoFrame: return readVideoFrame(body);
            case tag::JpegTables: {
                const auto bytes = body.rest();
                if (!bytes.empty())
                    jpegTables_ = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
                return {};
            }
            case tag::ExportAssets: {
                SWF_TRY(exports, parseExportAssets(body, version()));
                for (auto& [exportedId, name] : exports.assets) movie_.exports.try_emplace(std::move(name), exportedId);
                return {};
            }
            case tag::SetBackgroundColor: {  // also a control tag of its frame
                SWF_TRY(color, parseSetBackgroundColor(body));
                if (!movie_.backgroundColor) movie_.backgroundColor = color.color;
                return {};
            }
            case tag::FrameLabel: {
                SWF_TRY(label, parseFrameLabel(body, version()));
                if (!frame.label) frame.label = std::move(label);
                return {};
            }
            case tag::DefineScalingGrid: {
                SWF_TRY(grid, parseDefineScalingGrid(body));
                movie_.scalingGrids.try_emplace(grid.characterId, grid.centre);
                return {};
            }
            case tag::FileAttributes: {
                SWF_TRY(flags, body.u32());
                movie_.fileAttributes = flags;
                return {};
            }
            default: return {};  // unknown or not yet handled: skipped by its length
        }
    }

    // The colour transform of a DefineButton applies to every record it shows.
    Result<void> readButtonCxform(ByteReader& body) {
        SWF_TRY(cxform, parseDefineButtonCxform(body));
        if (auto* button = buttonOf(cxform.buttonId))
            for (ButtonRecord& record : button->records) record.colorTransform = cxform.colorTransform;
        return {};
    }

    Result<void> readButtonSound(ByteReader& body) {
        SWF_TRY(sounds, parseDefineButtonSound(body));
        if (auto* button = buttonOf(sounds.buttonId); button && !button->sounds) button->sounds = std::move(sounds);
        return {};
    }

    // A stream's pictures are gathered by frame number; the first of each number stands.
    Result<void> readVideoFrame(ByteReader& body) {
        SWF_TRY(frame, parseVideoFrame(body, movieBytes_));
        const auto it = movie_.dictionary.find(frame.streamId);
        if (auto* stream = it == movie_.dictionary.end() ? nullptr : std::get_if<VideoStream>(&it->second))
            stream->frames.try_emplace(frame.frameNumber, std::move(frame.data));
        return {};
    }

    Button* buttonOf(std::uint16_t id) {
        const auto it = movie_.dictionary.find(id);
        return it == movie_.dictionary.end() ? nullptr : std::get_if<Button>(&it->second);
    }

    Result<Sprite> readSprite(ByteReader& body, int nesting) {
        if (nesting >= kMaxSpriteNesting)
            return std::unexpected(body.error(QStringLiteral("sprites nested too deeply")));
        SWF_TRY(id, body.u16());
        SWF_TRY(declaredFrames, body.u16());
        (void)declaredFrames;  // the frames present count, not the declaration
        Sprite sprite;
        sprite.id = id;
        sprite.timeline.byteSize = static_cast<std::uint32_t>(body.remaining());
        readTimeline(body, sprite.timeline, nesting + 1);
        return sprite;
    }

    Movie& movie_;
    SharedBytes jpegTables_;
    MovieBytes movieBytes_;
};

}  // namespace

std::expected<std::shared_ptr<const Movie>, Error> loadMovie(std::span<const std::uint8_t> bytes) {
    auto container = openContainer(bytes);
    if (!container) return std::unexpected(container.error());
    auto movie = std::make_shared<Movie>();
    movie->header = container->header;
    if (container->problem) movie->problems.push_back(*container->problem);

    // The movie's shapes, glyphs and pictures keep pointing into its bytes.
    const auto body = std::make_shared<const std::vector<std::uint8_t>>(std::move(container->body));
    ByteReader reader(*body, 8);
    auto stage = readRect(reader);
    auto rate = stage ? reader.u16() : Result<std::uint16_t>(std::unexpected(stage.error()));
    auto count = rate ? reader.u16() : Result<std::uint16_t>(std::unexpected(rate.error()));
    if (!count) return std::unexpected(count.error());
    movie->header.stage = *stage;
    movie->header.frameRate = *rate / 256.0;
    movie->header.frameCount = *count;

    Loader(*movie, body).readTimeline(reader, movie->timeline, 0);
    return std::shared_ptr<const Movie>(std::move(movie));
}

}  // namespace swf
