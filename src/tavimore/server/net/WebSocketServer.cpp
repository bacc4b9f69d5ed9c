/*
 * Runs the listener: a pool of threads drives one io_context, and each accepted socket gets a
 * strand, so one session's steps run one at a time while different sessions run in parallel. A
 * session goes through TLS, HTTP upgrade, WebSocket accept, nonce and answer, then a loop of reads
 * that hands texts to the handler. Sends and closes from other threads are posted to the strand,
 * so they need no lock; the shared set of sessions has a mutex. Sessions stay alive through that
 * set and through the shared pointers held by their pending operations.
 */
#include "tavimore/server/net/WebSocketServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <set>
#include <utility>

#include "runtime/error/Error.h"
#include "tavimore/backend/protocol/Crypto.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/backend/protocol/WireMessage.h"
#include "tavimore/server/net/Connection.h"

namespace tavimore::server::net {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using backend::protocol::Crypto;
using backend::protocol::WireMessage;
namespace wire = backend::protocol::wire;

namespace {

std::atomic<uint64_t> gConnectionSerial{0};

// Drops the query first, then trailing slashes, so a slash inside the query does not count:
// "/play/abc/?v=1/2" becomes "/play/abc/", then "/play/abc", then "abc". A target of slashes alone
// gives an empty string.
std::string lastSegment(std::string_view target) {
    const size_t query = target.find('?');
    if (query != std::string_view::npos) target = target.substr(0, query);
    while (!target.empty() && target.back() == '/') target.remove_suffix(1);
    const size_t slash = target.rfind('/');
    return std::string(slash == std::string_view::npos ? target : target.substr(slash + 1));
}

}  // namespace

class Session;

// The io_context is declared ahead of the acceptor and the sessions, so it is destroyed after
// them. The handler is held by reference and must outlive the server.
struct WebSocketServer::Impl {
    Options options;
    Handler& handler;
    asio::io_context io;
    ssl::context tls{ssl::context::tls_server};
    tcp::acceptor acceptor{io};
    std::vector<std::thread> threads;
    std::mutex sessionsMutex;
    std::set<std::shared_ptr<Session>> sessions;
    std::atomic<bool> stopping{false};
    uint16_t boundPort = 0;

    Impl(Options o, Handler& h) : options(std::move(o)), handler(h) {}
    void accept();
    void forget(const std::shared_ptr<Session>& session);
};

// One client's connection. Its flags mark its progress: _accepted once WebSocket frames can be
// sent, _ready once the nonce is answered, _reported once the handler knows of it, _closing once
// no new text is taken, _finished once its end has been handled. They change on the strand only.
class Session : public Connection, public std::enable_shared_from_this<Session> {
public:
    Session(tcp::socket socket, WebSocketServer::Impl& server)
        : _server(server),
          _ws(std::move(socket), server.tls),
          _id(++gConnectionSerial),
          _tokens(server.options.messagesPerSecond * 2) {
        beast::error_code ec;
        auto endpoint = beast::get_lowest_layer(_ws).socket().remote_endpoint(ec);
        _peer = ec ? std::string("?") : endpoint.address().to_string() + ":" + std::to_string(endpoint.port());
        _lastRefill = std::chrono::steady_clock::now();
    }

    uint64_t id() const noexcept override { return _id; }
    const std::string& peer() const noexcept override { return _peer; }

    // Apart from the constructor because shared_from_this works only once a shared_ptr owns the
    // session. The deadline set here is not renewed, so it covers the TLS handshake and the
    // reading of the HTTP request together: 10 seconds in all by default.
    void start() {
        beast::get_lowest_layer(_ws).expires_after(std::chrono::seconds(_server.options.handshakeSeconds));
        _ws.next_layer().async_handshake(ssl::stream_base::server,
                                         beast::bind_front_handler(&Session::onTls, shared_from_this()));
    }

    void send(std::string text) override {
        // Posting lets any thread send, and keeps a handler that sends from inside its callback
        // from re-entering the session. self keeps the session alive until the post has run.
        asio::post(_ws.get_executor(), [self = shared_from_this(), text = std::move(text)]() mutable {
            self->queue(std::move(text));
        });
    }

    void close() override {
        asio::post(_ws.get_executor(), [self = shared_from_this()] { self->closeNow(websocket::close_code::normal); });
    }

