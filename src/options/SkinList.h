// The skin definitions the options dialog offers: the files of the skins folder.
#pragma once

#include <QString>
#include <QStringList>

namespace rv {

// The names of the regular, non-hidden files in `folder` whose names have no extension, in
// name order (exact, letter case counts). Empty when the folder cannot be read.
QStringList listSkinDefinitions(const QString& folder);

}  // namespace rv
