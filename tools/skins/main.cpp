// reel-vortex-skins: paints the bundled skins and the program icon.
//   reel-vortex-skins SKINS_FOLDER ASSETS_FOLDER
// writes each skin's definition file and its pictures into SKINS_FOLDER, and RV36.ico and
// RV36.png into ASSETS_FOLDER.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "ProgramIcon.h"
#include "SkinPictures.h"

using namespace rv::skins;

namespace {

// Kept in step with AllGlyphs, so entry i names AllGlyphs[i]'s sprite. This order also fixes
// definition slots 1 to 8.
const char* const SpriteNames[] = {"scrub-back", "play", "pause", "stop", "scrub-forward", "open", "search", "menu"};

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A short write counts as failure, and nothing is written if opening fails.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool save(const QImage& image, const QString& path) {
    if (image.save(path, "PNG")) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// The definition lists the pictures in slot order, each line ended by CR LF.
bool writeSkin(const SkinStyle& style, const QString& skinsFolder) {
    const QString art = style.name + QStringLiteral(".art");
    // mkpath creates the skins folder and the art subfolder in one call; if it fails, nothing of
    // this skin is written.
    if (!QDir(skinsFolder).mkpath(art)) return false;
    QStringList names{art + "/bar.png"};
    bool ok = save(barTile(style), skinsFolder + "/" + names.back());
    for (int i = 0; i < 8; ++i) {
        names << art + "/" + SpriteNames[i] + ".png";
        // save comes before && ok, so later pictures are still attempted after an earlier failure.
        ok = save(buttonSprite(style, AllGlyphs[i]), skinsFolder + "/" + names.back()) && ok;
    }
    names << art + "/side.png" << art + "/side-foot.png";
    // Index 0 is the bar and 1 to 8 are the sprites, so 9 and 10 are the side tile and its foot.
    ok = save(sideTile(style), skinsFolder + "/" + names[9]) && ok;
    ok = save(sidePiece(style), skinsFolder + "/" + names[10]) && ok;
    // The definition file is named bare, e.g. "Default" beside "Default.art", and its last line
    // also ends in CR LF.
    return writeFile(skinsFolder + "/" + style.name, (names.join("\r\n") + "\r\n").toLocal8Bit()) && ok;
}

bool writeIcon(const QString& assetsFolder) {
    if (!QDir().mkpath(assetsFolder)) return false;
    std::vector<QImage> sizes;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) sizes.push_back(programIcon(size));
    return writeFile(assetsFolder + "/RV36.ico", icoFile(sizes)) && save(programIcon(256), assetsFolder + "/RV36.png");
}

}  // namespace

int main(int argc, char** argv) {
    // This must be set before QGuiApplication exists, so the tool runs without a display; an
    // explicit setting is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SKINS_FOLDER ASSETS_FOLDER\n", argv[0]);
        return 2;
    }
    const QString skins = QString::fromLocal8Bit(argv[1]);
    // This short-circuits, so a failed skin leaves the later skin and the icon unwritten.
    const bool ok = writeSkin(defaultStyle(), skins) && writeSkin(lightStyle(), skins) &&
                    writeIcon(QString::fromLocal8Bit(argv[2]));
    if (!ok) std::fprintf(stderr, "some pictures could not be written\n");
    return ok ? 0 : 1;
}
