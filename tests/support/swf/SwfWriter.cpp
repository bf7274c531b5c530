// Tag framing, control and placement tags, and the file header.
#include "SwfWriter.h"

#include "BitWriter.h"
#include "Compression.h"
#include "SwfRecords.h"

#include <cmath>

namespace rv::swfwriter {
namespace {

constexpr uint32_t ShortLengthLimit = 0x3F;  // a short header's length field; 0x3F means "long"

QByteArray tagHeader(uint16_t code, uint32_t length, bool longHeader) {
    BitWriter out;
    if (!longHeader && length < ShortLengthLimit) {
        out.writeU16(static_cast<uint16_t>((code << 6) | length));
    } else {
        out.writeU16(static_cast<uint16_t>((code << 6) | ShortLengthLimit));
        out.writeU32(length);
    }
    return out.bytes();
}

}  // namespace

Tags& Tags::tag(uint16_t code, const QByteArray& body, bool longHeader) {
    return tagWithLength(code, static_cast<uint32_t>(body.size()), body, longHeader);
}

Tags& Tags::tagWithLength(uint16_t code, uint32_t declaredLength, const QByteArray& body, bool longHeader) {
    bytes_.append(tagHeader(code, declaredLength, longHeader));
    bytes_.append(body);
    if (code == TagCode::ShowFrame) ++showFrames_;
    return *this;
}

Tags& Tags::rawBytes(const QByteArray& bytes) {
    bytes_.append(bytes);
    return *this;
}

Tags& Tags::setBackgroundColor(Rgba color) {
    BitWriter out;
    writeRgb(out, color);
    return tag(TagCode::SetBackgroundColor, out.bytes());
}

Tags& Tags::fileAttributes(uint32_t flags) {
    BitWriter out;
    out.writeU32(flags);
    return tag(TagCode::FileAttributes, out.bytes());
}

Tags& Tags::frameLabel(const QString& name, bool namedAnchor) {
    BitWriter out;
    out.writeString(name);
    if (namedAnchor) out.writeU8(1);
    return tag(TagCode::FrameLabel, out.bytes());
}

Tags& Tags::placeObject(uint16_t character, uint16_t depth, const Matrix& matrix,
                        std::optional<ColorTransform> colorTransform) {
    BitWriter out;
    out.writeU16(character);
    out.writeU16(depth);
    writeMatrix(out, matrix);
    if (colorTransform) writeColorTransform(out, *colorTransform, false);
    return tag(TagCode::PlaceObject, out.bytes());
}

Tags& Tags::place(const Placement& p, int version) {
    BitWriter out;
    out.writeUB(1, !p.clipActions.empty());
    out.writeUB(1, p.clipDepth.has_value());
    out.writeUB(1, p.name.has_value());
    out.writeUB(1, p.ratio.has_value());
    out.writeUB(1, p.colorTransform.has_value());
    out.writeUB(1, p.matrix.has_value());
    out.writeUB(1, p.character.has_value());
    out.writeUB(1, p.move);
    if (version >= 3) {
        out.writeUB(1, 0);  // reserved
        out.writeUB(1, p.opaqueBackground.has_value());
        out.writeUB(1, p.visible.has_value());
        out.writeUB(1, 0);  // has image
        out.writeUB(1, p.className.has_value());
        out.writeUB(1, p.cacheAsBitmap.has_value());
        out.writeUB(1, p.blendMode.has_value());
        out.writeUB(1, p.filters.has_value());
    }
    out.writeU16(p.depth);
    if (version >= 3 && p.className) out.writeString(*p.className);
    if (p.character) out.writeU16(*p.character);
    if (p.matrix) writeMatrix(out, *p.matrix);
    if (p.colorTransform) writeColorTransform(out, *p.colorTransform, true);
    if (p.ratio) out.writeU16(*p.ratio);
    if (p.name) out.writeString(*p.name);
    if (p.clipDepth) out.writeU16(*p.clipDepth);
    if (version >= 3) {
        if (p.filters) out.writeBytes(*p.filters);
        if (p.blendMode) out.writeU8(*p.blendMode);
        if (p.cacheAsBitmap) out.writeU8(*p.cacheAsBitmap);
        if (p.visible) out.writeU8(*p.visible);
        if (p.opaqueBackground) writeRgba(out, *p.opaqueBackground);
    }
    if (!p.clipActions.empty()) {
        uint32_t all = 0;
        for (const ClipEventHandler& handler : p.clipActions) all |= handler.events;
        out.writeU16(0);
        out.writeU32(all);
        for (const ClipEventHandler& handler : p.clipActions) {
            const QByteArray body = handler.actions.bytes();
            const bool keyPress = handler.events & (1u << 17);
            out.writeU32(handler.events);
            out.writeU32(static_cast<uint32_t>(body.size() + (keyPress ? 1 : 0)));
            if (keyPress) out.writeU8(handler.keyCode);
            out.writeBytes(body);
        }
        out.writeU32(0);
    }
    return tag(version >= 3 ? TagCode::PlaceObject3 : TagCode::PlaceObject2, out.bytes());
}

Tags& Tags::removeObject(uint16_t character, uint16_t depth) {
    BitWriter out;
    out.writeU16(character);
    out.writeU16(depth);
    return tag(TagCode::RemoveObject, out.bytes());
}

Tags& Tags::removeObject2(uint16_t depth) {
    BitWriter out;
    out.writeU16(depth);
    return tag(TagCode::RemoveObject2, out.bytes());
}

Tags& Tags::defineScalingGrid(uint16_t character, const Rect& centre) {
    BitWriter out;
    out.writeU16(character);
    writeRect(out, centre);
    return tag(TagCode::DefineScalingGrid, out.bytes());
}

QByteArray writeSwf(const MovieHeader& header, const Tags& tags) {
    BitWriter body;
    writeRect(body, header.stage);
    body.writeU16(static_cast<uint16_t>(std::lround(header.frameRate * 256)));  // 8.8 fixed
    body.writeU16(header.frameCount.value_or(tags.showFrameCount()));
    body.writeBytes(tags.bytes());
    const QByteArray uncompressed = body.bytes();

    BitWriter file;
    const char* signature = header.compression == Compression::Zlib   ? "CWS"
                            : header.compression == Compression::Lzma ? "ZWS"
                                                                      : "FWS";
    file.writeBytes(QByteArray(signature, 3));
    file.writeU8(header.version);
    file.writeU32(header.fileLength.value_or(static_cast<uint32_t>(8 + uncompressed.size())));  // once uncompressed
    switch (header.compression) {
        case Compression::None: file.writeBytes(uncompressed); break;
        case Compression::Zlib: file.writeBytes(zlibCompress(uncompressed)); break;
        case Compression::Lzma: {
            // ZWS: the stream's length, the 5 property bytes, then the raw LZMA1 stream.
            const LzmaData lzma = lzmaCompress(uncompressed);
            file.writeU32(static_cast<uint32_t>(lzma.stream.size()));
            file.writeBytes(lzma.properties);
            file.writeBytes(lzma.stream);
            break;
        }
    }
    return file.bytes();
}

}  // namespace rv::swfwriter
