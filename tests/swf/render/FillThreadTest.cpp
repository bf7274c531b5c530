#include "swf/render/FillThread.h"

#include <gtest/gtest.h>
#include <QThread>
#include <QThreadPool>
#include <stdexcept>

namespace {

using swf::render::drawOnPoolThread;

bool onPoolThread() { return QThreadPool::globalInstance()->contains(QThread::currentThread()); }

TEST(FillThread, DrawsOnAPoolThreadAndWaitsForIt) {
    ASSERT_FALSE(onPoolThread());
    bool ranOnPool = false;
    int steps = 0;
    drawOnPoolThread([&] {
        ranOnPool = onPoolThread();
        QThread::msleep(20);
        ++steps;
    });
    EXPECT_TRUE(ranOnPool);
    EXPECT_EQ(steps, 1);
}

// A draw that is already on a pool thread stays where it is, even when the pool has no thread
// left to spare.
TEST(FillThread, StaysOnThePoolThreadItIsOn) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int threads = pool->maxThreadCount();
    pool->setMaxThreadCount(1);
    QThread* outer = nullptr;
    QThread* inner = nullptr;
    pool->start([&] {
        outer = QThread::currentThread();
        drawOnPoolThread([&] { inner = QThread::currentThread(); });
    });
    const bool finished = pool->waitForDone(10'000);
    pool->setMaxThreadCount(threads);
    ASSERT_TRUE(finished);
    EXPECT_NE(outer, nullptr);
    EXPECT_EQ(inner, outer);
}

TEST(FillThread, AFailureReachesTheCaller) {
    EXPECT_THROW(drawOnPoolThread([] { throw std::runtime_error("no memory for a layer"); }), std::runtime_error);
    // The pool still serves the next frame.
    bool ran = false;
    drawOnPoolThread([&] { ran = true; });
    EXPECT_TRUE(ran);
}

}  // namespace
