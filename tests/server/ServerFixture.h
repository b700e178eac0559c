#pragma once

#include "server/Admin.h"
#include "server/LocalServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>

namespace httplib {
class SSLClient;
}

namespace server {

using Json = nlohmann::json;

/// Speaks to a server over HTTPS, trusting only the given certificate.
class TestClient {
public:
    struct Reply {
        /// 0 when no answer came.
        int status = 0;
        std::string body;
    };

    TestClient(int port, const std::filesystem::path& certificate);
    TestClient(TestClient&&) noexcept;
    ~TestClient();

    /// `path` follows "/api/". The verb is the one the game would use.
    Reply Send(const std::string& path, const std::string& body = "");
    /// The answer of a request that must get status 200.
    Json Call(const std::string& path, const Json& body = nullptr);
    /// Signs in as a guest and keeps the token.
    Json SignIn(const std::string& device);

    std::string token;

private:
    std::unique_ptr<httplib::SSLClient> _https;
};

/// A data folder that is removed after the test.
class DataFolderTest : public testing::Test {
protected:
    DataFolderTest();
    ~DataFolderTest() override;

    std::filesystem::path data;
};

/// A running server whose clock the test can move.
class ServerTest : public DataFolderTest {
protected:
    TestClient Connect() const { return {running.Port(), running.CertificatePath()}; }
    /// A signed-in client whose device and player both go by the name.
    TestClient NewPlayer(const std::string& name) const;
    void PassDays(int days) { now += std::int64_t{days} * 24 * 3600; }

    std::atomic<std::int64_t> now = std::time(nullptr);
    LocalServer running{{.data = data, .now = [this] { return now.load(); }}};
    Admin admin{data};
};

} // namespace server
