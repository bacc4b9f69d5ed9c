/*
 * Keeps one logical connection to the server across losses and matches responses to requests by
 * id. Transport reports are posted to the client's thread, where State handles them: first the
 * nonce handshake, then responses and pushes. Requests wait in one queue whether or not they have
 * been sent, and leave it by a response, a time-out or a lost connection. Time moves only through
 * poll, so without regular calls neither time-outs nor reconnections happen.
 */
#include "tavimore/backend/client/BackendClient.h"

#include <chrono>
#include <deque>
#include <utility>

#include "quandrel/concurrency/NoticeQueue.h"
#include "runtime/error/Error.h"
#include "tavimore/backend/client/ClientTransport.h"
#include "tavimore/backend/client/WebSocketTransport.h"
#include "tavimore/backend/protocol/Crypto.h"
#include "tavimore/backend/protocol/Wire.h"

namespace tavimore::backend::client {

namespace wire = protocol::wire;
using protocol::WireMessage;

// Held by shared_ptr so that posted reports can keep weak references: a report that arrives after
// the client is gone finds nothing to lock and does nothing.
struct BackendClient::State : std::enable_shared_from_this<BackendClient::State> {
    struct Pending {
        int64_t id = 0;
        std::string kind;
        std::string text;
        int64_t deadline = 0;
        ResponseHandler handler;
        // Tells whether the request went out on the current connection. Only sent requests can be
        // answered by the server or fail when the connection is lost.
        bool sent = false;
    };

    Settings settings;
    Availability availability;
    MessageHandler messages;
    Clock clock;
    std::shared_ptr<ClientTransport> transport;
    Post post;

    // What the owner asked for; it outlasts a lost connection, while opening and ready describe
    // the current attempt and are never both true.
    bool wanted = false;
    bool opening = false;
    bool ready = false;
    // Reports of earlier connections are ignored.
    uint64_t generation = 0;
    // -1 means that no retry is scheduled.
    int64_t retryAt = -1;
    int64_t retryDelay = 0;
    int64_t nextId = 1;
    std::deque<Pending> pending;

    void open() {
        opening = true;
        ready = false;
        // Each attempt takes a new number, and its callbacks compare it on the client's thread,
        // after posting. A report already queued when a newer attempt starts is therefore still
        // dropped.
        const uint64_t own = ++generation;
        std::weak_ptr<State> weak = weak_from_this();
        ClientTransport::Events events;
        // Nothing to do yet: the server speaks first, with its nonce.
        events.opened = [] {};
        events.received = [weak, own, post = post](std::string text) {
            post([weak, own, text = std::move(text)]() mutable {
                if (auto self = weak.lock(); self && self->generation == own) self->onReceived(std::move(text));
            });
        };
        events.closed = [weak, own, post = post](std::string) {
            post([weak, own] {
                if (auto self = weak.lock(); self && self->generation == own) self->onClosed();
            });
        };
        transport->open(settings.endpoint, settings.certificateFile, std::move(events));
    }

    void onReceived(std::string text) {
        WireMessage message;
        try {
            message = WireMessage::parse(text, wire::MAX_SERVER_MESSAGE_BYTES);
        } catch (const runtime::error::Error&) {
            return;
        }
        const std::string type = message.string(wire::TYPE).value_or("");
        // Until the server confirms the handshake, anything but the nonce and the ready message is
        // ignored.
        if (!ready) {
            if (type == wire::NONCE) {
                WireMessage answer;
                answer.set(wire::TYPE, wire::HANDSHAKE);
                answer.set(wire::HMAC, protocol::Crypto::handshakeAnswer(settings.apiSecret,
                                                                          message.string(wire::NONCE).value_or("")));
                transport->send(answer.toJSONString());
            } else if (type == wire::READY && message.boolean(wire::READY) == true) {
                ready = true;
                opening = false;
                retryDelay = 0;
                // Everything still queued is unsent here, since onClosed removed the sent
                // requests. They go out in the order they were made, before the availability
                // callback can add new ones.
                for (Pending& request : pending) {
                    request.sent = true;
                    transport->send(request.text);
                }
                if (availability) availability(true);
            }
            return;
        }
        if (type == wire::RESPONSE) {
            const auto id = message.integer(wire::ID);
            for (auto it = pending.begin(); it != pending.end(); ++it) {
                if (id && it->id == *id && it->sent) {
                    // The handler is moved out and the entry erased before the call, because the
                    // handler may send again and change the queue under the iterator. A response
                    // whose request has timed out matches nothing and is dropped.
                    ResponseHandler handler = std::move(it->handler);
                    pending.erase(it);
                    if (handler) handler(message);
                    return;
                }
            }
        } else if (type == wire::MESSAGE) {
            if (messages) messages(message);
        }
    }

