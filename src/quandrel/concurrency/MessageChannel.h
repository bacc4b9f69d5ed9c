#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "orvik/object/JsonData.h"
#include "runtime/Value.h"

namespace quandrel::concurrency {

class NoticeQueue;

// One direction of a worker channel: a queue of messages from the sending
// thread to the receiving one, in the order they were sent. A message is a
// copy that belongs to no thread until it is taken: a primitive value, or an
// object stream document (never an object shared between the threads).
class MessageChannel {
public:
    struct Message {
        enum class Kind : uint8_t {
            // A primitive value (or a class handle, which is immutable).
            Value,
            // A copy of an object graph: its document, read back on arrival.
            CopiedGraph,
            // A document sent as such (the Serialize sharing mode).
            Document,
        };
        Kind kind = Kind::Value;
        runtime::Value value;
        std::optional<orvik::object::JsonData> document;
    };

    MessageChannel() = default;
    MessageChannel(const MessageChannel&) = delete;
    MessageChannel& operator=(const MessageChannel&) = delete;

    // Queues the message and tells the receiver's notice queue, if one is
    // attached. Never waits; a closed channel drops the message.
    void send(Message message);
    // Takes the oldest message, waiting until one is there. None once the
    // channel is closed and empty.
    std::optional<Message> receive();
    // Takes the oldest message if there is one.
    std::optional<Message> tryReceive();
    int32_t messageCount() const;

    // The receiving side asks for one notice per arrived message, posted to
    // `queue`, which runs `notice` on its thread. Messages already waiting get
    // their notices at once. `notice` is run on the receiving thread and may
    // be destroyed on the sending one (see NoticeQueue).
    void setMessageNotice(std::shared_ptr<NoticeQueue> queue, std::function<void()> notice);

    // Ends the channel (the worker has terminated): waiting receivers return,
    // later messages are dropped; waiting messages stay readable.
    void close();
    bool closed() const;

private:
    mutable std::mutex _mutex;
    std::condition_variable _arrived;
    std::deque<Message> _messages;
    bool _closed = false;
    std::shared_ptr<NoticeQueue> _noticeQueue;
    std::function<void()> _notice;
};

using MessageChannelPtr = std::shared_ptr<MessageChannel>;

}  // namespace quandrel::concurrency
