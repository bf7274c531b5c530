// Registers the program as the opener of .swf files for the user: a desktop entry in the user's
// applications folder and the default-application entries of mimeapps.list.
#pragma once

#include <QString>

namespace rv {

class Platform;
struct Module1;

inline const QString RegisteredMessage = QStringLiteral(
    "FLASHファイルを REEL VORTEX で開くように設定しました\n"
    "Windows を再起動すると設定が有効になります");

// The first line of the message that tells what could not be done; the reason follows it.
inline const QString NotRegisteredMessage =
    QStringLiteral("FLASHファイルを REEL VORTEX で開くように設定できませんでした\n");

// Writes the entries for the program in AppFolder, refreshes the desktop database when its tool
// is installed, and confirms with a message. When a step fails the steps after it are not
// taken (no default opener without its entry) and the message says what failed.
void RegisterFileAssociation(const Module1& m, Platform& platform);

}  // namespace rv