    void onClosed() {
        const bool wasReady = ready;
        ready = false;
        opening = false;
        // Requests that were out may or may not have been carried out: they
        // end here, with an error, once.
        std::deque<Pending> waiting;
        std::vector<Pending> lost;
        for (Pending& request : pending) {
            if (request.sent) {
                lost.push_back(std::move(request));
            } else {
                waiting.push_back(std::move(request));
            }
        }
        pending = std::move(waiting);
        if (wanted) {
            // With the default settings the waits are 1000, 2000, 4000, 8000, 16000 and then 30000
            // ms, as 32000 is cut to the maximum. Reaching ready sets the delay back to 0.
            retryDelay = retryDelay == 0 ? settings.firstRetryMs : std::min(retryDelay * 2, settings.mostRetryMs);
            retryAt = clock() + retryDelay;
        }
        // Handlers run only after the queue, flags and retry time are settled, so a handler may
        // send a new request, which then waits for the next connection.
        for (Pending& request : lost) answerWithError(request, "connection", "the connection was lost");
        // An attempt that never became ready was not reported as available, so its failure is not
        // reported either.
        if (wasReady && availability) availability(false);
    }

    // Builds an error in the form of a server response, with the request's own id and kind, so
    // handlers need just one path for both.
    void answerWithError(Pending& request, const char* key, const char* text) {
        WireMessage response;
        response.set(wire::TYPE, wire::RESPONSE).set(wire::ID, request.id).set(wire::KIND, request.kind);
        WireMessage errors;
        errors.set(key, text);
        response.setValue(wire::ERRORS, errors.root());
        if (request.handler) request.handler(response);
    }
};

BackendClient::BackendClient(Settings settings, Availability availability, MessageHandler messages, Clock clock,
                             std::shared_ptr<ClientTransport> transport, Post post)
    : _state(std::make_shared<State>()), _settings(settings) {
    // The copy in _settings was made in the initializer list, so the parameter can be moved from
    // here.
    _state->settings = std::move(settings);
    _state->availability = std::move(availability);
    _state->messages = std::move(messages);
    _state->clock = clock ? std::move(clock) : [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
    _state->transport = transport ? std::move(transport) : std::make_shared<WebSocketTransport>();
    if (!post) {
        // The queue is looked up now, on the making thread; looked up inside the lambda, it would
        // be the transport thread's. If the queue is gone, the notice is dropped.
        std::weak_ptr<quandrel::concurrency::NoticeQueue> queue = quandrel::concurrency::NoticeQueue::current();
        post = [queue](std::function<void()> notice) {
            if (auto q = queue.lock()) q->post(std::move(notice));
        };
    }
    _state->post = std::move(post);
}

BackendClient::~BackendClient() {
    _state->wanted = false;
    // Reports already posted carry the old number and are ignored, even while poll still holds the
    // state.
    ++_state->generation;
    _state->transport->close();
}

void BackendClient::connect() {
    _state->wanted = true;
    if (_state->ready || _state->opening) return;
    _state->retryAt = -1;
    _state->open();
}

void BackendClient::disconnect() {
    _state->wanted = false;
    _state->retryAt = -1;
    _state->retryDelay = 0;
    if (!_state->ready && !_state->opening) return;
    // The close is reported here rather than when the transport gets round to it.
    ++_state->generation;
    _state->transport->close();
    // wanted is already false, so this schedules no retry. Sent requests get their errors before
    // disconnect returns.
    _state->onClosed();
}

bool BackendClient::available() const {
    return _state->ready;
}

bool BackendClient::connecting() const {
    return _state->opening;
}

bool BackendClient::wantsConnection() const {
    return _state->wanted;
}

void BackendClient::send(const std::string& kind, WireMessage request, ResponseHandler handler) {
    State::Pending pending;
    pending.id = _state->nextId++;
    pending.kind = kind;
    // The limit runs from here, including time spent queued: with 30000 ms, a request made at 5000
    // expires at the first poll at or after 35000, sent or not.
    pending.deadline = _state->clock() + _state->settings.requestTimeoutMs;
    pending.handler = std::move(handler);
    request.set(wire::TYPE, wire::REQUEST).set(wire::ID, pending.id).set(wire::KIND, kind);
    pending.text = request.toJSONString();
    if (_state->ready) {
        pending.sent = true;
        _state->transport->send(pending.text);
    }
    _state->pending.push_back(std::move(pending));
}

void BackendClient::poll() {
    // A handler called below may destroy the client; this copy keeps the state alive until poll
    // returns.
    auto state = _state;
    const int64_t now = state->clock();
    // Expired requests are taken out first and answered after the loop, since a handler that sends
    // would change the queue during the walk.
    std::vector<State::Pending> expired;
    for (auto it = state->pending.begin(); it != state->pending.end();) {
        if (it->deadline <= now) {
            expired.push_back(std::move(*it));
            it = state->pending.erase(it);
        } else {
            ++it;
        }
    }
    for (State::Pending& request : expired) state->answerWithError(request, "timeout", "no answer in time");
    if (state->wanted && !state->ready && !state->opening && state->retryAt >= 0 && now >= state->retryAt) {
        state->retryAt = -1;
        state->open();
    }
}

}  // namespace tavimore::backend::client
