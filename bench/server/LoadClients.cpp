/*
 * Drives many websocket sessions over TLS from one shared io_context and times requests until
 * their responses. open() starts a chain per connection: TCP connect, TLS handshake, websocket
 * handshake, then a read loop that answers the server's nonce and reports the outcome through a
 * promise open() waits on. request() posts to the connection's strand, which files the callback
 * under a new id; the response with that id runs it. The push counter is shared by the strands and
 * so is atomic. open() must have returned before request() or call() is used, since the list of
 * connections has no lock.
 */
#include "LoadClients.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <future>
#include <map>
#include <thread>
#include <vector>

#include "tavimore/backend/protocol/Crypto.h"
#include "tavimore/backend/protocol/Wire.h"

namespace server_bench {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
namespace wire = tavimore::backend::protocol::wire;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// One session, kept alive by the shared pointers its pending handlers hold. The stream is built on
// a strand, so its handlers never run at the same time and the fields need no mutex; other threads
// must post to ws.get_executor() to touch them once the session has started.
struct Connection : std::enable_shared_from_this<Connection> {
    Connection(asio::io_context& io, ssl::context& tls) : ws(asio::make_strand(io), tls) {}

    websocket::stream<beast::ssl_stream<beast::tcp_stream>> ws;
    beast::flat_buffer buffer;
    // The front text is the one being sent. async_write refers to its bytes without copying them,
    // and push_back on a deque leaves references to elements valid, so more texts can be queued
    // meanwhile.
    std::deque<std::string> out;
    bool writing = false;
    bool ready = false;
    int64_t nextId = 1;
    std::map<int64_t, std::pair<Clock::time_point, LoadClients::Done>> pending;
    std::string secret;
    std::promise<bool> opened;
    bool reported = false;
    std::atomic<uint64_t>* pushes = nullptr;

    // A promise takes one value and throws on a second, so later outcomes are dropped: a read
    // error after the handshake was reported changes nothing.
    void report(bool ok) {
        if (reported) return;
        reported = true;
        opened.set_value(ok);
    }