    // On the session's strand. Waits for a write under way; one close at most.
    void closeNow(websocket::close_code code) {
        if (_closeStarted || _finished) return;
        // Set even when the close must wait: queue then drops new texts, and writeNext comes back
        // here with _closeCode once the texts already queued are out.
        _closing = true;
        _closeCode = code;
        // Before the WebSocket is accepted there is no close frame to send, so the socket itself
        // is shut and pending operations end with an error.
        if (!_accepted) {
            beast::error_code ec;
            beast::get_lowest_layer(_ws).socket().shutdown(tcp::socket::shutdown_both, ec);
            beast::get_lowest_layer(_ws).socket().close(ec);
            finish();
            return;
        }
        if (_writing) return;
        _closeStarted = true;
        _ws.async_close(code, [self = shared_from_this()](beast::error_code) {
            beast::error_code ec;
            beast::get_lowest_layer(self->_ws).socket().close(ec);
            self->finish();
        });
    }

private:
    void onTls(beast::error_code ec) {
        if (ec) return fail();
        _http = std::make_unique<http::request<http::string_body>>();
        _parser = std::make_unique<http::request_parser<http::string_body>>();
        _parser->header_limit(8192);
        _parser->body_limit(0);
        http::async_read(_ws.next_layer(), _buffer, *_parser,
                         beast::bind_front_handler(&Session::onUpgrade, shared_from_this()));
    }

    void onUpgrade(beast::error_code ec, size_t) {
        if (ec) return fail();
        auto request = _parser->release();
        const std::string key = lastSegment(std::string_view(request.target().data(), request.target().size()));
        if (!websocket::is_upgrade(request) ||
            !Crypto::equalsConstantTime(key, _server.options.apiKey)) {
            // Shared with the completion handler because async_write only refers to the response,
            // which must live until the write ends.
            auto response = std::make_shared<http::response<http::string_body>>(http::status::not_found,
                                                                                request.version());
            response->set(http::field::content_type, "text/plain");
            response->body() = "not found\n";
            response->keep_alive(false);
            response->prepare_payload();
            http::async_write(_ws.next_layer(), *response,
                              [self = shared_from_this(), response](beast::error_code, size_t) { self->fail(); });
            return;
        }
        // From here the WebSocket stream's own timers apply; the TCP stream's deadline would
        // otherwise still run and cut the connection.
        beast::get_lowest_layer(_ws).expires_never();
        websocket::stream_base::timeout timeout = websocket::stream_base::timeout::suggested(beast::role_type::server);
        timeout.handshake_timeout = std::chrono::seconds(_server.options.handshakeSeconds);
        timeout.idle_timeout = std::chrono::seconds(_server.options.idleSeconds);
        timeout.keep_alive_pings = true;
        _ws.set_option(timeout);
        _ws.read_message_max(_server.options.maxMessageBytes);
        _ws.text(true);
        _ws.async_accept(request, beast::bind_front_handler(&Session::onAccept, shared_from_this()));
    }

    void onAccept(beast::error_code ec) {
        if (ec) return fail();
        _accepted = true;
        _nonce = Crypto::base64(Crypto::randomBytes(32));
        WireMessage nonce;
        nonce.set(wire::TYPE, wire::NONCE).set(wire::NONCE, _nonce);
        queue(nonce.toJSONString());
        // The handshake must come within its time, or the connection goes.
        _handshakeTimer = std::make_unique<asio::steady_timer>(_ws.get_executor());
        _handshakeTimer->expires_after(std::chrono::seconds(_server.options.handshakeSeconds));
        _handshakeTimer->async_wait([self = shared_from_this()](beast::error_code timerError) {
            // Cancelling ends the wait with an error, but a timer that had already expired may
            // still run without one, hence the second check on _ready.
            if (!timerError && !self->_ready) self->closeNow(websocket::close_code::policy_error);
        });
        read();
    }

    void read() {
        _ws.async_read(_buffer, beast::bind_front_handler(&Session::onRead, shared_from_this()));
    }

