// Fonts of the system for text that names a font instead of embedding one. Movies name
// Windows fonts and the generic names _sans, _serif, _typewriter, _ゴシック, _明朝 and _等幅;
// each maps to installed families, and characters a family lacks fall back to one that has
// them. One font file may instead be the only device font.
#pragma once

#include "swf/text/FontFace.h"

#include <QStringList>
#include <memory>
#include <vector>

namespace swf::text {

class DeviceFonts {
public:
    // The fonts of the system.
    DeviceFonts() = default;
    // Only the font in `fontFile`; an empty path means the fonts of the system.
    explicit DeviceFonts(const QString& fontFile);

    // No device fonts at all: device text takes room but shows nothing. For tools that run
    // without a display server's fonts, and for tests.
    static DeviceFonts none();

    // False when a font file was given and could not be read.
    bool isValid() const { return fontFile_.isEmpty() || !onlyFont_.empty(); }

    // The installed families tried for a movie's font name, best first; the fallbacks for
    // characters they lack follow them.
    QStringList familiesFor(const QString& name) const;

    // The families installed on the system, for TextField.getFontList.
    static QStringList installedFamilyNames();

    // A face for the name and style. Never null.
    std::unique_ptr<FontFace> open(const QString& name, bool bold, bool italic) const;

    // Device text is laid out and its outlines taken at this size, in pixels to the em.
    static constexpr int kUnitsPerEm = 1024;

private:
    QString fontFile_;
    bool none_ = false;
    std::vector<QRawFont> onlyFont_;  // the file's font at every style
};

}  // namespace swf::text
