/*
 * Runs an HTTPS server on its own thread and answers each request from a table of pages keyed by
 * path, keeping a record of what was asked. The test's thread fills the table through Put and
 * reads the record through Visits, while the server's handlers use both in Serve, so one mutex
 * guards the two. A path without a page gets a 404, and is recorded all the same.
 */
#include "web/WebSite.h"

#include "server/Secrets.h"

#include <httplib.h>

struct WebSite::Server {
    explicit Server(server::Secrets secrets)
        : Secrets(std::move(secrets)), Https(Secrets.certificate.c_str(), Secrets.certificateKey.c_str()) {}

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(Mutex);
        // Copied under the lock, since Put may replace the page while this request sleeps. The
        // sleep is outside the lock, so a slow page holds up neither Put nor other requests.
        const Page page = Pages.contains(request.path) ? Pages[request.path] : Page{"no such page", 404};
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(page.DelayMilliseconds));
        lock.lock();
        Visits.push_back({request.method + " " + request.path + " " + request.body,
                          request.get_header_value("Authorization"), request.remote_port});
        response.status = page.Status;
        if (!page.IsCutOff)
            return response.set_content(page.Body, "text/html");
        // The announced length is the full size, but half is written and false ends the transfer:
        // of 10 bytes, 5 arrive. The page is captured by value because the provider runs after
        // Serve has returned.
        response.set_content_provider(page.Body.size(), "text/html", [page](size_t, size_t, httplib::DataSink& sink) {
            sink.write(page.Body.data(), page.Body.size() / 2);
            return false;
        });
    }

    server::Secrets Secrets;
    httplib::SSLServer Https;
    int Port = 0;
    std::thread Thread;
    std::mutex Mutex;
    std::map<std::string, Page> Pages;
    std::vector<Visit> Visits;
};

WebSite::WebSite() : _server(std::make_unique<Server>(server::LoadSecrets(_folder.Path()))) {
    auto& https = _server->Https;
    const auto serve = [this](const httplib::Request& from, httplib::Response& to) { _server->Serve(from, to); };
    https.Get(".*", serve).Post(".*", serve).Delete(".*", serve);
    https.set_tcp_nodelay(true).set_keep_alive_max_count(100).set_keep_alive_timeout(1);
    _server->Port = https.bind_to_any_port("127.0.0.1");
    _server->Thread = std::thread([&https] { https.listen_after_bind(); });
    // The constructor returns only once the server runs, so a test can send its first request at
    // once.
    while (!https.is_running())
        std::this_thread::yield();
}

WebSite::~WebSite() {
    // Stopping makes listen_after_bind return, without which the join would wait forever.
    _server->Https.stop();
    _server->Thread.join();
}

void WebSite::Put(const std::string& path, Page page) {
    const std::lock_guard lock(_server->Mutex);
    _server->Pages[path] = std::move(page);
}

std::string WebSite::Url(const std::string& path) const {
    return "https://localhost:" + std::to_string(_server->Port) + path;
}

std::filesystem::path WebSite::Certificate() const {
    return _server->Secrets.certificate;
}

std::vector<WebSite::Visit> WebSite::Visits() const {
    const std::lock_guard lock(_server->Mutex);
    return _server->Visits;
}
