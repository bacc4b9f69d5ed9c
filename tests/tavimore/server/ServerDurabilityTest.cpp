/*
 * Runs the server binary as a child process, kills it right after it has acknowledged some
 * answers, and starts it again on the same data folder. ServerProcess owns the child: start()
 * spawns it and learns its port, and endpoint() is of use only after that. The test then logs the
 * same two players in again, compares the stored request count with what was acknowledged, and
 * plays the rest of the recorded game to show that the challenge is still usable.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/server/net/SelfSignedCertificate.h"
#include "tavimore/server/support/ChallengeFlow.h"
#include "tavimore/server/support/RecordedGame.h"
#include "tavimore/server/support/TestServer.h"

extern char** environ;

namespace {

namespace wire = tavimore::backend::protocol::wire;
using namespace server_test_support;

// The server program as a person runs it, in a process of its own.
class ServerProcess {
public:
    // The certificate and key are written once per folder, so a restart presents the same
    // certificate as before.
    explicit ServerProcess(const std::filesystem::path& folder) : _folder(folder) {
        if (!std::filesystem::exists(folder / "certificate.pem")) {
            tavimore::server::net::SelfSignedCertificate::write(folder / "certificate.pem", folder / "key.pem");
        }
    }
    // Ends a child that is still running, also when a failed assertion leaves the test early.
    // After an explicit kill() it does nothing.
    ~ServerProcess() { kill(SIGKILL); }

    // Starts it and reads its port from its first line.
    bool start() {
        int out[2];
        if (::pipe(out) != 0) return false;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the write end of the pipe, which is where start()
        // reads the announced port.
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        // Port 0 lets the system pick a free port. The data folder is the same at each start,
        // which is how a second run finds what the first one stored.
        const std::vector<std::string> args = {TAVIMORE_SERVER_BINARY, "--port", "0", "--data", (_folder / "data").string(),
                                               "--certificate", (_folder / "certificate.pem").string(), "--key",
                                               (_folder / "key.pem").string(), "--password-memory-kib", "64",
                                               "--password-passes", "1", "--test-provider", "on"};
        std::vector<char*> argv;
        // The pointers lead into the strings of `args`, which therefore has to stay unchanged
        // until the spawn is done. The list must end in a null pointer.
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        const int rc = posix_spawn(&_pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // The parent's copy of the write end is closed by now. If it stayed open, the read loop
        // below would wait forever on a child that exits without printing a line.
        if (rc != 0) {
            ::close(out[0]);
            return false;
        }
        std::string line;
        char c = 0;
        while (::read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
        ::close(out[0]);
        const size_t colon = line.rfind(':');
        if (line.rfind("listening on ", 0) != 0 || colon == std::string::npos) return false;
        _port = std::stoi(line.substr(colon + 1));
        return true;
    }

    // Signals the child and waits until it has ended, so a following start() never meets the old
    // process on the same data folder. The guard matters because ::kill with pid -1 would signal
    // every process the user may signal.
    void kill(int signal) {
        if (_pid <= 0) return;
        ::kill(_pid, signal);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
    }

    // The key is read from the data folder at each call and the port is that of the latest
    // start(), so an endpoint obtained before a restart must not be reused.
    std::string endpoint() const {
        std::ifstream key(_folder / "data" / "api_key");
        std::string apiKey;
        std::getline(key, apiKey);
        return "wss://127.0.0.1:" + std::to_string(_port) + "/tavimore/" + apiKey;
    }
    std::string secret() const {
        std::ifstream in(_folder / "data" / "api_secret");
        std::string text;
        std::getline(in, text);
        return text;
    }
    std::string certificate() const { return (_folder / "certificate.pem").string(); }

private:
    std::filesystem::path _folder;
    pid_t _pid = -1;
    int _port = 0;
};

// The password has to be the one signUp() registers, since the test logs in to those accounts
// after the restart.
WireMessage login(TestClient& client, const std::string& name) {
    WireMessage fields;
    fields.set(wire::SOCIAL, "login").set(wire::USER_NAME, name).set(wire::PASSWORD, "correct horse");
    return client.request(wire::AUTHENTICATION, fields);
}

TEST(ServerDurability, AnAcknowledgedAnswerSurvivesTheServerKilled) {
    TempFolder folder;
    ServerProcess server(folder.path);
    ASSERT_TRUE(server.start());
    // Declared outside the block because the second half needs the challenge id, the log and the
    // split point after the first clients are gone.
    StartedGame game;
    std::vector<RecordedAnswer> log;
    size_t firstRun = 1;
    {
        TestClient a(server.endpoint(), server.secret(), server.certificate());
        TestClient b(server.endpoint(), server.secret(), server.certificate());
        ASSERT_TRUE(a.connect());
        ASSERT_TRUE(b.connect());
        a.signUp("ann");
        b.signUp("bob");
        game = startGame(a, b);
        ASSERT_FALSE(game.challenge.empty());
        log = recordGame(game.rows, game.seed, 30);
        while (log[firstRun].seat == log[0].seat) ++firstRun;
        // Acknowledged, then the server dies at once, with no chance to tidy up.
        ASSERT_EQ(sendAnswers(game, log, 0, firstRun, a, b), 0);
        server.kill(SIGKILL);
    }
    ASSERT_TRUE(server.start());
    // New clients are needed: the old connections died with the process, and the new one may
    // listen on another port.
    TestClient a(server.endpoint(), server.secret(), server.certificate());
    TestClient b(server.endpoint(), server.secret(), server.certificate());
    ASSERT_TRUE(a.connect());
    ASSERT_TRUE(b.connect());
    ASSERT_FALSE(hasErrors(login(a, "ann")));
    ASSERT_FALSE(hasErrors(login(b, "bob")));
    // Exactly the acknowledged answers: a smaller count would mean a lost answer, a larger one an
    // answer stored twice.
    EXPECT_EQ(requestCount(challengeRecord(a, game.challenge)), static_cast<int64_t>(firstRun));
    // The game goes on from the stored log.
    EXPECT_EQ(sendAnswers(game, log, firstRun, log.size(), a, b), 0);
    EXPECT_EQ(requestCount(challengeRecord(b, game.challenge)), static_cast<int64_t>(log.size()));
    server.kill(SIGTERM);
}

}  // namespace
