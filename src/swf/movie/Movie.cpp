#include "swf/movie/Movie.h"

#include <QFile>

namespace swf {

std::expected<std::shared_ptr<const Movie>, Error> loadMovieFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::unexpected(Error{file.errorString(), -1, 0});
    // Far beyond any real movie; refusing it keeps a huge file from being read into memory.
    if (file.size() > qint64{1} << 30) return std::unexpected(Error{QStringLiteral("file too large"), -1, 0});
    const QByteArray data = file.readAll();
    return loadMovie({reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())});
}

}  // namespace swf