    void onRead(beast::error_code ec, size_t) {
        if (ec) return fail();
        std::string text = beast::buffers_to_string(_buffer.data());
        // The buffer has to be emptied before the next read, which appends to it; otherwise the
        // next text would begin with this one.
        _buffer.consume(_buffer.size());
        if (!_ws.got_text()) return closeNow(websocket::close_code::bad_payload);
        if (!_ready) {
            if (!acceptHandshake(text)) {
                WireMessage refused;
                refused.set(wire::TYPE, wire::READY).setNull(wire::READY);
                refused.set(wire::ERRORS, "handshake refused");
                queue(refused.toJSONString());
                // No further read is started, and writeNext closes with policy_error once the
                // refusal has been written.
                _closeAfterWrites = true;
                return;
            }
            _ready = true;
            if (_handshakeTimer) _handshakeTimer->cancel();
            WireMessage ready;
            ready.set(wire::TYPE, wire::READY).set(wire::READY, true);
            queue(ready.toJSONString());
            // READY is queued ahead of this call, so it goes out before anything the handler
            // sends. _reported then lets finish answer this call with one closed.
            _server.handler.opened(shared_from_this());
            _reported = true;
        } else if (takeToken()) {
            _server.handler.received(shared_from_this(), std::move(text));
        } else {
            WireMessage refused;
            refused.set(wire::TYPE, wire::RESPONSE).set(wire::KIND, "rateLimited");
            refused.set(wire::ERRORS, "too many messages");
            queue(refused.toJSONString());
        }
        if (!_closing) read();
    }

    bool acceptHandshake(const std::string& text) {
        try {
            WireMessage message = WireMessage::parse(text, 4096);
            if (message.string(wire::TYPE) != wire::HANDSHAKE) return false;
            const auto answer = message.string(wire::HMAC);
            return answer && Crypto::equalsConstantTime(*answer,
                                                        Crypto::handshakeAnswer(_server.options.apiSecret, _nonce));
        } catch (const runtime::error::Error&) {
            return false;
        }
    }

    // A token bucket refilled by elapsed time, not by a timer. At 200 a second it holds 400 tokens
    // at most; once emptied, it has one again after 5 ms. The steady clock keeps a change of the
    // system time from adding or taking tokens.
    bool takeToken() {
        const auto now = std::chrono::steady_clock::now();
        const double rate = _server.options.messagesPerSecond;
        _tokens = std::min(rate * 2, _tokens + rate * std::chrono::duration<double>(now - _lastRefill).count());
        _lastRefill = now;
        if (_tokens < 1) return false;
        _tokens -= 1;
        return true;
    }

    // _queuedBytes counts the text being written as well as those waiting. With a limit of 100 and
    // 80 queued, a text of 30 makes 110 and closes the session; that text is not stored.
    void queue(std::string text) {
        if (_closing) return;
        _queuedBytes += text.size();
        if (_queuedBytes > _server.options.maxQueuedBytes) return closeNow(websocket::close_code::policy_error);
        _outgoing.push_back(std::move(text));
        if (!_writing) writeNext();
    }

    // One write runs at a time and its completion starts the next, so texts go out in the order
    // queued. The buffer refers to the front string, which stays in place because push_back on a
    // deque moves no element; it is popped only after the write.
    void writeNext() {
        if (_outgoing.empty()) {
            if (_closeAfterWrites) closeNow(websocket::close_code::policy_error);
            if (_closing) closeNow(_closeCode);
            return;
        }
        _writing = true;
        _ws.async_write(asio::buffer(_outgoing.front()), [self = shared_from_this()](beast::error_code ec, size_t) {
            self->_writing = false;
            self->_queuedBytes -= self->_outgoing.front().size();
            self->_outgoing.pop_front();
            if (ec) return self->fail();
            self->writeNext();
        });
    }

    // Drops the socket with no close frame. Other pending operations then end with errors and may
    // come back here, where _finished stops a second report.
    void fail() {
        _closing = true;
        beast::error_code ec;
        beast::get_lowest_layer(_ws).socket().close(ec);
        finish();
    }

    // The body runs once, whichever path comes first. Cancelling the timer lets go of the session
    // pointer its handler holds, and closed is told only of a session that was opened.
    void finish() {
        if (_finished) return;
        _finished = true;
        if (_handshakeTimer) _handshakeTimer->cancel();
        if (_reported) _server.handler.closed(shared_from_this());
        _server.forget(shared_from_this());
    }

