// A valid, empty movie of a given number of frames, written into a test folder, so that widget
// tests load a real file whatever the movie control makes of it.
#pragma once

#include <QByteArray>
#include <QString>

#include "TempFolder.h"

namespace rv::test {

// Uncompressed header (an empty stage, 12 frames a second), one ShowFrame a frame, then End.
inline QString writeTinyMovie(const TempFolder& folder, const QString& name, int frames) {
    QByteArray body;
    body += char(0x00);                      // stage rectangle with zero-bit fields
    body += char(0x00), body += char(0x0C);  // 12.0 frames a second
    body += char(frames & 0xFF), body += char((frames >> 8) & 0xFF);
    for (int i = 0; i < frames; ++i) body += char(0x40), body += char(0x00);  // ShowFrame
    body += char(0x00), body += char(0x00);                                   // End
    const quint32 length = 8 + body.size();
    QByteArray file("FWS");
    file += char(6);
    for (int shift = 0; shift < 32; shift += 8) file += char((length >> shift) & 0xFF);
    folder.write(name, file + body);
    return folder.path() + name;
}

}  // namespace rv::test
