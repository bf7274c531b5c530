// zlib and LZMA compression as SWF files and bitmap tags use them.
#pragma once

#include <QByteArray>

namespace rv::swfwriter {

// A zlib stream (RFC 1950), as in CWS bodies and lossless bitmap data.
QByteArray zlibCompress(const QByteArray& data);

struct LzmaData {
    QByteArray properties;  // the 5 LZMA1 property bytes
    QByteArray stream;      // raw LZMA1 data, ended by an end marker
};
// LZMA1 ("LZMA alone") compression split the way ZWS files store it. Empty on failure.
LzmaData lzmaCompress(const QByteArray& data);

}  // namespace rv::swfwriter
