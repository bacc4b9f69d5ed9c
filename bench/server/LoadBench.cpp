// The game server under load on loopback: 1,000 connected clients, 200
// two-seat challenges playing recorded games at a paced 2,000 requests per
// second in all, for a bounded time; reports requests per second, p50/p99
// latency and the server process's memory, on SQLite and on PostgreSQL (the
// latter on a throw-away cluster, skipped without PostgreSQL's server).
// Goal: p99 under 20 ms at 2,000 requests per second on one process.
// The server's data goes under TMPDIR: on a shared disk the answers' tail is
// mostly the disk's sync stalls, which TMPDIR=/dev/shm leaves out. On a
// machine busy with other work the tail is the wait for a processor
// (server_runqueue_ms_per_request): run it in a session of its own with a
// raised priority to see the server's own.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/steady_timer.hpp>

#include "LoadClients.h"
#include "orvik/object/RapidJson.h"
#include "runtime/Trace.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/server/net/SelfSignedCertificate.h"
#include "tavimore/server/support/RecordedGame.h"

// Handed to posix_spawn, so the server inherits this process's environment, TMPDIR included.
extern char** environ;

namespace {

namespace wire = tavimore::backend::protocol::wire;
using server_bench::LoadClients;
using WireMessage = LoadClients::WireMessage;
using namespace server_test_support;

constexpr int kClients = 1000;
// With 500 challenges, slots 0 to 99 get three each (slot 99: 99, 299, 499) and slots 100 to 199
// get two.
constexpr int kGames = 200;
// Challenges set up for them: a recorded game lasts a few seconds at the
// paced rate, so each of the kGames slots plays its challenges one after
// the other (slot s: challenges s, s + kGames, ...), on every client.
constexpr int kChallenges = kClients / 2;
// Requests per second over all slots; runLoad derives each slot's tick interval from it.
constexpr double kTargetRate = 2000;
constexpr int kSeconds = 12;
constexpr int kAnswersPerGame = 320;

// Owns the server process. The process figures are read from Linux's /proc, so they cover the
// server alone and not the clients in this process.
struct Server {
    pid_t pid = -1;
    int port = 0;
    std::filesystem::path folder;
    ~Server() {
        // The pid stays -1 until a spawn succeeds, and kill(-1) would signal every process this
        // user may signal.
        if (pid > 0) {
            ::kill(pid, SIGTERM);
            // Waits for the process to end, so no zombie is left and the server is gone before the
            // caller goes on.
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
    }
    // Gives the first line of a file in the server's data folder, or an empty string if it cannot
    // be opened.
    std::string read(const std::string& name) const {
        std::ifstream in(folder / "data" / name);
        std::string line;
        std::getline(in, line);
        return line;
    }
    // User and system CPU time of the process so far, in seconds.
    double cpuSeconds() const {
        std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The process name stands in parentheses and may itself hold blanks or a ')', so counting
        // fields starts after the last one. The + 2 steps over the parenthesis and the blank
        // behind it.
        const size_t close = text.rfind(')');
        if (close == std::string::npos) return 0;
        std::istringstream fields(text.substr(close + 2));
        std::string field;
        double ticks = 0;
        // utime and stime are the 12th and 13th fields after the name.
        for (int i = 1; i <= 13 && fields >> field; ++i) {
            if (i >= 12) ticks += std::stod(field);
        }
        // The kernel counts in clock ticks: 250 ticks at 100 per second are 2.5 s.
        return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
    }
    // Time the process's threads spent runnable without a processor, in seconds.
    double runQueueSeconds() const {
        double waited = 0;
        std::error_code ec;
        // With the error code, a process that is gone gives an empty walk and a sum of 0 instead
        // of an exception. The sum covers the threads that exist now; one that has ended takes its
        // waiting time with it.
        for (const auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
            std::ifstream in(task.path() / "schedstat");
            double running = 0;
            double waiting = 0;
            // The first two numbers in schedstat are the time on a processor and the time waiting
            // for one, both in nanoseconds.
            if (in >> running >> waiting) waited += waiting / 1e9;
        }
        return waited;
    }
    // VmRSS and VmHWM in MiB.
    std::pair<double, double> memory() const {
        std::ifstream in("/proc/" + std::to_string(pid) + "/status");
        double rss = 0;
        double peak = 0;
        for (std::string line; std::getline(in, line);) {
            // rfind with position 0 tests for a prefix. stod skips the blanks before the number
            // and stops at the unit: "51200 kB" becomes 50 MiB. A missing line leaves 0.
            if (line.rfind("VmRSS:", 0) == 0) rss = std::stod(line.substr(6)) / 1024;
            if (line.rfind("VmHWM:", 0) == 0) peak = std::stod(line.substr(6)) / 1024;
        }
        return {rss, peak};
    }
};

// Starts the server on an empty folder and learns its port from the first line it prints. Waiting
// for that line is also the wait for the server to come up. If the line holds no port, the result
// is false but pid is set, so the destructor still ends the process.
bool startServer(Server& server, const std::string& database) {
    server.folder = std::filesystem::temp_directory_path() / ("tavimore-load-" + std::to_string(::getpid()));
    // Both benchmarks run in one process and so share this folder name; what an earlier run left
    // must go first.
    std::filesystem::remove_all(server.folder);
    std::filesystem::create_directories(server.folder);
    tavimore::server::net::SelfSignedCertificate::write(server.folder / "cert.pem", server.folder / "key.pem");
    int out[2];
    if (::pipe(out) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's standard output becomes the pipe's write end; the read end stays with this
    // process.
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    // The server's own log would drown the figures.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // Port 0 lets the system choose a free port, which is why it has to be read back. The low
    // password cost matters to the set-up, which registers 1,000 players.
    std::vector<std::string> args = {TAVIMORE_SERVER_BINARY, "--port", "0", "--data", (server.folder / "data").string(),
                                     "--certificate", (server.folder / "cert.pem").string(), "--key",
                                     (server.folder / "key.pem").string(), "--password-memory-kib", "64",
                                     "--password-passes", "1", "--lanes", "32", "--threads", "8", "--io-threads", "4",
                                     "--pool", "40", "--database", database};
    // argv points into the strings of args, so args must not change until posix_spawn has
    // returned. The null pointer ends the list.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = posix_spawn(&server.pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (rc != 0) return false;
    // Reads byte by byte up to the newline. As this process has closed its copy of the write end,
    // the loop also ends when the server exits without printing one.
    std::string line;
    char c = 0;
    while (::read(out[0], &c, 1) == 1 && c != '\n') line.push_back(c);
    ::close(out[0]);
    // The port follows the last colon, so colons earlier in the line do no harm: a line ending in
    // ":40123" gives 40123.
    const size_t colon = line.rfind(':');
    if (colon == std::string::npos) return false;
    server.port = std::stoi(line.substr(colon + 1));
    return true;
}

// One challenge, its two clients and the recorded answers they send. While a request is out, the
// progress fields belong to its response callback; otherwise they belong to the pacer's thread.
struct Game {
    std::string challenge;
    int first = 0;  // client of "First"
    int second = 0;
    std::vector<RecordedAnswer> log;
    // Runs of one seat: [begin, end) of the log.
    std::vector<std::pair<size_t, size_t>> runs;
    // The next request to send: run indexes runs, and step goes from 0 to 2 within it (answers,
    // online question, next player). The game is over when run reaches runs.size().
    size_t run = 0;
    int step = 0;
    // The server's random seed for this challenge; 0 stands for none.
    uint32_t seed = 0;
};

// Wraps attributes under an event key. A challenge id has to be among the attributes already.
WireMessage logEvent(const std::string& key, WireMessage attributes) {
    WireMessage fields;
    fields.set(wire::EVENT_KEY, key);
    fields.setValue(wire::ATTRIBUTES, attributes.root());
    return fields;
}

// Unlike logEvent, puts the challenge id beside the attributes and not inside them.
WireMessage challengeEvent(const std::string& key, const std::string& id, WireMessage attributes) {
    WireMessage fields;
    fields.set(wire::EVENT_KEY, key).set(wire::CHALLENGE_INSTANCE_ID, id);
    fields.setValue(wire::ATTRIBUTES, attributes.root());
    return fields;
}

// Takes a challenge from creation to its start and fetches the seed that record needs. Both
// clients must be registered before this.
bool setUp(LoadClients& clients, Game& game) {
    WireMessage create;
    create.set(wire::SHORT_CODE, "publicChallenge4").set(wire::ACCESS_TYPE, "PUBLIC");
    create.set(wire::MIN_PLAYERS, int64_t{2}).set(wire::MAX_PLAYERS, int64_t{2});
    // An answer without an id becomes an empty string, which counts as failure.
    game.challenge = clients.call(game.first, wire::CREATE_CHALLENGE, create).string(wire::CHALLENGE_INSTANCE_ID).value_or("");
    if (game.challenge.empty()) return false;
    WireMessage join;
    join.set(wire::CHALLENGE_INSTANCE_ID, game.challenge);
    clients.call(game.second, wire::JOIN_CHALLENGE, join);
    const struct {
        int client;
        const char* seat;
        const char* name;
        const char* species;
    } seats[] = {{game.first, "First", "A", "terran_republic"}, {game.second, "Second", "B", "terran_directorate"}};
    for (const auto& s : seats) {
        WireMessage a;
        a.set(wire::CHALLENGE_INSTANCE_ID, game.challenge).set("playerName", s.seat);
        a.set("playerData", profileDocument(s.name, s.species)).set("previousPlayerName", "").set("previousPlayerData", "");
        clients.call(s.client, wire::LOG_EVENT, logEvent("setupPlayer", a));
    }
    // A loop of its own, so that both seats are set up before either reports ready.
    for (const auto& s : seats) {
        WireMessage a;
        a.set(wire::CHALLENGE_INSTANCE_ID, game.challenge).set("playerName", s.seat);
        clients.call(s.client, wire::LOG_EVENT, logEvent("readyPlayer", a));
    }
    // The seed is asked for only after both seats are ready. If it is absent it reads as 0, and
    // the set-up fails.
    WireMessage get;
    get.set(wire::CHALLENGE_INSTANCE_ID, game.challenge);
    WireMessage record = clients.call(game.first, wire::GET_CHALLENGE, get);
    const rapidjson::Value* challenge = record.member(wire::CHALLENGE);
    if (!challenge) return false;
    const auto* script = tavimore::backend::protocol::findMember(*challenge, wire::SCRIPT_DATA);
    game.seed = static_cast<uint32_t>(tavimore::backend::protocol::integerMember(*script, "logicRandomSeed").value_or(0));
    return game.seed != 0;
}

// The game's answers, recorded on this thread.
bool record(Game& game) {
    // The names and species repeat those setUp sent, and the seed is the server's, so that the
    // recorded answers fit the game the server plays.
    game.log = recordGame({seatRow("A", "terran_republic"), seatRow("B", "terran_directorate")}, game.seed, kAnswersPerGame);
    // Cuts the log into stretches of one seat: First, First, Second, First gives [0,2), [2,3),
    // [3,4). The inner loop takes at least one entry, so i always moves on.
    for (size_t i = 0; i < game.log.size();) {
        size_t j = i;
        while (j < game.log.size() && game.log[j].seat == game.log[i].seat) ++j;
        game.runs.emplace_back(i, j);
        i = j;
    }
    return !game.runs.empty();
}

// Runs the whole load once: start the server, connect, register, set up and record the games, play
// them at a fixed pace, then fill the counters. Each early return marks the benchmark as skipped,
// and the Server destructor ends the process.
void runLoad(benchmark::State& state, const std::string& database) {
    runtime::Trace::setSink([](std::string_view) {});
    Server server;
    if (!startServer(server, database)) {
        state.SkipWithError("the server did not start");
        return;
    }
    // Declared after server, so on every way out the clients are destroyed while the server still
    // runs.
    LoadClients clients("127.0.0.1", std::to_string(server.port), "/tavimore/" + server.read("api_key"),
                        server.read("api_secret"), (server.folder / "cert.pem").string(), 4);
    if (clients.open(kClients) != kClients) {
        state.SkipWithError("not every client connected");
        return;
    }
    {
        // All registrations go out at once. Their callbacks count left down and refer to locals of
        // this block, so the wait below must see 0 before the block ends.
        std::atomic<int> left{kClients};
        std::mutex m;
        std::condition_variable cv;
        for (int i = 0; i < kClients; ++i) {
            WireMessage fields;
            fields.set(wire::USER_NAME, "player" + std::to_string(i)).set(wire::PASSWORD, "correct horse battery");
            clients.request(i, wire::REGISTRATION, fields, [&](const WireMessage&, double) {
                if (--left == 0) cv.notify_all();
            });
        }
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [&] { return left == 0; });
    }
    std::vector<Game> games(kChallenges);
    // Challenge g gets clients 2g and 2g + 1, so the last one, 499, has 998 and 999 and no client
    // sits in two challenges.
    for (int g = 0; g < kChallenges; ++g) {
        games[static_cast<size_t>(g)].first = 2 * g;
        games[static_cast<size_t>(g)].second = 2 * g + 1;
        if (!setUp(clients, games[static_cast<size_t>(g)])) {
            state.SkipWithError("a challenge did not start");
            return;
        }
    }
    {
        // Recording the games' answers is the slow part of the set-up: on a few threads.
        std::atomic<size_t> nextGame{0};
        // Each index from nextGame goes to exactly one thread, so no Game is shared and no lock is
        // needed. A failure only clears this flag; the other games are still recorded, and the
        // flag is read after the joins.
        std::atomic<bool> recorded{true};
        std::vector<std::thread> recorders;
        for (int t = 0; t < 6; ++t) {
            recorders.emplace_back([&] {
                for (size_t g = nextGame++; g < games.size(); g = nextGame++) {
                    if (!record(games[g])) recorded = false;
                }
            });
        }
        for (auto& t : recorders) t.join();
        if (!recorded) {
            state.SkipWithError("a game could not be recorded");
            return;
        }
    }

    // Guards latencies and stepLatencies, which the response callbacks fill while this thread may
    // want to copy them.
    std::mutex latencyMutex;
    std::vector<double> latencies;
    // The same by step: the answers (a durable write), then the two questions.
    std::vector<double> stepLatencies[3];
    std::atomic<int64_t> errors{0};
    std::atomic<bool> running{true};
    boost::asio::io_context pacer;
    // Keeps pacer.run() from returning when no timer happens to be pending.
    auto work = boost::asio::make_work_guard(pacer);
    std::vector<std::unique_ptr<boost::asio::steady_timer>> timers;
    // 1e6 * 200 / 2000 = 100,000 microseconds: each slot ticks every 100 ms, and 200 slots
    // together make 2,000 requests per second.
    const auto interval = std::chrono::microseconds(static_cast<int64_t>(1e6 * kGames / kTargetRate));
    // Set by a tick and cleared when the answer has been handled, so a slot has at most one
    // request out.
    std::vector<std::atomic<bool>> busy(kGames);
    // The challenge each slot plays now (read and moved on the pacer's thread).
    std::vector<size_t> playing(kGames);
    for (size_t slot = 0; slot < playing.size(); ++slot) playing[slot] = slot;
    // Sends a slot's next request. The timer is armed again first, so the pace does not hang on
    // how fast the answers come.
    std::function<void(size_t)> tick = [&](size_t slot) {
        timers[slot]->expires_after(interval);
        timers[slot]->async_wait([&, slot](const boost::system::error_code& ec) {
            // A cancelled timer or the end of the window breaks the chain of ticks here.
            if (ec || !running) return;
            tick(slot);
        });
        // With the last request still unanswered this tick is dropped, not queued. A server slower
        // than the interval therefore lowers requests_per_s and does not build up a backlog.
        if (busy[slot].exchange(true)) return;
        size_t g = playing[slot];
        // Moves on when the slot's game is over: slot 7 goes from 7 to 207 to 407 and stays there,
        // as 607 is past the 500 challenges.
        if (games[g].run >= games[g].runs.size() && g + kGames < games.size()) g = playing[slot] = g + kGames;
        Game& game = games[g];
        // Nothing left to play. Busy is cleared again, and the slot goes on ticking without
        // sending.
        if (game.run >= game.runs.size()) {
            busy[slot] = false;
            return;
        }
        const auto [begin, end] = game.runs[game.run];
        // A run holds one seat's answers, so its first entry speaks for all of them.
        const std::string seat = game.log[begin].seat;
        const int mover = seat == "First" ? game.first : game.second;
        const std::string other = seat == "First" ? "Second" : "First";
        WireMessage fields;
        std::string kind = wire::CHALLENGE_EVENT;
        // Step 0 sends all answers of the run in one request, in log order, with the log's index
        // of the first.
        if (game.step == 0) {
            std::vector<std::string> documents;
            for (size_t i = begin; i < end; ++i) documents.push_back(game.log[i].document);
            WireMessage a;
            a.set("playerName", seat).set("firstIndex", int64_t{game.log[begin].index}).setStrings("requestsData", documents);
            fields = challengeEvent("sendRequests", game.challenge, a);
        } else if (game.step == 1) {
            // Step 1 asks about the opponent, but the request still comes from the seat whose run
            // it is.
            WireMessage a;
            a.set("playerName", other);
            fields = challengeEvent("isOnlineByName", game.challenge, a);
        } else {
            // The turn goes to the seat of the following run; after the last run there is none,
            // and the opponent is named.
            const std::string next = game.run + 1 < game.runs.size() ? game.log[game.runs[game.run + 1].first].seat : other;
            WireMessage a;
            a.set("nextPlayerName", next);
            fields = challengeEvent("nextPlayer", game.challenge, a);
        }
        // g is captured by value because the callback must update the game that was asked,
        // whatever the slot plays later.
        clients.request(mover, kind, fields, [&, g, slot](const WireMessage& response, double ms) {
            Game& played = games[g];
            // Error answers to step 2, the nextPlayer event, are left out of answer_errors, though
            // their latency is recorded.
            if (response.has(wire::ERRORS) && played.step != 2) ++errors;
            {
                std::lock_guard<std::mutex> lock(latencyMutex);
                latencies.push_back(ms);
                stepLatencies[played.step].push_back(ms);
            }
            // After the third step the game moves to its next run. The latency is filed above
            // first, while step still names the request it belongs to.
            if (++played.step == 3) {
                played.step = 0;
                ++played.run;
            }
            // Must stay last: once busy is clear, the pacer's thread may read run and step for the
            // next request.
            busy[slot] = false;
        });
    };
    for (size_t slot = 0; slot < playing.size(); ++slot) {
        timers.push_back(std::make_unique<boost::asio::steady_timer>(pacer));
        // Spread the slots over one interval.
        timers[slot]->expires_after(interval * static_cast<int64_t>(slot) / kGames);
        timers[slot]->async_wait([&, slot](const boost::system::error_code& ec) {
            if (!ec) tick(slot);
        });
    }
    // The timers need a thread of their own, as this one sleeps through the window.
    std::thread pacing([&] { pacer.run(); });
    const auto start = std::chrono::steady_clock::now();
    // Taken after the set-up, so that registration and the start of the games do not count towards
    // the server's CPU time.
    const double cpuBefore = server.cpuSeconds();
    const double waitBefore = server.runQueueSeconds();
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::seconds(kSeconds));
    }
    // Stops the ticks from sending more; requests already out may still be answered and counted
    // until the latencies are copied.
    running = false;
    const double cpu = server.cpuSeconds() - cpuBefore;
    const double waited = server.runQueueSeconds() - waitBefore;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    work.reset();
    pacer.stop();
    // From here on no tick runs, so this thread may read playing.
    pacing.join();
    const auto [rss, peak] = server.memory();
    std::vector<double> sorted;
    std::vector<double> bySteps[3];
    {
        // Copied under the lock because the clients are still open and late answers may add to the
        // originals.
        std::lock_guard<std::mutex> lock(latencyMutex);
        sorted = latencies;
        for (int k = 0; k < 3; ++k) bySteps[k] = stepLatencies[k];
    }
    auto percentileOf = [](std::vector<double>& values, double p) {
        if (values.empty()) return 0.0;
        // Picks index p * n, capped at the last: of 10 values, 0.50 takes index 5 and 0.99 index
        // 9. nth_element reorders the values, which is why it works on the copies.
        auto at = values.begin() + static_cast<std::ptrdiff_t>(std::min(values.size() - 1, static_cast<size_t>(p * values.size())));
        std::nth_element(values.begin(), at, values.end());
        return *at;
    };
    auto percentile = [&](double p) { return percentileOf(sorted, p); };
    state.counters["requests_per_s"] = static_cast<double>(sorted.size()) / seconds;
    state.counters["p50_ms"] = percentile(0.50);
    state.counters["p99_ms"] = percentile(0.99);
    state.counters["p999_ms"] = percentile(0.999);
    state.counters["answers_p99_ms"] = percentileOf(bySteps[0], 0.99);
    // The worse of the two questions' own p99 figures, not the p99 of both taken together.
    state.counters["questions_p99_ms"] = std::max(percentileOf(bySteps[1], 0.99), percentileOf(bySteps[2], 0.99));
    // The server's CPU over the window, all threads: per request and in cores.
    state.counters["server_cpu_us_per_request"] = sorted.empty() ? 0.0 : 1e6 * cpu / static_cast<double>(sorted.size());
    // CPU seconds per second of the window: 6 s of CPU over 12 s are 0.5 cores.
    state.counters["server_cores"] = cpu / seconds;
    state.counters["server_runqueue_ms_per_request"] = sorted.empty() ? 0.0 : 1e3 * waited / static_cast<double>(sorted.size());
    state.counters["server_rss_MiB"] = rss;
    state.counters["server_peak_MiB"] = peak;
    state.counters["answer_errors"] = static_cast<double>(errors);
    state.counters["pushes"] = static_cast<double>(clients.pushes());
    clients.close();
    // The clients' threads have ended: the games stand still. A slot that
    // played all its challenges before the window closed fell silent.
    int endedEarly = 0;
    for (size_t slot = 0; slot < playing.size(); ++slot) {
        const Game& game = games[playing[slot]];
        // Counts a slot whose game is over and which has no later challenge: slot 150 ends on 350,
        // as 550 is out of range. A count above 0 means the last part of the window ran below the
        // target rate.
        endedEarly += game.run >= game.runs.size() && playing[slot] + kGames >= games.size() ? 1 : 0;
    }
    state.counters["slots_ended_early"] = endedEarly;
    double runs = 0;
    double answers = 0;
    for (const Game& game : games) {
        runs += static_cast<double>(game.runs.size());
        answers += static_cast<double>(game.log.size());
    }
    // Averaged over all recorded challenges, including those no slot got round to playing.
    state.counters["runs_per_game"] = runs / kChallenges;
    state.counters["answers_per_game"] = answers / kChallenges;
    std::filesystem::remove_all(server.folder);
}

