/*
 * Kills a server process in the middle of a stream of writes, twelve times over one data folder,
 * and checks after each restart that the answered writes are still there. The child reports its
 * port through a pipe, a thread kills it after a random delay, and the next round compares the
 * stored rows with the record.
 */
#include "server/ServerFixture.h"

#include "server/Database.h"

#include <csignal>
#include <sys/wait.h>
#include <thread>

namespace server {
namespace {

/// A server in a child process.
class Victim {
public:
    explicit Victim(const std::filesystem::path& data) {
        int channel[2];
        if (pipe(channel) != 0 || (_process = fork()) < 0)
            throw std::runtime_error("Cannot start a process");
        if (_process == 0)
            Serve(data, channel[1]);
        // With the parent's write end closed, the read below returns 0 if the child dies before
        // reporting a port, instead of blocking forever.
        close(channel[1]);
        EXPECT_GT(read(channel[0], &port, sizeof port), 0);
        close(channel[0]);
    }

    ~Victim() {
        Kill();
        waitpid(_process, nullptr, 0);
    }

    void Kill() const { kill(_process, SIGKILL); }

    int port = 0;

private:
    [[noreturn]] static void Serve(const std::filesystem::path& data, int channel) noexcept {
        const LocalServer running({.data = data});
        if (const int chosen = running.Port(); write(channel, &chosen, sizeof chosen) > 0)
            sleep(120);
        _exit(0);
    }

    pid_t _process = 0;
};

using CrashTest = DataFolderTest;

TEST_F(CrashTest, EveryAnsweredWriteSurvivesAKillAtARandomMoment) {
    // Writing to the killed server's socket would otherwise raise SIGPIPE and end the test
    // process.
    std::signal(SIGPIPE, SIG_IGN);
    auto seed = static_cast<unsigned>(getpid());
    std::map<int, int> answered;
    std::string token;
    int count = 0;

    for (int round = 0; round < 12; ++round) {
        const Victim victim(data);
        TestClient client(victim.port, data / "cert.pem");
        if (token.empty())
            token = client.SignIn("device")["jwt"];
        client.token = token;

        std::map<int, int> stored;
        for (const Json& row : client.Call("item/read"))
            stored[row["TemplateId"]] = row["Count"];
        // The one write that was cut off may or may not have landed.
        for (const auto& [item, written] : answered)
            ASSERT_TRUE(stored[item] == written || stored[item] == count) << "item " << item << ", round " << round;
        // What is stored becomes the new record, which settles whether the cut-off write landed.
        answered = stored;

        const std::chrono::microseconds delay(rand_r(&seed) % 40000);
        // Declared after the victim, the thread is joined before the victim it refers to is
        // destroyed.
        const std::jthread killer([&] {
            std::this_thread::sleep_for(delay);
            victim.Kill();
        });
        for (;;) {
            const int item = ++count % 97;
            if (client.Send("item/update", Json{{"TemplateId", item}, {"Count", count}}.dump()).status != 200)
                break;
            answered[item] = count;
        }
    }
    EXPECT_FALSE(answered.empty());
    EXPECT_EQ(Database(data).Text("PRAGMA integrity_check"), "ok");
}

} // namespace
} // namespace server
