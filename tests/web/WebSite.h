#pragma once

#include "platform/TemporaryFolder.h"

#include <memory>
#include <string>
#include <vector>

// A real HTTPS server on loopback that serves what a test puts on it, to any method.
class WebSite {
public:
    struct Page {
        std::string Body;
        int Status = 200;
        int DelayMilliseconds = 0;
        // Announces the whole body but hangs up halfway.
        bool IsCutOff = false;
    };

    struct Visit {
        // "POST /path body"
        std::string Line;
        std::string Authorization;
        int ClientPort;
    };

    WebSite();
    ~WebSite();

    void Put(const std::string& path, Page page);
    std::string Url(const std::string& path = "") const;
    std::filesystem::path Certificate() const;
    // In the order they were answered.
    std::vector<Visit> Visits() const;

private:
    struct Server;

    TemporaryFolder _folder;
    std::unique_ptr<Server> _server;
};