void BM_LoadOnSqlite(benchmark::State& state) {
    runLoad(state, "sqlite");
}

// Wraps runLoad in the start and stop of a cluster. The script leaves one line in the file: the
// connection string, or a text beginning with "unavailable", which becomes the skip message.
void BM_LoadOnPostgres(benchmark::State& state) {
    const auto file = std::filesystem::temp_directory_path() / ("tavimore-load-pg-" + std::to_string(::getpid()));
    const std::string script = std::string(TAVIMORE_SOURCE_DIR) + "/tools/pg_test_cluster.sh";
    if (std::system(("bash " + script + " start " + file.string()).c_str()) != 0) {
        state.SkipWithError("cannot start a PostgreSQL cluster");
        return;
    }
    std::ifstream in(file);
    std::string conninfo;
    std::getline(in, conninfo);
    if (conninfo.rfind("unavailable", 0) == 0) {
        state.SkipWithError(conninfo.c_str());
    } else {
        // The server is pointed at the database "load", so it is created before runLoad starts the
        // server.
        std::system(("psql \"" + conninfo + " dbname=postgres\" -q -c 'CREATE DATABASE load' > /dev/null 2>&1").c_str());
        runLoad(state, "postgresql:" + conninfo + " dbname=load");
    }
    // Reached after a skip as well as after a run. By then runLoad has returned and its server has
    // ended, so the cluster is not stopped under it.
    std::system(("bash " + script + " stop " + file.string()).c_str());
}

}  // namespace

// One iteration is the whole timed window, as the loop body just sleeps. Real time is used because
// a sleeping thread gathers almost no CPU time.
BENCHMARK(BM_LoadOnSqlite)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_LoadOnPostgres)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
