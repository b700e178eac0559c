/*
 * Gives the server tests an HTTPS client, a temporary data folder and ready-made players. Requests
 * go out through Send, which adds the bearer token when one is set; Call builds on it with the
 * check for status 200 and the parsing. SignIn and NewPlayer leave their token in the client, so
 * its later requests act for that account.
 */
#include "server/ServerFixture.h"

#include <httplib.h>

namespace server {

TestClient::TestClient(int port, const std::filesystem::path& certificate)
    : _https(std::make_unique<httplib::SSLClient>("localhost", port)) {
    _https->set_ca_cert_path(certificate);
    _https->set_keep_alive(true);
    _https->set_tcp_nodelay(true);
}

// Defaulted here because the header only declares SSLClient, and destroying the unique_ptr needs
// the complete type.
TestClient::TestClient(TestClient&&) noexcept = default;
TestClient::~TestClient() = default;

TestClient::Reply TestClient::Send(const std::string& path, const std::string& body) {
    httplib::Headers headers;
    if (!token.empty())
        headers.emplace("Authorization", "Bearer " + token);
    const auto result = path.ends_with("delete") ? _https->Delete("/api/" + path, headers, body, "application/json")
                                                 : _https->Post("/api/" + path, headers, body, "application/json");
    // A request that got no answer has no response to read, so it becomes a Reply with status 0.
    return result ? Reply{result->status, result->body} : Reply{};
}

Json TestClient::Call(const std::string& path, const Json& body) {
    const Reply reply = Send(path, body.is_null() ? "" : body.dump());
    EXPECT_EQ(reply.status, 200) << path << ": " << reply.body;
    return Json::parse(reply.body);
}

Json TestClient::SignIn(const std::string& device) {
    Json account = Call("account/login/guest", {{"userId", device}, {"token", ""}});
    token = account.value("jwt", "");
    return account;
}

DataFolderTest::DataFolderTest() {
    // mkdtemp writes the final name over the X's, so the pattern has to be a mutable string.
    std::string pattern = std::filesystem::temp_directory_path() / "duskring-server-XXXXXX";
    data = mkdtemp(pattern.data());
}

DataFolderTest::~DataFolderTest() {
    std::filesystem::remove_all(data);
}

TestClient ServerTest::NewPlayer(const std::string& name) const {
    TestClient client = Connect();
    client.SignIn(name);
    // The token that comes with the new player replaces the guest's.
    client.token = client.Call("user/create", {{"userName", name}, {"userLevel", 1}}).at("jwt");
    return client;
}

} // namespace server
