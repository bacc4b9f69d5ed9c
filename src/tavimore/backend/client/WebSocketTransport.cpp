/*
 * Runs secure WebSocket connections on one background thread that lives as long as the transport.
 * Each open creates a Link, which goes through resolving, TCP, TLS and the WebSocket handshake,
 * then reads in a loop and writes queued texts one by one. Public calls take a mutex to reach the
 * current Link and post their work to its executor, so a connection's state changes on the
 * background thread. Every failure in a Link ends in finish, which reports the close once.
 */
#include "tavimore/backend/client/WebSocketTransport.h"

#include <openssl/ssl.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "tavimore/backend/protocol/Wire.h"

namespace tavimore::backend::client {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;

// One connection attempt and its life; a new open makes a new one.
class Link : public std::enable_shared_from_this<Link> {
public:
    // Must be owned by a shared_ptr: each pending operation holds a reference, which keeps the
    // Link alive after the transport has let go of it.
    Link(asio::io_context& io, ssl::context& tls, ClientTransport::Events events)
        : _resolver(asio::make_strand(io)), _ws(asio::make_strand(io), tls), _events(std::move(events)) {}

    void start(std::string host, std::string port, std::string path) {
        _host = std::move(host);
        _path = std::move(path);
        asio::dispatch(_ws.get_executor(), [self = shared_from_this(), port = std::move(port)] {
            self->_resolver.async_resolve(self->_host, port,
                                          beast::bind_front_handler(&Link::onResolve, self->shared_from_this()));
        });
    }

    void send(std::string text) {
        asio::post(_ws.get_executor(), [self = shared_from_this(), text = std::move(text)]() mutable {
            if (self->_done) return;
            self->_outgoing.push_back(std::move(text));
            // Before the handshake is done the text just stays queued, and onHandshake starts the
            // writing. While a write is running, its completion picks up the next text.
            if (self->_open && !self->_writing) self->writeNext();
        });
    }

    void close() {
        asio::post(_ws.get_executor(), [self = shared_from_this()] {
            if (self->_done) return;
            // With no WebSocket session yet there is no closing handshake to make, so the socket
            // is closed at once.
            if (!self->_open) return self->finish("closed");
            self->_closing = true;
            self->_ws.async_close(websocket::close_code::normal,
                                  [self](beast::error_code) { self->finish("closed"); });
        });
    }

private:
    void onResolve(beast::error_code ec, tcp::resolver::results_type results) {
        if (ec) return finish("cannot resolve the server");
        // One deadline covers both the TCP connect and the TLS handshake: a connect that takes 4 s
        // leaves 11 s for TLS. Resolving the name comes before it and is not counted.
        beast::get_lowest_layer(_ws).expires_after(std::chrono::seconds(15));
        beast::get_lowest_layer(_ws).async_connect(results,
                                                   beast::bind_front_handler(&Link::onConnect, shared_from_this()));
    }

    void onConnect(beast::error_code ec, tcp::resolver::results_type::endpoint_type) {
        if (ec) return finish("cannot connect");
        beast::error_code ignored;
        beast::get_lowest_layer(_ws).socket().set_option(tcp::no_delay(true), ignored);
        SSL* native = _ws.next_layer().native_handle();
        // Names the host in the TLS greeting, so a server with several certificates can choose the
        // right one.
        SSL_set_tlsext_host_name(native, _host.c_str());
        // The certificate must be for the host we asked for.
        X509_VERIFY_PARAM* param = SSL_get0_param(native);
        X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        boost::system::error_code addressError;
        asio::ip::make_address(_host, addressError);
        if (addressError) {
            SSL_set1_host(native, _host.c_str());
        } else {
            X509_VERIFY_PARAM_set1_ip_asc(param, _host.c_str());
        }
        _ws.next_layer().async_handshake(ssl::stream_base::client,
                                         beast::bind_front_handler(&Link::onTls, shared_from_this()));
    }

    void onTls(beast::error_code ec) {
        if (ec) return finish("the server's certificate was refused or TLS failed");
        // The WebSocket stream has timeouts of its own, set next. The 15 s deadline must go first,
        // or it would cut off the established connection.
        beast::get_lowest_layer(_ws).expires_never();
        _ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
        // The same limit that BackendClient uses when parsing; a larger message fails the read and
        // ends the connection.
        _ws.read_message_max(protocol::wire::MAX_SERVER_MESSAGE_BYTES);
        _ws.text(true);
        _ws.async_handshake(_host, _path, beast::bind_front_handler(&Link::onHandshake, shared_from_this()));
    }

    void onHandshake(beast::error_code ec) {
        if (ec) return finish("the server refused the connection");
        _open = true;
        if (_events.opened) _events.opened();
        if (!_outgoing.empty()) writeNext();
        read();
    }

    void read() {
        _ws.async_read(_buffer, [self = shared_from_this()](beast::error_code ec, size_t) {
            // A closing handshake also ends the pending read, often before the async_close handler
            // runs; _closing keeps that from being reported as a loss.
            if (ec) return self->finish(self->_closing ? "closed" : "connection lost");
            std::string text = beast::buffers_to_string(self->_buffer.data());
            // The buffer keeps its content between reads, so without this the next text would
            // begin with the old one.
            self->_buffer.consume(self->_buffer.size());
            if (self->_events.received) self->_events.received(std::move(text));
            self->read();
        });
    }

