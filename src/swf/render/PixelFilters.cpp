#include "swf/render/PixelFilters.h"

#include "swf/runtime/BitmapPixels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace swf::render {

namespace {

// Larger matrices than the player takes (15 x 15) are not applied: they would cost minutes.
constexpr int MaxMatrixSide = 15;

using Channels = std::array<float, 4>;  // red, green, blue, alpha

Channels straightOf(QRgb p) {
    const QRgb s = qUnpremultiply(p);
    return {float(qRed(s)), float(qGreen(s)), float(qBlue(s)), float(qAlpha(s))};
}

Channels premultipliedOf(QRgb p) { return {float(qRed(p)), float(qGreen(p)), float(qBlue(p)), float(qAlpha(p))}; }

int toByte(float v) { return static_cast<int>(std::clamp(std::lround(v), 0L, 255L)); }

QRgb fromStraight(const Channels& c) {
    return qPremultiply(qRgba(toByte(c[0]), toByte(c[1]), toByte(c[2]), toByte(c[3])));
}

QRgb fromPremultiplied(const Channels& c) {
    const int a = toByte(c[3]);
    return qRgba(std::min(a, toByte(c[0])), std::min(a, toByte(c[1])), std::min(a, toByte(c[2])), a);
}

// A copy of `image` lent by `pool`, to read from while `image` is written.
LayerPool::Lease copyOf(const QImage& image, LayerPool& pool) {
    LayerPool::Lease copy = pool.acquire(image.size());
    if (copy.image().isNull()) return copy;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(copy.image().scanLine(y), image.constScanLine(y), std::size_t(image.width()) * 4);
    return copy;
}

// The straight value of the map's channel a component names (1 red, 2 green, 4 blue, 8 alpha;
// the first of several); 128, which moves nothing, for none.
int componentOf(QRgb straight, int component) {
    if (component & 1) return qRed(straight);
    if (component & 2) return qGreen(straight);
    if (component & 4) return qBlue(straight);
    if (component & 8) return qAlpha(straight);
    return 128;
}

// Where a fetch from `at` lands on a side of `size` pixels, or -1 when the mode takes none there.
int fetched(int at, int size, DisplacementMode mode) {
    if (at >= 0 && at < size) return at;
    switch (mode) {
        case DisplacementMode::Wrap: return ((at % size) + size) % size;
        case DisplacementMode::Clamp: return std::clamp(at, 0, size - 1);
        case DisplacementMode::Ignore:
        case DisplacementMode::Color: break;
    }
    return -1;
}

}  // namespace

void applyColorMatrix(QImage& image, const ColorMatrixFilter& filter) {
    const auto& m = filter.matrix;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const Channels in = straightOf(line[x]);
            Channels out;
            for (std::size_t row = 0; row < 4; ++row) {
                const float* k = &m[row * 5];
                out[row] = k[0] * in[0] + k[1] * in[1] + k[2] * in[2] + k[3] * in[3] + k[4];
            }
            line[x] = fromStraight(out);
        }
    }
}

void applyConvolution(QImage& image, const ConvolutionFilter& filter, LayerPool& pool) {
    if (image.isNull() || filter.columns <= 0 || filter.rows <= 0 || filter.columns > MaxMatrixSide ||
        filter.rows > MaxMatrixSide || filter.weights.size() < std::size_t(filter.columns) * std::size_t(filter.rows))
        return;
    const LayerPool::Lease copy = copyOf(image, pool);
    if (copy.image().isNull()) return;
    const QImage& source = copy.image();

    const QRgb outside =
        qPremultiply(qRgba(filter.defaultColor.r, filter.defaultColor.g, filter.defaultColor.b, filter.defaultColor.a));
    auto pixelAt = [&](int x, int y) {
        if (filter.clamp) {
            x = std::clamp(x, 0, source.width() - 1);
            y = std::clamp(y, 0, source.height() - 1);
        } else if (x < 0 || y < 0 || x >= source.width() || y >= source.height()) {
            return outside;
        }
        return reinterpret_cast<const QRgb*>(source.constScanLine(y))[x];
    };
    const float divisor = filter.divisor == 0.0f ? 1.0f : filter.divisor;
    const int left = (filter.columns - 1) / 2;
    const int top = (filter.rows - 1) / 2;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            Channels sum{};
            for (int row = 0; row < filter.rows; ++row) {
                for (int column = 0; column < filter.columns; ++column) {
                    const float weight = filter.weights[std::size_t(row * filter.columns + column)];
                    const QRgb p = pixelAt(x - left + column, y - top + row);
                    const Channels c = filter.preserveAlpha ? straightOf(p) : premultipliedOf(p);
                    for (std::size_t i = 0; i < 4; ++i) sum[i] += weight * c[i];
                }
            }
            for (float& channel : sum) channel = channel / divisor + filter.bias;
            if (filter.preserveAlpha) {
                sum[3] = float(qAlpha(line[x]));
                line[x] = fromStraight(sum);
            } else {
                line[x] = fromPremultiplied(sum);
            }
        }
    }
}

void applyDisplacementMap(QImage& image, const DisplacementMapFilter& filter, QPoint origin, FilterScale scale,
                          LayerPool& pool) {
    if (image.isNull() || !filter.map || !(scale.x > 0) || !(scale.y > 0)) return;
    const QImage& map = filter.map->image();
    const LayerPool::Lease copy = copyOf(image, pool);
    if (copy.image().isNull()) return;
    const QImage& source = copy.image();
    const QRgb colour = qPremultiply(qRgba(filter.color.r, filter.color.g, filter.color.b, filter.color.a));
    for (int y = 0; y < image.height(); ++y) {
        const int mapY = static_cast<int>(std::floor((y - origin.y()) / scale.y)) - filter.mapY;
        if (mapY < 0 || mapY >= map.height()) continue;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const auto* mapLine = reinterpret_cast<const QRgb*>(map.constScanLine(mapY));
        for (int x = 0; x < image.width(); ++x) {
            const int mapX = static_cast<int>(std::floor((x - origin.x()) / scale.x)) - filter.mapX;
            if (mapX < 0 || mapX >= map.width()) continue;
            const QRgb m = qUnpremultiply(mapLine[mapX]);
            const double dx = (componentOf(m, filter.componentX) - 128) * filter.scaleX / 256 * scale.x;
            const double dy = (componentOf(m, filter.componentY) - 128) * filter.scaleY / 256 * scale.y;
            const int fromX = fetched(x + static_cast<int>(std::lround(dx)), image.width(), filter.mode);
            const int fromY = fetched(y + static_cast<int>(std::lround(dy)), image.height(), filter.mode);
            if (fromX >= 0 && fromY >= 0)
                line[x] = reinterpret_cast<const QRgb*>(source.constScanLine(fromY))[fromX];
            else if (filter.mode == DisplacementMode::Color)
                line[x] = colour;
        }
    }
}

}  // namespace swf::render
