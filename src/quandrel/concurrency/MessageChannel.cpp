/*
 * Passes messages between threads through a deque guarded by one mutex. send serves two kinds of
 * receiver: a thread blocked in receive, and a notice queue that runs a callback later. Notices
 * are posted after the mutex is released, so the channel's lock and the queue's lock are not
 * nested.
 */
#include "quandrel/concurrency/MessageChannel.h"

#include <utility>

#include "quandrel/concurrency/NoticeQueue.h"

namespace quandrel::concurrency {

void MessageChannel::send(Message message) {
    std::shared_ptr<NoticeQueue> queue;
    std::function<void()> notice;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_closed) {
            return;
        }
        _messages.push_back(std::move(message));
        queue = _noticeQueue;
        notice = _notice;
    }
    _arrived.notify_all();
    // A notice does not reserve its message: receive or tryReceive may take it before the notice
    // runs.
    if (queue) {
        queue->post(std::move(notice));
    }
}

std::optional<MessageChannel::Message> MessageChannel::receive() {
    std::unique_lock<std::mutex> lock(_mutex);
    _arrived.wait(lock, [this] { return _closed || !_messages.empty(); });
    // Empty here means closed. With two messages left at close, two calls return them and the
    // third returns none.
    if (_messages.empty()) {
        return std::nullopt;
    }
    Message m = std::move(_messages.front());
    _messages.pop_front();
    return m;
}

std::optional<MessageChannel::Message> MessageChannel::tryReceive() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_messages.empty()) {
        return std::nullopt;
    }
    Message m = std::move(_messages.front());
    _messages.pop_front();
    return m;
}

int32_t MessageChannel::messageCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return static_cast<int32_t>(_messages.size());
}

void MessageChannel::setMessageNotice(std::shared_ptr<NoticeQueue> queue, std::function<void()> notice) {
    size_t waiting = 0;
    std::function<void()> previous;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        previous = std::move(_notice);
        _noticeQueue = queue;
        _notice = notice;
        // Counted under the same lock that installs the notice: earlier messages get theirs below,
        // later ones from send, so none is missed or announced twice by the changeover.
        waiting = _messages.size();
    }
    if (queue && notice) {
        for (size_t i = 0; i < waiting; ++i) {
            queue->post(notice);
        }
    }
}

void MessageChannel::close() {
    std::shared_ptr<NoticeQueue> queue;
    std::function<void()> notice;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _closed = true;
        // Moved out so that the callback is destroyed after the lock is released.
        queue = std::move(_noticeQueue);
        notice = std::move(_notice);
    }
    _arrived.notify_all();
}

bool MessageChannel::closed() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _closed;
}

}  // namespace quandrel::concurrency
