// A valid movie of empty frames, written into a test folder, so that widget tests load a real
// file whatever the movie control makes of it.
#pragma once

#include <QString>

#include "SwfWriter.h"
#include "TempFolder.h"

namespace rv::test {

inline QString writeTinyMovie(const TempFolder& folder, const QString& name, int frames) {
    swfwriter::Tags tags;
    for (int i = 0; i < frames; ++i) tags.showFrame();
    tags.end();
    folder.write(name, swfwriter::writeSwf({}, tags));
    return folder.path() + name;
}

}  // namespace rv::test
