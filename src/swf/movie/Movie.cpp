#include "swf/movie/Movie.h"

#include <QFile>

namespace swf {

std::optional<std::uint16_t> Movie::exportedId(const QString& name) const {
    if (const auto it = exports.find(name); it != exports.end()) return it->second;
    for (const auto& [exported, id] : exports)
        if (exported.compare(name, Qt::CaseInsensitive) == 0) return id;
    return std::nullopt;
}

std::expected<std::shared_ptr<const Movie>, Error> loadMovieFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::unexpected(Error{file.errorString(), -1, 0});
    // Far beyond any real movie; refusing it keeps a huge file from being read into memory.
    if (file.size() > qint64{1} << 30) return std::unexpected(Error{QStringLiteral("file too large"), -1, 0});
    const QByteArray data = file.readAll();
    return loadMovie({reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())});
}

}  // namespace swf
