#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <array>
#include <vector>

#include "tavimore/backend/protocol/WireMessage.h"
#include "tavimore/server/auth/PasswordHasher.h"
#include "tavimore/server/net/WebSocketServer.h"
#include "tavimore/server/store/GameStore.h"

namespace tavimore::server::auth {
class SocialProvider;
}
namespace tavimore::server::store {
class SqlDatabase;
}

namespace tavimore::server::service {

class ChallengeScript;
class PushSender;
class ServerLog;
class WorkLane;
struct ChallengeHolds;
struct RefereeCache;

// The game back-end's protocol, served to every connection that passed the
// handshake: sign-in of every kind, account details and friends, the lobby
// and its chat, challenges (create, find, list, join, get, set-up, flags,
// ready, leave), their answers, chat, presence and outcome, achievements and
// push registration, and the pushes to the players concerned.
//
// Everything a client sends is untrusted: each request is read field by
// field with limits, checked against the sender's rights (a signed-in
// player; a participant of the challenge; its own seat; the seat asked now)
// and, for answers of a game, judged by the game's own referee. A refused
// request gets an error response and changes nothing.
//
// Threads: a connection's requests run one after the other, in order.
// Requests about a challenge run on the work lane of that challenge, one
// at a time per challenge (its referee lives there); others on a pool of
// their own. Each change is one durable write; its response and pushes go
// out after it. The lane does not wait for the commit: it goes on with
// other challenges and holds the challenge's later requests until the
// commit is in, so many lanes' changes share one sync of the disk.
class GameService : public net::WebSocketServer::Handler {
public:
    using Clock = std::function<int64_t()>;
    using WireMessage = backend::protocol::WireMessage;

    struct Options {
        // Names this process among those sharing a database.
        std::string serverId;
        int challengeLanes = 4;
        int generalThreads = 4;
        auth::PasswordHasher hasher;
        // A new account from a user name and password without an invitation.
        bool openRegistration = true;
        // Referees kept in memory per lane; the rest are rebuilt on demand.
        int refereesPerLane = 64;
        int32_t maxOpenChallengesPerPlayer = 50;
        int64_t presenceFreshMs = 45000;
        Clock clock;
    };

    GameService(store::SqlDatabase& database, std::vector<std::shared_ptr<auth::SocialProvider>> providers,
                std::shared_ptr<PushSender> pushSender, Options options, ServerLog& log);
    ~GameService() override;

    void opened(const std::shared_ptr<net::Connection>& connection) override;
    void received(const std::shared_ptr<net::Connection>& connection, std::string text) override;
    void closed(const std::shared_ptr<net::Connection>& connection) override;

    // Marks this process alive for the presence of its players; the server
    // calls it every few seconds.
    void heartbeat();
    // Waits for the requests under way and ends the lanes.
    void stop();

    // Error keys of responses.
    static constexpr const char* NOT_AUTHORIZED = "NOTAUTHORIZED";
    // Runs of a change whose challenge other processes keep changing first.
    static constexpr int kMostAttempts = 4;

    struct Client;
    struct Request;

private:
    struct Outgoing {
        std::vector<std::string> playerIds;
        std::string text;
        // Skip this connection (the sender) when delivering.
        uint64_t except = 0;
    };
    struct Reply {
        WireMessage response;
        std::vector<Outgoing> pushes;
        // Offline notices: (player, kind, challenge).
        std::vector<std::array<std::string, 3>> notices;
        // A change's write left for the lane to queue, and its challenge.
        std::function<void(store::SqlConnection&)> save;
        std::string saving;
    };

    // A client's message as read once: the request, or why it does not read.
    struct Parsed {
        std::optional<WireMessage> request;
        std::string error;
    };
    void dispatch(const std::shared_ptr<Client>& client);
    // The client's message is done: its next one.
    void next(const std::shared_ptr<Client>& client);
    void run(const std::shared_ptr<Client>& client, const Parsed& parsed);
    void prepare(Client& client, const Parsed& parsed, Reply& reply);
    // On the challenge's lane: held while a change of it is being committed;
    // `attempt` counts the runs again after another process changed it first.
    void runOnLane(size_t lane, const std::string& challenge, const std::shared_ptr<Client>& client,
                   const std::shared_ptr<const Parsed>& parsed, int attempt);
    // On the database's thread, once the queued write of the reply is in or failed.
    void saved(size_t lane, const std::string& challenge, const std::shared_ptr<Client>& client,
               const std::shared_ptr<const Parsed>& parsed, int attempt, const std::shared_ptr<Reply>& reply,
               std::exception_ptr error);
    // Runs the requests that waited for the challenge's commit, on its lane.
    void release(size_t lane, const std::string& challenge);
    // Saves the reply's change on this thread, or turns the reply into the failure.
    void saveNow(Reply& reply);
    void failedSave(Reply& reply, std::exception_ptr error);
    void handle(Client& client, const WireMessage& request, Reply& reply);
    void finish(const std::shared_ptr<Client>& client, Reply& reply);
    // The response and the pushes, then the offline notices (which read).
    void respond(const std::shared_ptr<Client>& client, Reply& reply);
    void notify(Reply& reply);
    void deliver(const Outgoing& push);
    void onPublished(const std::string& text);
    void publishAll(store::SqlConnection& c, const std::vector<Outgoing>& pushes);

