#pragma once

#include <string>

namespace server {

struct Request {
    std::string method;
    std::string path;
    /// The value of the query's `type` parameter, the only one the game uses.
    std::string type;
    std::string authorization;
    std::string body;
};

struct Response {
    int status = 200;
    std::string body;
};

/// The answer to a request that is turned down. The message is the server's own text, never the client's.
Response Refuse(int status, const std::string& message);

} // namespace server
