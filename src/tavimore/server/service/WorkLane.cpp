/*
 * Runs posted work on its own threads, which take it from one queue guarded by `_mutex`. With one
 * thread the work runs strictly in the order posted.
 */
#include "tavimore/server/service/WorkLane.h"

#include <utility>

#include "runtime/Trace.h"

namespace tavimore::server::service {

WorkLane::WorkLane(int threads) {
    for (int i = 0; i < (threads < 1 ? 1 : threads); ++i) _threads.emplace_back([this] { loop(); });
}

WorkLane::~WorkLane() {
    stop();
}

void WorkLane::post(std::function<void()> work) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_stopping) return;
        _work.push_back(std::move(work));
    }
    _posted.notify_one();
}

// Must not be called from work on the lane, as a thread cannot join itself.
void WorkLane::stop() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _posted.notify_all();
    for (auto& thread : _threads) {
        if (thread.joinable()) thread.join();
    }
    _threads.clear();
}

void WorkLane::loop() {
    runtime::Trace::setSink([](std::string_view) {});
    while (true) {
        std::function<void()> work;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _posted.wait(lock, [this] { return _stopping || !_work.empty(); });
            // Empty after the wait means stopping: work queued before stop() is still run.
            if (_work.empty()) return;
            work = std::move(_work.front());
            _work.pop_front();
        }
        // Runs without the lock, so work may post more work.
        work();
    }
}

}  // namespace tavimore::server::service