    void write(std::string text) {
        out.push_back(std::move(text));
        if (!writing) next();
    }
    // A websocket stream allows one outstanding async_write. With A and B queued, B waits until
    // A's completion pops A and calls this again.
    void next() {
        if (out.empty()) return;
        writing = true;
        ws.async_write(asio::buffer(out.front()), [self = shared_from_this()](beast::error_code ec, size_t) {
            self->writing = false;
            self->out.pop_front();
            if (!ec) self->next();
        });
    }
    void read() {
        ws.async_read(buffer, [self = shared_from_this()](beast::error_code ec, size_t) {
            if (ec) {
                self->report(false);
                return;
            }
            std::string text = beast::buffers_to_string(self->buffer.data());
            // async_read appends to the buffer, so without this the next message would be joined
            // to this one.
            self->buffer.consume(self->buffer.size());
            self->onText(text);
            self->read();
        });
    }
    void onText(const std::string& text) {
        auto message = LoadClients::WireMessage::parse(text, wire::MAX_SERVER_MESSAGE_BYTES);
        const std::string type = message.string(wire::TYPE).value_or("");
        if (type == wire::NONCE) {
            LoadClients::WireMessage answer;
            answer.set(wire::TYPE, wire::HANDSHAKE)
                .set(wire::HMAC, tavimore::backend::protocol::Crypto::handshakeAnswer(secret, *message.string(wire::NONCE)));
            write(answer.toJSONString());
        } else if (type == wire::READY) {
            ready = message.boolean(wire::READY).value_or(false);
            report(ready);
        } else if (type == wire::RESPONSE) {
            // Ids start at 1, so a response without an id becomes -1 and matches nothing.
            auto found = pending.find(message.integer(wire::ID).value_or(-1));
            if (found == pending.end()) return;
            // The entry leaves the map before the callback runs, so a second response with the
            // same id is ignored.
            auto [start, done] = std::move(found->second);
            pending.erase(found);
            // Includes any time the request waited in the queue behind earlier writes; 0.0125
            // seconds gives 12.5.
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            if (done) done(message, ms);
        } else if (type == wire::MESSAGE) {
            ++*pushes;
        }
    }
};

struct LoadClients::Impl {
    std::string host, port, path, secret;
    asio::io_context io;
    // Keeps run() from returning while there is nothing to do, as between the constructor and
    // open().
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    ssl::context tls{ssl::context::tls_client};
    std::vector<std::thread> threads;
    std::vector<std::shared_ptr<Connection>> connections;
    std::atomic<uint64_t> pushes{0};
};

LoadClients::LoadClients(std::string host, std::string port, std::string path, std::string secret,
                         std::string certificate, int threads)
    : _impl(std::make_unique<Impl>()) {
    _impl->host = std::move(host);
    _impl->port = std::move(port);
    _impl->path = std::move(path);
    _impl->secret = std::move(secret);
    _impl->tls.set_verify_mode(ssl::verify_peer);
    _impl->tls.load_verify_file(certificate);
    // Threads start last: load_verify_file throws when it cannot load the file, and a joinable
    // thread destroyed during that unwinding would end the process.
    for (int i = 0; i < threads; ++i) _impl->threads.emplace_back([this] { _impl->io.run(); });
}

LoadClients::~LoadClients() {
    close();
}

// Failed connections keep their place in the list, so an index counts attempts: if the second of
// three fails, open returns 2 and the usable indexes are 0 and 2.
int LoadClients::open(int count) {
    tcp::resolver resolver(_impl->io);
    auto endpoints = resolver.resolve(_impl->host, _impl->port);
    std::vector<std::future<bool>> waits;
    for (int i = 0; i < count; ++i) {
        auto c = std::make_shared<Connection>(_impl->io, _impl->tls);
        c->secret = _impl->secret;
        c->pushes = &_impl->pushes;
        waits.push_back(c->opened.get_future());
        _impl->connections.push_back(c);
        asio::dispatch(c->ws.get_executor(), [this, c, endpoints] {
            beast::get_lowest_layer(c->ws).async_connect(endpoints, [this, c](beast::error_code ec, auto) {
                if (ec) return c->report(false);
                beast::error_code ignored;
                // Small requests go out at once instead of being held back to be merged, which
                // would distort the times. A failure to set it does not stop the connection.
                beast::get_lowest_layer(c->ws).socket().set_option(tcp::no_delay(true), ignored);
                c->ws.next_layer().async_handshake(ssl::stream_base::client, [this, c](beast::error_code tlsError) {
                    if (tlsError) return c->report(false);
                    c->ws.read_message_max(wire::MAX_SERVER_MESSAGE_BYTES);
                    c->ws.async_handshake(_impl->host, _impl->path, [c](beast::error_code wsError) {
                        if (wsError) return c->report(false);
                        c->read();
                    });
                });
            });
        });
    }
    int ready = 0;
    for (auto& wait : waits) ready += wait.get() ? 1 : 0;
    return ready;
}

void LoadClients::request(int connection, const std::string& kind, WireMessage fields, Done done) {
    auto c = _impl->connections.at(static_cast<size_t>(connection));
    asio::post(c->ws.get_executor(), [c, kind, fields = std::move(fields), done = std::move(done)]() mutable {
        // Numbering, filing and writing happen in one strand handler, so the entry is in place
        // before its response can be read.
        const int64_t id = c->nextId++;
        fields.set(wire::TYPE, wire::REQUEST).set(wire::ID, id).set(wire::KIND, kind);
        c->pending[id] = {Clock::now(), std::move(done)};
        c->write(fields.toJSONString());
    });
}

// The callback may refer to the local promise because this waits for it. Do not call it from a
// Done callback: it would block the strand that has to deliver the answer.
LoadClients::WireMessage LoadClients::call(int connection, const std::string& kind, WireMessage fields) {
    std::promise<WireMessage> answer;
    auto future = answer.get_future();
    request(connection, kind, std::move(fields), [&answer](const WireMessage& r, double) { answer.set_value(r); });
    return future.get();
}

uint64_t LoadClients::pushes() const {
    return _impl->pushes;
}

void LoadClients::close() {
    if (!_impl) return;
    for (auto& c : _impl->connections) {
        asio::post(c->ws.get_executor(), [c] {
            beast::error_code ec;
            beast::get_lowest_layer(c->ws).socket().close(ec);
        });
    }
    _impl->work.reset();
    // Makes run() return even with reads outstanding; the joins below would otherwise wait for
    // them. The threads are not started again, so a closed object cannot be reopened.
    _impl->io.stop();
    for (auto& t : _impl->threads) {
        if (t.joinable()) t.join();
    }
    _impl->threads.clear();
    _impl->connections.clear();
}

}  // namespace server_bench
