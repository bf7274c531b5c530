// The skin definition: the skins folder, the eleven picture slots named by a skin file, and
// loading one slot's picture into the main window's scratch image.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace rv {

class ImageBox;
struct Module1;

// AppFolder followed by "skins/".
QString SkinsFolder(const Module1& m);

// The lines of a definition file, without their ends. CR LF, a lone CR and a lone LF each end a
// line; text after the last line end is a line of its own. At most `maxLines` are returned.
std::vector<QByteArray> skinDefinitionLines(QByteArrayView bytes, int maxLines);

// Reads the definition file named by Settings.SkinName into SkinImages: line n names slot n - 1,
// an empty line leaves its slot as it was, lines after the eleventh are ignored. False, with no
// slot changed, when the file cannot be opened or read.
bool LoadSkinFile(Module1& m);

// Loads the picture that slot `slot` names into `imgTemp`. False when it cannot be loaded (empty
// slot, missing file, not a picture); `imgTemp` then keeps the picture it held before.
bool LoadSkinPicture(const Module1& m, ImageBox& imgTemp, int slot);

}  // namespace rv
