#include "swf/format/Records.h"

#include "swf/io/BitReader.h"
#include "swf/io/Try.h"

namespace swf {

Result<Rect> readRect(ByteReader& reader) {
    BitReader bits(reader);
    SWF_TRY(n, bits.ub(5));
    const int nbits = static_cast<int>(n);
    SWF_TRY(xMin, bits.sb(nbits));
    SWF_TRY(xMax, bits.sb(nbits));
    SWF_TRY(yMin, bits.sb(nbits));
    SWF_TRY(yMax, bits.sb(nbits));
    return Rect{xMin, xMax, yMin, yMax};
}

Result<Matrix> readMatrix(ByteReader& reader) {
    BitReader bits(reader);
    Matrix m;
    SWF_TRY(hasScale, bits.flag());
    if (hasScale) {
        SWF_TRY(n, bits.ub(5));
        SWF_TRY(sx, bits.fb(static_cast<int>(n)));
        SWF_TRY(sy, bits.fb(static_cast<int>(n)));
        m.a = sx;
        m.d = sy;
    }
    SWF_TRY(hasRotate, bits.flag());
    if (hasRotate) {
        SWF_TRY(n, bits.ub(5));
        SWF_TRY(r0, bits.fb(static_cast<int>(n)));
        SWF_TRY(r1, bits.fb(static_cast<int>(n)));
        m.b = r0;
        m.c = r1;
    }
    SWF_TRY(n, bits.ub(5));
    SWF_TRY(tx, bits.sb(static_cast<int>(n)));
    SWF_TRY(ty, bits.sb(static_cast<int>(n)));
    m.tx = tx;
    m.ty = ty;
    return m;
}

Result<ColorTransform> readColorTransform(ByteReader& reader, bool withAlpha) {
    BitReader bits(reader);
    ColorTransform cx;
    SWF_TRY(hasAdd, bits.flag());
    SWF_TRY(hasMult, bits.flag());
    SWF_TRY(n, bits.ub(4));
    const int nbits = static_cast<int>(n);
    auto field = [&](std::int16_t& target) -> Result<void> {
        SWF_TRY(v, bits.sb(nbits));
        target = static_cast<std::int16_t>(v);
        return {};
    };
    for (std::int16_t* target : {&cx.rMult, &cx.gMult, &cx.bMult, &cx.aMult}) {
        if (!hasMult || (!withAlpha && target == &cx.aMult)) continue;
        SWF_CHECK(field(*target));
    }
    for (std::int16_t* target : {&cx.rAdd, &cx.gAdd, &cx.bAdd, &cx.aAdd}) {
        if (!hasAdd || (!withAlpha && target == &cx.aAdd)) continue;
        SWF_CHECK(field(*target));
    }
    return cx;
}

Result<Rgba> readRgb(ByteReader& reader) {
    SWF_TRY(bytes, reader.take(3));
    return Rgba{bytes[0], bytes[1], bytes[2], 255};
}

Result<Rgba> readRgba(ByteReader& reader) {
    SWF_TRY(bytes, reader.take(4));
    return Rgba{bytes[0], bytes[1], bytes[2], bytes[3]};
}

Result<Rgba> readArgb(ByteReader& reader) {
    SWF_TRY(bytes, reader.take(4));
    return Rgba{bytes[1], bytes[2], bytes[3], bytes[0]};
}

}  // namespace swf
