#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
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
// their own. Each change is one durable write; its pushes go out after it.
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
    };

    // A client's message as read once: the request, or why it does not read.
    struct Parsed {
        std::optional<WireMessage> request;
        std::string error;
    };
    void dispatch(const std::shared_ptr<Client>& client);
    void run(const std::shared_ptr<Client>& client, const Parsed& parsed);
    void handle(Client& client, const WireMessage& request, Reply& reply);
    void finish(const std::shared_ptr<Client>& client, Reply& reply);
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
    std::unique_ptr<WorkLane> _general;
    std::atomic<bool> _stopped{false};
};

}  // namespace tavimore::server::service
