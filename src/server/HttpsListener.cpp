#include "server/HttpsListener.h"

#include "server/Secrets.h"

#include <httplib.h>

namespace server {
namespace {

constexpr std::size_t MAX_BODY_BYTES = std::size_t{256} * 1024;
// A connection keeps its thread while it is open, and a client opens one for each table it is writing.
constexpr std::size_t THREADS = 48;
constexpr std::size_t REQUESTS_PER_CONNECTION = 100000;
constexpr const char* PATHS = "/api/[A-Za-z0-9_/]{1,64}";

// The sockets of the open connections. The library lets an idle connection run into its time-out before it stops,
// so we hang up on them ourselves.
class Connections {
public:
    void Watch(SSL_CTX* context) {
        SSL_CTX_set_app_data(context, this);
        SSL_CTX_set_info_callback(context, [](const SSL* ssl, int event, int) {
            if (event & SSL_CB_HANDSHAKE_START)
                static_cast<Connections*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(ssl)))->Add(const_cast<SSL*>(ssl));
        });
    }

    // Only reading ends: an answer that is being written still goes out.
    void HangUp() {
        const std::lock_guard lock(_mutex);
        _closing = true;
        for (const auto& [ssl, socket] : _sockets)
            shutdown(socket, SHUT_RD);
    }

private:
    void Add(SSL* ssl) {
        static const int SLOT = SSL_get_ex_new_index(0, nullptr, nullptr, nullptr, OnFree);
        const std::lock_guard lock(_mutex);
        SSL_set_ex_data(ssl, SLOT, this);
        _sockets[ssl] = SSL_get_fd(ssl);
        if (_closing)
            shutdown(SSL_get_fd(ssl), SHUT_RD);
    }

    // Runs just before the library closes the socket, for the client's connections too, which have no owner.
    static void OnFree(void* ssl, void* owner, CRYPTO_EX_DATA*, int, long, void*) {
        if (auto* self = static_cast<Connections*>(owner)) {
            const std::lock_guard lock(self->_mutex);
            self->_sockets.erase(ssl);
        }
    }

    std::mutex _mutex;
    std::map<const void*, int> _sockets;
    bool _closing = false;
};

void Send(const Response& response, httplib::Response& to) {
    to.status = response.status;
    to.set_content(response.body, "application/json");
}

Response Serve(const httplib::Request& from, const httplib::ContentReader& read,
               const HttpsListener::Handler& handler) {
    if (from.is_multipart_form_data())
        return Refuse(415, "The body must be JSON.");

    Request request{from.method, from.path, from.get_param_value("type"), from.get_header_value("Authorization")};
    // The size is counted as it arrives, since a chunked or compressed body does not announce it.
    // What goes beyond the limit is read and dropped, so that the sender gets to hear the refusal.
    std::size_t size = 0;
    const auto append = [&](const char* bytes, std::size_t count) {
        size += count;
        if (size <= MAX_BODY_BYTES)
            request.body.append(bytes, count);
        return size <= 64 * MAX_BODY_BYTES;
    };
    const bool hasBody = from.has_header("Content-Length") || from.has_header("Transfer-Encoding");
    const bool whole = !hasBody || read(append);
    if (size > MAX_BODY_BYTES)
        return Refuse(413, "The body is too large.");
    return whole ? handler(request) : Refuse(400, "The body did not arrive whole.");
}

} // namespace

class HttpsListener::Server : public httplib::SSLServer {
public:
    using SSLServer::SSLServer;

    // The library's backlog of five makes a burst of new connections wait a second for the kernel's retry.
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }

    Connections connections;
    std::thread thread;
};

HttpsListener::HttpsListener(const Secrets& secrets, const std::string& address, int port, Handler handler)
    : _server(std::make_unique<Server>(secrets.certificate.c_str(), secrets.certificateKey.c_str())) {
    if (!_server->is_valid())
        throw std::runtime_error(fmt::format("{} is damaged or does not match {}. Delete it, and a new pair is made.",
                                             secrets.certificate.string(), secrets.certificateKey.string()));
    _server->connections.Watch(_server->ssl_context());
    _server->new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
    _server->set_tcp_nodelay(true);
    _server->set_keep_alive_max_count(REQUESTS_PER_CONNECTION);
    // The library's default would let a second server share the port silently.
    _server->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    const auto serve = [handler = std::move(handler)](const httplib::Request& from, httplib::Response& to,
                                                      const httplib::ContentReader& read) {
        Send(Serve(from, read, handler), to);
    };
    _server->Post(PATHS, serve);
    _server->Delete(PATHS, serve);
    _server->set_error_handler([](const httplib::Request&, httplib::Response& to) {
        if (to.body.empty())
            Send(Refuse(to.status, to.status == 404 ? "There is no such path." : "The request is malformed."), to);
    });

    if (port == 0)
        _port = _server->bind_to_any_port(address);
    else if (_server->bind_to_port(address, port))
        _port = port;
    if (_port <= 0)
        throw std::runtime_error(fmt::format("Cannot listen on {} port {}", address, port));
    _server->WidenBacklog();

    _server->thread = std::thread([server = _server.get()] { server->listen_after_bind(); });
    // A stop that came before the thread had started would be missed.
    while (!_server->is_running())
        std::this_thread::yield();
}

HttpsListener::~HttpsListener() {
    _server->stop();
    _server->connections.HangUp();
    _server->thread.join();
}

} // namespace server
