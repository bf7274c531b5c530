// Compression through zlib and liblzma.
#include "Compression.h"

#include <lzma.h>
#include <zlib.h>

namespace rv::swfwriter {

QByteArray zlibCompress(const QByteArray& data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  static_cast<uLong>(data.size()), Z_BEST_COMPRESSION) != Z_OK) {
        return {};
    }
    out.resize(static_cast<qsizetype>(size));
    return out;
}

LzmaData lzmaCompress(const QByteArray& data) {
    // The .lzma container is 5 property bytes, an 8-byte length, then the stream; ZWS keeps
    // the properties and the stream and puts its own lengths in the file header instead.
    constexpr qsizetype PropertyBytes = 5, ContainerHeader = 13;
    lzma_options_lzma options;
    if (lzma_lzma_preset(&options, 6) != 0) return {};
    lzma_stream stream = LZMA_STREAM_INIT;
    if (lzma_alone_encoder(&stream, &options) != LZMA_OK) return {};
    QByteArray out(data.size() + data.size() / 2 + 4096, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<const uint8_t*>(data.constData());
    stream.avail_in = static_cast<size_t>(data.size());
    stream.next_out = reinterpret_cast<uint8_t*>(out.data());
    stream.avail_out = static_cast<size_t>(out.size());
    const lzma_ret result = lzma_code(&stream, LZMA_FINISH);
    const auto written = static_cast<qsizetype>(stream.total_out);
    lzma_end(&stream);
    if (result != LZMA_STREAM_END || written < ContainerHeader) return {};
    return {out.left(PropertyBytes), out.mid(ContainerHeader, written - ContainerHeader)};
}

}  // namespace rv::swfwriter
