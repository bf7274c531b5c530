// Edits the user's mimeapps.list, which names the default application of each file type.
// Only the keys we change are rewritten; every other line stays byte for byte as it was.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace rv {

// Makes `desktopId` the first choice for each of `mimeTypes`: first in "Default Applications"
// and "Added Associations" (the other applications listed stay behind it), and no longer in
// "Removed Associations". Applying it to its own result changes nothing.
QByteArray withDefaultApplication(const QByteArray& mimeApps, const QString& desktopId, const QStringList& mimeTypes);

}  // namespace rv
