#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace quandrel::concurrency {

// The notices that other threads leave for one thread: worker state reports
// and "a message has arrived" for channels with a handler. Any thread may
// post; only the owning thread delivers, between its other work (the main
// thread once per frame, right before the scene's step; a worker thread in
// its idle loop), so a handler never overlaps the owner's scene code.
//
// A notice runs on the owner's thread but may be destroyed on the poster's:
// it captures only weak pointers to the owner's objects and values that are
// safe to destroy anywhere.
class NoticeQueue {
public:
    using Notice = std::function<void()>;

    NoticeQueue() = default;
    NoticeQueue(const NoticeQueue&) = delete;
    NoticeQueue& operator=(const NoticeQueue&) = delete;

    // The calling thread's own queue (made on first use).
    static const std::shared_ptr<NoticeQueue>& current();

    // Any thread. Dropped once the queue is closed.
    void post(Notice notice);
    // The owner: runs the notices that were there when it was called, oldest
    // first (those posted meanwhile wait for the next call). A notice that
    // throws leaves the rest queued; the error goes to the caller. Returns how
    // many ran.
    int32_t deliver();
    // The owner: waits (without spinning) until a notice is there or the queue
    // is closed; with a timeout, at most that long. True when a notice is there.
    bool wait();
    bool waitFor(std::chrono::milliseconds timeout);
    // Ends the queue: pending notices are dropped, waits return, later posts are ignored.
    void close();
    bool closed() const;
    int32_t pending() const;

private:
    mutable std::mutex _mutex;
    std::condition_variable _arrived;
    std::deque<Notice> _notices;
    bool _closed = false;
};

}  // namespace quandrel::concurrency
