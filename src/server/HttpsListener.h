#pragma once

#include "server/Messages.h"

#include <functional>
#include <memory>

namespace server {

struct Secrets;

/// Listens for HTTPS until it is destroyed, and passes each POST and DELETE of bounded size to a handler.
/// The handler is called on several threads at once.
class HttpsListener {
public:
    using Handler = std::function<Response(const Request&)>;

    HttpsListener(const Secrets& secrets, const std::string& address, int port, Handler handler);
    ~HttpsListener();

    int Port() const { return _port; }

private:
    class Server;
    std::unique_ptr<Server> _server;
    int _port = 0;
};

} // namespace server
