/*
 * Collects callbacks from several threads for one thread to run. deliver swaps the pending deque
 * out and runs that batch without the lock, so a notice may post to or close this same queue
 * without deadlock. The waits only tell whether something is pending; running it takes a separate
 * deliver.
 */
#include "quandrel/concurrency/NoticeQueue.h"

#include <utility>

namespace quandrel::concurrency {

const std::shared_ptr<NoticeQueue>& NoticeQueue::current() {
    // Shared ownership lets a worker keep its owner's queue and post to it even after that thread
    // has ended.
    thread_local const std::shared_ptr<NoticeQueue> queue = std::make_shared<NoticeQueue>();
    return queue;
}

void NoticeQueue::post(Notice notice) {
    // An empty function would throw when called, so it is dropped here.
    if (!notice) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_closed) {
            return;
        }
        _notices.push_back(std::move(notice));
    }
    _arrived.notify_all();
}

int32_t NoticeQueue::deliver() {
    std::deque<Notice> batch;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        batch.swap(_notices);
    }
    int32_t ran = 0;
    while (!batch.empty()) {
        Notice notice = std::move(batch.front());
        batch.pop_front();
        try {
            notice();
        } catch (...) {
            // What has not run yet goes back in front of what arrived meanwhile.
            std::lock_guard<std::mutex> lock(_mutex);
            if (!_closed) {
                // Walks from the back to keep the order. If A throws from the batch A, B, C while
                // D has arrived, C and then B are pushed in front, giving B, C, D. A is not run
                // again.
                while (!batch.empty()) {
                    _notices.push_front(std::move(batch.back()));
                    batch.pop_back();
                }
            }
            throw;
        }
        ++ran;
    }
    return ran;
}

bool NoticeQueue::wait() {
    std::unique_lock<std::mutex> lock(_mutex);
    _arrived.wait(lock, [this] { return _closed || !_notices.empty(); });
    return !_notices.empty();
}

bool NoticeQueue::waitFor(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(_mutex);
    _arrived.wait_for(lock, timeout, [this] { return _closed || !_notices.empty(); });
    return !_notices.empty();
}

void NoticeQueue::close() {
    // Destroys the dropped notices after unlocking. A batch already taken by deliver is not
    // affected.
    std::deque<Notice> dropped;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _closed = true;
        dropped.swap(_notices);
    }
    _arrived.notify_all();
}

bool NoticeQueue::closed() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _closed;
}

int32_t NoticeQueue::pending() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return static_cast<int32_t>(_notices.size());
}

}  // namespace quandrel::concurrency
