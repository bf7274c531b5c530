// Paths as texts, with the system's separator "/".
#pragma once

#include <QString>
#include <optional>

namespace rv {

// The path up to and including its last separator; nothing when it has none.
std::optional<QString> folderOfPath(const QString& path);

}  // namespace rv