    // Accounts (GameServiceAccounts.cpp).
    void authenticate(Client& client, const WireMessage& request, Reply& reply);
    void registerAccount(Client& client, const WireMessage& request, Reply& reply);
    void accountDetails(Client& client, Reply& reply);
    void friendsList(Client& client, Reply& reply);
    void socialDisconnect(Client& client, const WireMessage& request, Reply& reply);
    void pushRegistration(Client& client, const WireMessage& request, Reply& reply);
    void awardAchievement(Client& client, const rapidjson::Value& attributes, Reply& reply);
    void signIn(Client& client, const store::Account& account, bool newPlayer, Reply& reply);

    // The lobby (GameServiceLobby.cpp).
    void lobbyEvent(Client& client, const rapidjson::Value& attributes, Reply& reply);
    void lobbyPlayers(Client& client, Reply& reply);
    void lobbyChat(Client& client, const rapidjson::Value& attributes, Reply& reply);
    void setLobby(Client& client, bool inLobby, Reply& reply);
    std::vector<std::string> localLobbyPlayers();

    // Challenges (GameServiceChallenges.cpp).
    void createChallenge(Client& client, const WireMessage& request, Reply& reply);
    void findChallenges(Client& client, const WireMessage& request, Reply& reply);
    void listChallenges(Client& client, const WireMessage& request, Reply& reply);
    void joinChallenge(Client& client, const WireMessage& request, Reply& reply);
    void getChallenge(Client& client, const WireMessage& request, Reply& reply);
    void setupPlayer(Client& client, const std::string& id, const rapidjson::Value& attributes, Reply& reply);
    void setFlags(Client& client, const std::string& id, const rapidjson::Value& attributes, Reply& reply);
    void readyPlayer(Client& client, const std::string& id, const rapidjson::Value& attributes, Reply& reply);
    void leaveChallenge(Client& client, const std::string& id, Reply& reply);

    // Play (GameServicePlay.cpp).
    void challengeEvent(Client& client, const WireMessage& request, Reply& reply);
    void sendRequests(Client& client, const std::string& id, const rapidjson::Value& attributes, Reply& reply);
    void nextPlayer(Client& client, const std::string& id, const rapidjson::Value& attributes, Reply& reply);
    void presence(Client& client, const std::string& id, const rapidjson::Value& attributes, bool lobby, Reply& reply);
    void challengeChat(Client& client, const std::string& id, const rapidjson::Value& attributes, Reply& reply);
    void finishChallenge(Client& client, const std::string& id, const rapidjson::Value& attributes, Reply& reply);

    // Thrown inside a change's write when another process changed the row first.
    struct Conflict {};

    // Shared by the challenge handlers.
    // What a change writes besides the challenge's row.
    struct Staged {
        std::vector<store::LogEntry> answers;
        std::vector<store::ChatLine> chat;
    };
    // Runs `change` on the challenge as it stands (on a reading connection,
    // on this thread, where the lane's referees live), then saves the row
    // and what was staged in one write that checks the row's version, and
    // starts over when another process changed it first; `change` returns
    // false to refuse (it has set the reply's errors) and nothing changes.
    using Change = std::function<bool(store::SqlConnection&, store::ChallengeRow&, ChallengeScript&, Staged&)>;
    bool changeChallenge(const std::string& id, Reply& reply, const Change& change);
    // The record that clients read (the script data with the log and chat).
    void writeRecord(store::SqlConnection& c, const store::ChallengeRow& row, rapidjson::Value& out,
                     rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& a);
    std::string scriptMessage(const std::string& code, WireMessage& data);
    RefereeCache& referees();
    // Whether this thread is a challenge lane's (with its referees).
    static bool onLane();
    static void forgetReferee(const std::string& id);
    // Binds the calling lane thread to its cache; null empties it first, while
    // the thread's scene machinery still stands.
    static void bindReferees(RefereeCache* cache);

    static void fail(Reply& reply, const std::string& key, const std::string& text);
    int64_t now() const;
    std::string newId();
    std::shared_ptr<Client> clientFor(uint64_t connectionId);
    std::vector<std::shared_ptr<Client>> clientsOf(const std::string& playerId);

    store::SqlDatabase& _database;
    std::vector<std::shared_ptr<auth::SocialProvider>> _providers;
    std::shared_ptr<PushSender> _pushSender;
    Options _options;
    ServerLog& _log;

    std::mutex _clientsMutex;
    std::map<uint64_t, std::shared_ptr<Client>> _clients;
    std::multimap<std::string, uint64_t> _byPlayer;
    // Connections in the lobby, with their players.
    std::map<uint64_t, std::string> _lobby;

    std::mutex _loginMutex;
    // Failed password sign-ins per user name: (count, first failure time).
    std::map<std::string, std::pair<int, int64_t>> _failures;

    std::vector<std::unique_ptr<WorkLane>> _lanes;
    std::vector<std::unique_ptr<RefereeCache>> _referees;
    std::vector<std::unique_ptr<ChallengeHolds>> _holds;
    // Queued writes not yet reported back (stop waits for them).
    std::mutex _savesMutex;
    std::condition_variable _savesDone;
    int64_t _saves = 0;
    std::unique_ptr<WorkLane> _general;
    std::atomic<bool> _stopped{false};
};

}  // namespace tavimore::server::service
