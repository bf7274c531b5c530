#include "swf/render/FillThread.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <exception>

namespace swf::render {

void drawOnPoolThread(const std::function<void()>& draw) {
    QThreadPool* pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) return draw();
    QSemaphore done;
    std::exception_ptr failure;
    // A reserved thread runs even when the pool's other threads are all busy, so the caller
    // never waits for work that is not its own.
    pool->reserveThread();
    pool->startOnReservedThread([&] {
        try {
            draw();
        } catch (...) {
            failure = std::current_exception();
        }
        done.release();
    });
    done.acquire();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace swf::render
