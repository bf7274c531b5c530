#include "swf/movie/Movie.h"

#include <QFile>

namespace swf {

std::expected<std::shared_ptr<const Movie>, Error> loadMovie(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 8) return std::unexpected(Error{QStringLiteral("file too short for a header"), -1, 0});
    return std::unexpected(Error{QStringLiteral("not implemented yet"), -1, 0});
}

std::expected<std::shared_ptr<const Movie>, Error> loadMovieFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::unexpected(Error{file.errorString(), -1, 0});
    const QByteArray data = file.readAll();
    return loadMovie({reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())});
}

}  // namespace swf
