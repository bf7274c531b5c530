#include "swf/format/ShapeParser.h"

#include "swf/format/Records.h"
#include "swf/format/StyleParser.h"
#include "swf/io/BitReader.h"
#include "swf/io/Try.h"

namespace swf {
namespace {

// Positions wrap instead of overflowing: absurd deltas give absurd but defined coordinates.
std::int32_t advance(std::int32_t from, std::int32_t delta) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(from) + static_cast<std::uint32_t>(delta));
}

class RecordReader {
public:
    RecordReader(ByteReader& reader, int shapeVersion, bool allowNewStyles)
        : reader_(reader), version_(shapeVersion), allowNewStyles_(allowNewStyles) {}

    // Reads one record and hands it to `visit`; false at the end record.
    Result<bool> next(const RecordVisitor& visit, BitReader& bits) {
        SWF_TRY(isEdge, bits.flag());
        if (isEdge) return readEdge(visit, bits);
        SWF_TRY(flags, bits.ub(5));
        if (flags == 0) return false;
        StyleChange change;
        if (flags & 0x01) {
            SWF_TRY(n, bits.ub(5));
            SWF_TRY(mx, bits.sb(static_cast<int>(n)));
            SWF_TRY(my, bits.sb(static_cast<int>(n)));
            x_ = mx;
            y_ = my;
            change.moveX = mx;
            change.moveY = my;
        }
        if (flags & 0x02) {
            SWF_TRY(v, bits.ub(fillBits_));
            change.fill0 = v;
        }
        if (flags & 0x04) {
            SWF_TRY(v, bits.ub(fillBits_));
            change.fill1 = v;
        }
        if (flags & 0x08) {
            SWF_TRY(v, bits.ub(lineBits_));
            change.line = v;
        }
        if (flags & 0x10) {
            if (!allowNewStyles_) return std::unexpected(reader_.error(QStringLiteral("new styles in a morph shape")));
            bits.align();
            SWF_TRY(fills, readFillStyles(reader_, version_));
            SWF_TRY(lines, readLineStyles(reader_, version_));
            change.newStyles = StyleChange::NewStyles{std::move(fills), std::move(lines)};
            SWF_CHECK(readBitCounts(bits));
        }
        visit(change);
        return true;
    }

    Result<void> readBitCounts(BitReader& bits) {
        SWF_TRY(fill, bits.ub(4));
        SWF_TRY(line, bits.ub(4));
        fillBits_ = static_cast<int>(fill);
        lineBits_ = static_cast<int>(line);
        return {};
    }

private:
    Result<bool> readEdge(const RecordVisitor& visit, BitReader& bits) {
        SWF_TRY(straight, bits.flag());
        SWF_TRY(n, bits.ub(4));
        const int nbits = static_cast<int>(n) + 2;
        if (straight) {
            SWF_TRY(general, bits.flag());
            std::int32_t dx = 0, dy = 0;
            if (general) {
                SWF_TRY(gx, bits.sb(nbits));
                SWF_TRY(gy, bits.sb(nbits));
                dx = gx;
                dy = gy;
            } else {
                SWF_TRY(vertical, bits.flag());
                SWF_TRY(d, bits.sb(nbits));
                (vertical ? dy : dx) = d;
            }
            x_ = advance(x_, dx);
            y_ = advance(y_, dy);
            visit(StraightEdge{x_, y_});
            return true;
        }
        SWF_TRY(cdx, bits.sb(nbits));
        SWF_TRY(cdy, bits.sb(nbits));
        SWF_TRY(adx, bits.sb(nbits));
        SWF_TRY(ady, bits.sb(nbits));
        const std::int32_t cx = advance(x_, cdx), cy = advance(y_, cdy);
        x_ = advance(cx, adx);
        y_ = advance(cy, ady);
        visit(CurvedEdge{cx, cy, x_, y_});
        return true;
    }

    ByteReader& reader_;
    int version_;
    bool allowNewStyles_;
    int fillBits_ = 0;
    int lineBits_ = 0;
    std::int32_t x_ = 0;
    std::int32_t y_ = 0;
};

}  // namespace

