// Layers come back transparent, reuse the buffers of earlier frames, and are let go once unused.
#include "swf/render/LayerPool.h"

#include <gtest/gtest.h>
#include <QPainter>

namespace {

using swf::render::LayerPool;

TEST(LayerPool, ReusesBuffersAndClearsThem) {
    LayerPool pool;
    const uchar* first = nullptr;
    {
        LayerPool::Lease lease = pool.acquire({30, 20});
        ASSERT_FALSE(lease.image().isNull());
        EXPECT_EQ(lease.image().size(), QSize(30, 20));
        EXPECT_EQ(lease.image().format(), QImage::Format_ARGB32_Premultiplied);
        lease.image().fill(0xFFFF0000);
        first = lease.image().constBits();
    }
    // A slightly smaller layer fits the same buffer, and comes back transparent.
    LayerPool::Lease again = pool.acquire({29, 20});
    EXPECT_EQ(again.image().constBits(), first);
    EXPECT_EQ(again.image().pixel(28, 19), 0u);
    EXPECT_EQ(pool.bufferCount(), 1u);

    // While it is leased, another layer gets a buffer of its own.
    LayerPool::Lease other = pool.acquire({30, 20});
    EXPECT_NE(other.image().constBits(), first);
    EXPECT_EQ(pool.bufferCount(), 2u);
}

TEST(LayerPool, AlphaPlanesHaveAlignedLines) {
    LayerPool pool;
    LayerPool::Lease plane = pool.acquire({5, 3}, QImage::Format_Alpha8);
    ASSERT_FALSE(plane.image().isNull());
    EXPECT_EQ(plane.image().format(), QImage::Format_Alpha8);
    EXPECT_EQ(plane.image().bytesPerLine(), 8);
    EXPECT_EQ(plane.image().constScanLine(2)[4], 0);
}

TEST(LayerPool, UnusedBuffersAreFreedAfterAWhile) {
    LayerPool pool;
    { LayerPool::Lease lease = pool.acquire({100, 100}); }
    LayerPool::Lease held = pool.acquire({10, 10});  // takes the one buffer
    { LayerPool::Lease other = pool.acquire({100, 100}); }
    for (int frame = 0; frame < LayerPool::KeepFrames; ++frame) pool.endFrame();
    EXPECT_EQ(pool.bufferCount(), 2u);
    pool.endFrame();
    EXPECT_EQ(pool.bufferCount(), 1u);  // the leased one stays
    EXPECT_FALSE(held.image().isNull());
}

// Objects that change size every frame (an animation with a filter) keep reusing a few buffers:
// what the pool holds stays flat however long the movie plays.
TEST(LayerPool, ChangingSizesOverManyFramesHoldFlatMemory) {
    LayerPool pool;
    std::uint32_t seed = 12345;
    auto next = [&seed](int limit) {
        seed = seed * 1103515245u + 12345u;
        return 1 + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(limit));
    };
    std::size_t heldAfterWarmUp = 0;
    for (int frame = 0; frame < 10000; ++frame) {
        LayerPool::Lease object = pool.acquire({next(300), next(300)});
        LayerPool::Lease filter = pool.acquire({next(300), next(300)}, QImage::Format_Alpha8);
        LayerPool::Lease blend = pool.acquire({next(100), next(100)});
        pool.endFrame();
        if (frame == 500) heldAfterWarmUp = pool.bytesHeld();
    }
    // Three layers at a time, and a few more of the largest sizes waiting to be used again.
    EXPECT_LE(pool.bufferCount(), 8u);
    EXPECT_LE(pool.bytesHeld(), heldAfterWarmUp * 2);
    EXPECT_LE(pool.bytesHeld(), std::size_t{8} * 300 * 300 * 4 * 9 / 8);
}

TEST(LayerPool, EmptyAndHugeSizesGiveNoImage) {
    LayerPool pool;
    EXPECT_TRUE(pool.acquire({0, 10}).image().isNull());
    EXPECT_TRUE(pool.acquire({-5, 10}).image().isNull());
    EXPECT_TRUE(pool.acquire({100000, 100000}).image().isNull());
    EXPECT_EQ(pool.bufferCount(), 0u);
}

TEST(LayerPool, MovedLeasesGiveTheirBufferBackOnce) {
    LayerPool pool;
    LayerPool::Lease a = pool.acquire({8, 8});
    const uchar* bits = a.image().constBits();
    LayerPool::Lease b = std::move(a);
    EXPECT_EQ(b.image().constBits(), bits);
    b = LayerPool::Lease();
    LayerPool::Lease c = pool.acquire({8, 8});
    EXPECT_EQ(c.image().constBits(), bits);
    LayerPool::Lease d = pool.acquire({8, 8});
    EXPECT_NE(d.image().constBits(), bits);
}

// A layer of the size a buffer served last frame gets that buffer's image back, and with it the
// paint engine Qt made for it, cleared.
TEST(LayerPool, LayersOfLastFramesSizesKeepTheirPaintEngines) {
    LayerPool pool;
    QPaintEngine* engines[2] = {};
    const QSize sizes[2] = {{30, 30}, {32, 32}};  // buffers of the same capacity
    {
        LayerPool::Lease first = pool.acquire(sizes[0]);
        LayerPool::Lease second = pool.acquire(sizes[1]);
        for (LayerPool::Lease* lease : {&first, &second}) {
            QPainter painter(&lease->image());
            painter.fillRect(lease->image().rect(), Qt::red);
        }
        engines[0] = first.image().paintEngine();
        engines[1] = second.image().paintEngine();
    }
    pool.endFrame();
    // Asked for in the other order this time.
    LayerPool::Lease second = pool.acquire(sizes[1]);
    LayerPool::Lease first = pool.acquire(sizes[0]);
    EXPECT_EQ(second.image().paintEngine(), engines[1]);
    EXPECT_EQ(first.image().paintEngine(), engines[0]);
    EXPECT_EQ(second.image().pixel(31, 31), 0u);
    EXPECT_EQ(first.image().pixel(0, 0), 0u);
}

}  // namespace
