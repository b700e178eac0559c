#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace server {

struct Options {
    /// Holds the database, the certificate and the keys. Made at first start.
    std::filesystem::path data;
    /// 0 takes any free port.
    int port = 0;
    std::string bind = "127.0.0.1";
    /// Seconds since 1970, called on the server's threads. The system clock when empty.
    std::function<std::int64_t()> now;
    /// So many unguessable bytes as hexadecimal digits, for the keys and the accounts' ids, called likewise. The
    /// system's when empty.
    std::function<std::string(std::size_t)> randomHex;
};

/// The game server. It serves HTTPS on threads of its own from construction to destruction.
/// The constructor throws std::runtime_error, with a message for the user, when the folder or the port is unusable.
class LocalServer {
public:
    explicit LocalServer(Options options);
    ~LocalServer();

    int Port() const;
    /// "localhost:PORT": the host a client on this machine should be given.
    std::string Host() const;
    /// The certificate a client must trust.
    std::filesystem::path CertificatePath() const;

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace server