Result<void> readShapeRecords(ByteReader& reader, int shapeVersion, bool allowNewStyles,
                              const RecordVisitor& visit) {
    RecordReader records(reader, shapeVersion, allowNewStyles);
    BitReader bits(reader);
    SWF_CHECK(records.readBitCounts(bits));
    while (true) {
        auto more = records.next(visit, bits);
        if (!more || !*more) break;
    }
    return {};
}

Result<ShapeRecords> readShapeRecords(ByteReader& reader, int shapeVersion, bool allowNewStyles) {
    ShapeRecords out;
    SWF_CHECK(readShapeRecords(reader, shapeVersion, allowNewStyles,
                               [&out](const ShapeRecord& record) { out.push_back(record); }));
    return out;
}

void decodeShape(const SharedSpan& encoded, int version, const StylesVisitor& styles, const RecordVisitor& visit) {
    ByteReader reader(encoded.bytes());
    auto fills = readFillStyles(reader, version);
    if (!fills) return;
    auto lines = readLineStyles(reader, version);
    if (!lines) return;
    styles(*fills, *lines);
    (void)readShapeRecords(reader, version, true, visit);
}

ShapeContent shapeContent(const Shape& shape) {
    if (shape.encoded.empty()) return {shape.fills, shape.lines, shape.records};
    ShapeContent out;
    decodeShape(
        shape.encoded, shape.version,
        [&out](const FillStyles& fills, const LineStyles& lines) {
            out.fills = fills;
            out.lines = lines;
        },
        [&out](const ShapeRecord& record) { out.records.push_back(record); });
    return out;
}

Result<Shape> parseDefineShape(ByteReader& reader, int version, const MovieBytes& movie) {
    Shape shape;
    shape.version = version;
    SWF_TRY(id, reader.u16());
    SWF_TRY(bounds, readRect(reader));
    shape.id = id;
    shape.bounds = shape.edgeBounds = bounds;
    if (version >= 4) {
        SWF_TRY(edgeBounds, readRect(reader));
        SWF_TRY(flags, reader.u8());
        shape.edgeBounds = edgeBounds;
        shape.usesFillWindingRule = flags & 0x04;
        shape.usesNonScalingStrokes = flags & 0x02;
        shape.usesScalingStrokes = flags & 0x01;
    }
    if (reader.atEnd()) return std::unexpected(reader.error(QStringLiteral("shape without styles")));
    shape.encoded = movie.keep(reader.rest());
    return shape;
}

Result<MorphShape> parseDefineMorphShape(ByteReader& reader, int version) {
    MorphShape morph;
    morph.version = version;
    SWF_TRY(id, reader.u16());
    SWF_TRY(startBounds, readRect(reader));
    SWF_TRY(endBounds, readRect(reader));
    morph.id = id;
    morph.startBounds = morph.startEdgeBounds = startBounds;
    morph.endBounds = morph.endEdgeBounds = endBounds;
    if (version >= 2) {
        SWF_TRY(startEdgeBounds, readRect(reader));
        SWF_TRY(endEdgeBounds, readRect(reader));
        SWF_TRY(flags, reader.u8());
        morph.startEdgeBounds = startEdgeBounds;
        morph.endEdgeBounds = endEdgeBounds;
        morph.usesNonScalingStrokes = flags & 0x02;
        morph.usesScalingStrokes = flags & 0x01;
    }
    SWF_TRY(offset, reader.u32());
    const std::size_t endEdgesAt = reader.position() + offset;
    SWF_TRY(styles, readMorphStyles(reader, version));
    SWF_TRY(startRecords, readShapeRecords(reader, 3, false));
    // The offset says where the end edges begin; trust it when it points inside the tag.
    if (offset != 0 && endEdgesAt >= reader.position() && endEdgesAt < reader.position() + reader.remaining())
        SWF_CHECK(reader.skip(endEdgesAt - reader.position()));
    SWF_TRY(endRecords, readShapeRecords(reader, 3, false));
    morph.startFills = std::move(styles.startFills);
    morph.endFills = std::move(styles.endFills);
    morph.startLines = std::move(styles.startLines);
    morph.endLines = std::move(styles.endLines);
    morph.startRecords = std::move(startRecords);
    morph.endRecords = std::move(endRecords);
    return morph;
}

}  // namespace swf
