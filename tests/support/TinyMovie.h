// A valid movie of `frames` empty frames, written into a test folder, so that widget tests play
// and step a real movie without caring what it draws.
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
