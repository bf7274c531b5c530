#include "swf/render/LayerPool.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

namespace swf::render {

struct LayerPool::Buffer {
    std::unique_ptr<uchar[]> data;
    std::size_t capacity = 0;
    bool inUse = false;
    int idleFrames = 0;
    QImage image;  // the last one served from `data`; null before the first

    // An image that was detached from `data` (painted while shared) no longer shows it.
    bool serves(QSize size, QImage::Format format) const {
        return image.size() == size && image.format() == format && image.constBits() == data.get();
    }
};

namespace {

// Layers larger than this (a 16384 x 16384 picture) are refused rather than allocated.
constexpr std::size_t MaxBytes = std::size_t{1} << 30;

// Capacities come in steps of an eighth of a power of two, so that a layer that grows a little
// from frame to frame still fits the buffer it had, and no buffer wastes more than an eighth.
std::size_t roundedCapacity(std::size_t bytes) {
    const std::size_t power = std::bit_ceil(std::max<std::size_t>(bytes, 4096));
    const std::size_t step = power / 8;
    return (bytes + step - 1) / step * step;
}

}  // namespace

LayerPool::Lease::Lease(Lease&& other) noexcept : buffer_(std::exchange(other.buffer_, nullptr)) {}

LayerPool::Lease& LayerPool::Lease::operator=(Lease&& other) noexcept {
    if (this != &other) {
        release();
        buffer_ = std::exchange(other.buffer_, nullptr);
    }
    return *this;
}

LayerPool::Lease::~Lease() { release(); }

QImage& LayerPool::Lease::image() { return buffer_ ? buffer_->image : none_; }
const QImage& LayerPool::Lease::image() const { return buffer_ ? buffer_->image : none_; }

void LayerPool::Lease::release() {
    if (buffer_) buffer_->inUse = false;
    buffer_ = nullptr;
}

LayerPool::LayerPool() = default;
LayerPool::~LayerPool() = default;

LayerPool::Lease LayerPool::acquire(QSize size, QImage::Format format) {
    if (size.isEmpty() || size.width() > std::numeric_limits<int>::max() / 8) return {};
    // Qt wants every scan line to start on a 4-byte boundary.
    const int pixelBytes = format == QImage::Format_Alpha8 ? 1 : 4;
    const int lineBytes = (size.width() * pixelBytes + 3) / 4 * 4;
    const std::size_t bytes = std::size_t(lineBytes) * std::size_t(size.height());
    if (bytes > MaxBytes) return {};

    // A free buffer that last served this very size, else the smallest free one that holds it.
    Buffer* chosen = nullptr;
    for (const auto& buffer : buffers_) {
        if (buffer->inUse || buffer->capacity < bytes) continue;
        if (buffer->serves(size, format)) {
            chosen = buffer.get();
            break;
        }
        if (!chosen || buffer->capacity < chosen->capacity) chosen = buffer.get();
    }
    if (!chosen) {
        auto buffer = std::make_unique<Buffer>();
        buffer->capacity = roundedCapacity(bytes);
        buffer->data = std::make_unique_for_overwrite<uchar[]>(buffer->capacity);
        chosen = buffer.get();
        buffers_.push_back(std::move(buffer));
    }
    chosen->inUse = true;
    chosen->idleFrames = 0;
    std::memset(chosen->data.get(), 0, bytes);
    if (!chosen->serves(size, format))
        chosen->image = QImage(chosen->data.get(), size.width(), size.height(), lineBytes, format);
    return Lease(chosen);
}

void LayerPool::endFrame() {
    for (const auto& buffer : buffers_)
        if (!buffer->inUse) ++buffer->idleFrames;
    std::erase_if(buffers_, [](const auto& buffer) { return !buffer->inUse && buffer->idleFrames > KeepFrames; });
}

std::size_t LayerPool::bytesHeld() const {
    std::size_t total = 0;
    for (const auto& buffer : buffers_) total += buffer->capacity;
    return total;
}

}  // namespace swf::render
