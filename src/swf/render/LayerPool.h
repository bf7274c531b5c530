// Pixel buffers for off-screen layers (blend modes, filters, cached bitmaps, masks), reused from
// frame to frame: a layer is only as large as what it holds, and a frame that draws the same
// layers as the last one allocates nothing and touches no fresh memory. A buffer keeps the image
// it last served, and with it the paint engine Qt made for that image and the engine's working
// memory: a painter opened on a layer of the same size as last frame's starts with no set-up.
#pragma once

#include <QImage>
#include <QSize>
#include <cstddef>
#include <memory>
#include <vector>

namespace swf::render {

class LayerPool {
    struct Buffer;

public:
    // A transparent image of exactly the size asked for (Format_ARGB32_Premultiplied for layers,
    // Format_Alpha8 for the planes filters work on), drawn into a pooled buffer; the buffer returns to the pool when
    // the lease ends. The image must not be kept (or shallow-copied) past the lease.
    class Lease {
    public:
        Lease() = default;
        Lease(Lease&& other) noexcept;
        Lease& operator=(Lease&& other) noexcept;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease();

        QImage& image();
        const QImage& image() const;

    private:
        friend class LayerPool;
        explicit Lease(Buffer* buffer) : buffer_(buffer) {}
        void release();
        Buffer* buffer_ = nullptr;
        QImage none_;  // what a lease of nothing shows
    };

    LayerPool();
    ~LayerPool();
    LayerPool(const LayerPool&) = delete;
    LayerPool& operator=(const LayerPool&) = delete;

    // An empty size gives a null image. Sizes whose bytes would not fit in memory are refused the
    // same way.
    Lease acquire(QSize size, QImage::Format format = QImage::Format_ARGB32_Premultiplied);

    // Called once per drawn frame: buffers left unused for `KeepFrames` frames are freed, so a
    // movie whose layers shrink does not hold their memory for ever.
    void endFrame();

    static constexpr int KeepFrames = 120;

    std::size_t bytesHeld() const;
    std::size_t bufferCount() const { return buffers_.size(); }

private:
    std::vector<std::unique_ptr<Buffer>> buffers_;
};

}  // namespace swf::render