    void writeNext() {
        if (_outgoing.empty() || _done) return;
        // Beast allows one write at a time on a stream; this flag makes send wait its turn.
        _writing = true;
        // The buffer only points at the front text, which must stay in the queue until the write
        // is over. Appending to a deque leaves references to its elements valid.
        _ws.async_write(asio::buffer(_outgoing.front()), [self = shared_from_this()](beast::error_code ec, size_t) {
            self->_writing = false;
            if (!self->_outgoing.empty()) self->_outgoing.pop_front();
            if (ec) return self->finish("connection lost");
            self->writeNext();
        });
    }

    // Reached from several handlers, as closing the socket makes the remaining operations fail
    // too; _done lets only the first reason through. The events are cleared before the call, so
    // nothing is reported after the close.
    void finish(const std::string& why) {
        if (_done) return;
        _done = true;
        beast::error_code ec;
        beast::get_lowest_layer(_ws).socket().close(ec);
        auto closed = std::move(_events.closed);
        _events = {};
        if (closed) closed(why);
    }

    tcp::resolver _resolver;
    websocket::stream<beast::ssl_stream<beast::tcp_stream>> _ws;
    beast::flat_buffer _buffer;
    ClientTransport::Events _events;
    std::deque<std::string> _outgoing;
    std::string _host;
    std::string _path;
    bool _open = false;
    bool _writing = false;
    bool _closing = false;
    bool _done = false;
};

struct WebSocketTransport::Impl {
    // Declared first and so destroyed last, because the work guard and the link's sockets depend
    // on it.
    asio::io_context io;
    // Keeps run from returning while there is no connection, so the thread is still there for the
    // next open.
    asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};
    std::thread thread;
    std::mutex mutex;
    std::shared_ptr<Link> link;
    std::string certificateFile;
    std::unique_ptr<ssl::context> tls;
    // Contexts replaced while a connection made with them may still run.
    std::vector<std::unique_ptr<ssl::context>> retired;
};

WebSocketTransport::WebSocketTransport() : _impl(std::make_shared<Impl>()) {
    // The thread has only a raw pointer to Impl, which is why the destructor joins it before Impl
    // can go.
    _impl->thread = std::thread([impl = _impl.get()] { impl->io.run(); });
}

WebSocketTransport::~WebSocketTransport() {
    close();
    _impl->work.reset();
    // Releasing the guard alone would let run go on as long as a connection had operations
    // pending; stop makes it return so that join does not wait for them.
    _impl->io.stop();
    if (_impl->thread.joinable()) _impl->thread.join();
}

// Splits "host:8443/a" after the scheme into "host", "8443" and "/a"; a missing port becomes 443
// and a missing path "/". The port is not checked to be a number. On false, the outputs may be
// partly filled.
bool WebSocketTransport::splitEndpoint(const std::string& endpoint, std::string& host, std::string& port,
                                       std::string& path) {
    const std::string scheme = "wss://";
    if (endpoint.rfind(scheme, 0) != 0) return false;
    const std::string rest = endpoint.substr(scheme.size());
    const size_t slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    path = slash == std::string::npos ? "/" : rest.substr(slash);
    if (authority.empty()) return false;
    if (authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string::npos) return false;
        host = authority.substr(1, close - 1);
        // For "[::1]:8443" the bracket is at 4 and the port starts at 6. "[::1]" is too short for
        // a port and gets 443, while "[::1]:" gives an empty port and is refused below.
        port = close + 2 <= authority.size() && authority[close + 1] == ':' ? authority.substr(close + 2) : "443";
    } else {
        const size_t colon = authority.rfind(':');
        host = authority.substr(0, colon);
        port = colon == std::string::npos ? "443" : authority.substr(colon + 1);
    }
    return !host.empty() && !port.empty();
}

void WebSocketTransport::open(const std::string& endpoint, const std::string& certificateFile, Events events) {
    std::string host;
    std::string port;
    std::string path;
    if (!splitEndpoint(endpoint, host, port, path)) {
        if (events.closed) events.closed("the endpoint is no wss:// address");
        return;
    }
    std::lock_guard<std::mutex> lock(_impl->mutex);
    // The old Link closes in the background and reports to its own events, apart from those of the
    // new one.
    if (_impl->link) _impl->link->close();
    // The context is kept across reconnections and rebuilt only when another certificate path is
    // given.
    if (!_impl->tls || _impl->certificateFile != certificateFile) {
        auto tls = std::make_unique<ssl::context>(ssl::context::tls_client);
        tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                         ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
        tls->set_verify_mode(ssl::verify_peer);
        boost::system::error_code ec;
        // A given file replaces the system's authorities rather than adding to them.
        if (certificateFile.empty()) {
            tls->set_default_verify_paths(ec);
        } else {
            tls->load_verify_file(certificateFile, ec);
        }
        if (ec) {
            if (events.closed) events.closed("cannot load the certificate to trust");
            return;
        }
        if (_impl->tls) _impl->retired.push_back(std::move(_impl->tls));
        _impl->tls = std::move(tls);
        _impl->certificateFile = certificateFile;
    }
    _impl->link = std::make_shared<Link>(_impl->io, *_impl->tls, std::move(events));
    _impl->link->start(host, port, path);
}

void WebSocketTransport::send(std::string text) {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    // Without a current Link the text is dropped; queuing across connections is BackendClient's
    // work.
    if (_impl->link) _impl->link->send(std::move(text));
}

void WebSocketTransport::close() {
    std::lock_guard<std::mutex> lock(_impl->mutex);
    if (_impl->link) _impl->link->close();
    // This gives up only the transport's reference; the posted close holds its own until it has
    // run.
    _impl->link.reset();
}

}  // namespace tavimore::backend::client
