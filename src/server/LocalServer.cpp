/*
 * Starts the game server by loading its secrets, building the request handler and opening the
 * HTTPS listener in front of it.
 */
#include "server/LocalServer.h"

#include "server/Api.h"
#include "server/HttpsListener.h"
#include "server/Secrets.h"

namespace server {

struct LocalServer::Parts {
    explicit Parts(const Options& options)
        : secrets(LoadSecrets(options.data, options.randomHex ? options.randomHex : RandomHex)),
          api(options.data, secrets.signingKey, options.now, options.randomHex),
          listener(secrets, options.bind, options.port,
                   [this](const Request& request) { return api.Answer(request); }) {}

    // Members are built in this order and destroyed in reverse, so api exists before the
    // listener's threads call it and outlives them.
    Secrets secrets;
    Api api;
    HttpsListener listener;
};

LocalServer::LocalServer(Options options) : _parts(std::make_unique<Parts>(options)) {}

LocalServer::~LocalServer() = default;

int LocalServer::Port() const {
    return _parts->listener.Port();
}

std::string LocalServer::Host() const {
    return fmt::format("localhost:{}", Port());
}

std::filesystem::path LocalServer::CertificatePath() const {
    return _parts->secrets.certificate;
}

} // namespace server