    WebSocketServer::Impl& _server;
    websocket::stream<beast::ssl_stream<beast::tcp_stream>> _ws;
    beast::flat_buffer _buffer;
    std::unique_ptr<http::request<http::string_body>> _http;
    std::unique_ptr<http::request_parser<http::string_body>> _parser;
    std::unique_ptr<asio::steady_timer> _handshakeTimer;
    std::deque<std::string> _outgoing;
    size_t _queuedBytes = 0;
    uint64_t _id;
    std::string _peer;
    std::string _nonce;
    double _tokens;
    std::chrono::steady_clock::time_point _lastRefill;
    bool _accepted = false;
    bool _ready = false;
    bool _reported = false;
    bool _writing = false;
    bool _closing = false;
    bool _closeAfterWrites = false;
    bool _closeStarted = false;
    websocket::close_code _closeCode = websocket::close_code::normal;
    bool _finished = false;
};

// Keeps one accept pending by starting the next from the completion, after an error too; once
// stopping is set the chain ends. The session is in the set before its start, so forget has an
// entry to erase however early it fails.
void WebSocketServer::Impl::accept() {
    acceptor.async_accept(asio::make_strand(io), [this](beast::error_code ec, tcp::socket socket) {
        if (stopping) return;
        if (!ec) {
            beast::error_code nodelay;
            socket.set_option(tcp::no_delay(true), nodelay);
            auto session = std::make_shared<Session>(std::move(socket), *this);
            {
                std::lock_guard<std::mutex> lock(sessionsMutex);
                sessions.insert(session);
            }
            session->start();
        }
        accept();
    });
}

void WebSocketServer::Impl::forget(const std::shared_ptr<Session>& session) {
    std::lock_guard<std::mutex> lock(sessionsMutex);
    sessions.erase(session);
}

WebSocketServer::WebSocketServer(Options options, Handler& handler)
    : _impl(std::make_unique<Impl>(std::move(options), handler)) {
    beast::error_code ec;
    // These options leave TLS 1.2 and newer. The files are loaded in the constructor, so a bad one
    // shows before a port is opened.
    _impl->tls.set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                           ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1 | ssl::context::single_dh_use);
    _impl->tls.use_certificate_chain_file(_impl->options.certificateFile, ec);
    if (ec) throw runtime::error::Error("tls: cannot load the certificate " + _impl->options.certificateFile);
    _impl->tls.use_private_key_file(_impl->options.privateKeyFile, ssl::context::pem, ec);
    if (ec) throw runtime::error::Error("tls: cannot load the private key " + _impl->options.privateKeyFile);
}

WebSocketServer::~WebSocketServer() {
    stop();
}

// Each step runs only while ec is clear, so the message tells of the first failure. The port is
// read back after bind because port 0 lets the system choose. accept comes before the threads,
// since run returns at once on an io_context with no work.
void WebSocketServer::start() {
    beast::error_code ec;
    const auto address = asio::ip::make_address(_impl->options.address, ec);
    if (ec) throw runtime::error::Error("listen: bad address " + _impl->options.address);
    tcp::endpoint endpoint(address, _impl->options.port);
    _impl->acceptor.open(endpoint.protocol(), ec);
    if (!ec) _impl->acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec) _impl->acceptor.bind(endpoint, ec);
    if (!ec) _impl->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) throw runtime::error::Error("listen: " + ec.message());
    _impl->boundPort = _impl->acceptor.local_endpoint().port();
    _impl->accept();
    const int count = _impl->options.ioThreads < 1 ? 1 : _impl->options.ioThreads;
    for (int i = 0; i < count; ++i) _impl->threads.emplace_back([this] { _impl->io.run(); });
}

uint16_t WebSocketServer::port() const noexcept {
    return _impl->boundPort;
}

// Runs once: exchange lets the first caller through, so the destructor's call after an explicit
// stop returns at once. It must not be called from a handler callback, because it joins the
// threads those run on. The loop waits up to 2 seconds, looking every 10 ms, for finishing
// sessions to empty the set.
void WebSocketServer::stop() {
    if (!_impl || _impl->stopping.exchange(true)) return;
    asio::post(_impl->io, [this] {
        beast::error_code ec;
        _impl->acceptor.close(ec);
    });
    std::vector<std::shared_ptr<Session>> open;
    {
        // The copy lets close be called without the lock, which forget also takes as sessions
        // finish.
        std::lock_guard<std::mutex> lock(_impl->sessionsMutex);
        open.assign(_impl->sessions.begin(), _impl->sessions.end());
    }
    for (const auto& session : open) session->close();
    // Give the closes a moment, then end the loop whatever is left.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
        {
            std::lock_guard<std::mutex> lock(_impl->sessionsMutex);
            if (_impl->sessions.empty()) break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    _impl->io.stop();
    for (auto& thread : _impl->threads) {
        if (thread.joinable()) thread.join();
    }
    _impl->threads.clear();
    std::lock_guard<std::mutex> lock(_impl->sessionsMutex);
    _impl->sessions.clear();
}

}  // namespace tavimore::server::net
