/*
 * Carries each client message from its connection through a queue to a worker and sends the answer
 * back. Text queued by received is parsed in dispatch, which picks a challenge's lane or the
 * general pool; prepare and handle then fill a Reply with the response, pushes, offline notices
 * and perhaps a write still to be done. On a lane that write is queued to the database and saved
 * finishes the request; elsewhere saveNow writes on the spot. A message keeps its place at the
 * head of its client's queue until next removes it, and that keeps one client's requests in order.
 * The holds of a lane keep later requests for a challenge back while a commit of it is under way.
 * Pushes also travel through the database to other processes, which deliver them in onPublished.
 */
#include "tavimore/server/service/GameService.h"

#include <chrono>
#include <utility>

#include "orvik/object/RapidJson.h"
#include "runtime/error/Error.h"
#include "tavimore/backend/protocol/Crypto.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/server/auth/SocialProvider.h"
#include "tavimore/server/service/ChallengeScript.h"
#include "tavimore/server/service/GameServiceClient.h"
#include "tavimore/server/service/PushSender.h"
#include "tavimore/server/service/ServerLog.h"
#include "tavimore/server/service/WorkLane.h"
#include "tavimore/server/store/SqlDatabase.h"

namespace tavimore::server::service {

namespace wire = backend::protocol::wire;
using backend::protocol::Crypto;
using store::GameStore;
using store::SqlConnection;

namespace {

// Mixes in one byte at a time, xor first and then multiply, with the product wrapping modulo 2^64
// as unsigned arithmetic does. The same text gives the same value throughout the process, so an id
// keeps its lane. Reading the bytes as unsigned char keeps values above 127 from being
// sign-extended into the upper bits.
uint64_t fnv(const std::string& text) {
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// The challenge a request changes, when it changes one: those run on the
// challenge's lane, one at a time; questions that only read go anywhere.
// The id is the one the request's handler changes: a log event's lies in
// its attributes, whatever else the sender put beside them.
std::optional<std::string> challengeOf(const backend::protocol::WireMessage& request) {
    const std::string kind = request.string(wire::KIND).value_or("");
    if (kind == wire::GET_CHALLENGE) return std::nullopt;
    if (kind == wire::CHALLENGE_EVENT) {
        const std::string key = request.string(wire::EVENT_KEY).value_or("");
        // These event keys go to the general pool even when the request names a challenge, so they
        // can be answered while a commit of that challenge is pending.
        if (key == "nextPlayer" || key == "isInLobbyByName" || key == "isOnlineByName") return std::nullopt;
    }
    // For a log event the id beside the attributes is ignored: handle takes the id from the
    // attributes too, and choosing the lane by another one would run the change off its
    // challenge's lane.
    if (kind == wire::LOG_EVENT) {
        const rapidjson::Value* attributes = request.member(wire::ATTRIBUTES);
        if (!attributes || !attributes->IsObject()) return std::nullopt;
        return backend::protocol::stringMember(*attributes, wire::CHALLENGE_INSTANCE_ID);
    }
    // Kinds that carry no challenge id end up with nullopt here and so go to the general pool.
    return request.string(wire::CHALLENGE_INSTANCE_ID);
}

}  // namespace

// Sets up everything a request may touch before the first connection is served: clock, server id,
// lanes with their caches and holds, the general pool, and the listener for other processes'
// pushes. Without a push sender a NoPushSender stands in, so notify can call it without a null
// check.
GameService::GameService(store::SqlDatabase& database, std::vector<std::shared_ptr<auth::SocialProvider>> providers,
                         std::shared_ptr<PushSender> pushSender, Options options, ServerLog& log)
    : _database(database),
      _providers(std::move(providers)),
      _pushSender(pushSender ? std::move(pushSender) : std::make_shared<NoPushSender>()),
      _options(std::move(options)),
      _log(log) {
    if (!_options.clock) {
        // Milliseconds of the system clock, not of a steady one, because heartbeats are stored in
        // a database that other processes may share, and a steady clock's zero point means nothing
        // to them.
        _options.clock = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    }
    // Nine random bytes make 12 base64url characters (72 bits at 6 bits each). The id has to
    // differ between processes, since onPublished drops whatever carries its own id.
    if (_options.serverId.empty()) _options.serverId = Crypto::base64Url(Crypto::randomBytes(9));
    // _lanes, _referees and _holds are filled together and share one index. A setting below 1
    // still gives one lane, which also keeps the modulo in dispatch from dividing by zero.
    for (int i = 0; i < (_options.challengeLanes < 1 ? 1 : _options.challengeLanes); ++i) {
        _lanes.push_back(std::make_unique<WorkLane>(1));
        _referees.push_back(std::make_unique<RefereeCache>());
        _holds.push_back(std::make_unique<ChallengeHolds>());
        // Posted before any request can be, so the lane's thread has its referee cache bound by
        // the time the first change runs there.
        _lanes.back()->post([cache = _referees.back().get()] { bindReferees(cache); });
    }
    _general = std::make_unique<WorkLane>(_options.generalThreads);
    _database.listen([this](const std::string& text) { onPublished(text); });
    heartbeat();
}

GameService::~GameService() {
    stop();
}

// The order matters. The general pool ends first, then each lane with the unbinding of its
// referees as its last posted job, then the queued writes are waited for, and after that the
// listener goes and this server's rows are removed. The exchange lets one caller through; later
// calls, the destructor's included, return at once.
void GameService::stop() {
    if (_stopped.exchange(true)) return;
    _general->stop();
    for (auto& lane : _lanes) {
        lane->post([] { bindReferees(nullptr); });
        lane->stop();
    }
    {
        // Their reports come from the database's thread and touch the lanes.
        std::unique_lock<std::mutex> lock(_savesMutex);
        // A queued write calls back into this object from the database's thread, so the members
        // have to outlive the last of these calls.
        _savesDone.wait(lock, [this] { return _saves == 0; });
    }
    _database.listen({});
    try {
        _database.write([this](SqlConnection& c) { GameStore::forgetServer(c, _options.serverId); });
    } catch (const runtime::error::Error&) {
        // The rows age out by their server's heartbeat.
    }
}

// A failed beat is logged and not thrown, so neither the constructor nor a periodic caller is
// interrupted by a database error; the next beat tries again.
void GameService::heartbeat() {
    try {
        _database.write([this](SqlConnection& c) { GameStore::beat(c, _options.serverId, now()); });
    } catch (const runtime::error::Error& error) {
        _log.line("heartbeat-failed", error.message());
    }
}

int64_t GameService::now() const {
    return _options.clock();
}

// Fifteen random bytes give 20 base64url characters without padding, since 120 bits divide evenly
// by 6.
std::string GameService::newId() {
    return Crypto::base64Url(Crypto::randomBytes(15));
}

// Adds one entry to the response's error object, creating that object on first use. Fields already
// set in the response stay, so a handler may fail after it has filled in part of the answer.
void GameService::fail(Reply& reply, const std::string& key, const std::string& text) {
    rapidjson::Value* errors = const_cast<rapidjson::Value*>(reply.response.member(wire::ERRORS));
    auto& a = reply.response.allocator();
    if (!errors || !errors->IsObject()) {
        rapidjson::Value empty(rapidjson::kObjectType);
        reply.response.adopt(wire::ERRORS, empty);
        // Looked up again because the pointer from before is null or points at a value that was
        // not an object.
        errors = const_cast<rapidjson::Value*>(reply.response.member(wire::ERRORS));
    }
    // RapidJSON's AddMember does not look for an existing name, so the old entry is removed first;
    // a second failure under the same key replaces the first. Both strings are copied into the
    // response's allocator and may go out of scope afterwards.
    errors->RemoveMember(key.c_str());
    errors->AddMember(rapidjson::Value(key.c_str(), a), rapidjson::Value(text.c_str(), a), a);
}

// The new client has no player yet, and until it signs in handle admits nothing from it but
// authentication and registration.
void GameService::opened(const std::shared_ptr<net::Connection>& connection) {
    auto client = std::make_shared<Client>();
    client->connection = connection;
    std::lock_guard<std::mutex> lock(_clientsMutex);
    _clients[connection->id()] = client;
}

void GameService::received(const std::shared_ptr<net::Connection>& connection, std::string text) {
    auto client = clientFor(connection->id());
    // The connection may already have been closed and its client removed; the text is then
    // dropped.
    if (!client) return;
    {
        std::lock_guard<std::mutex> lock(client->mutex);
        // A client that floods its own queue is read no further.
        if (client->pending.size() >= 256) {
            connection->close();
            return;
        }
        client->pending.push_back(std::move(text));
        // busy is tested and set under the same lock as the push, so one thread at most starts the
        // chain of dispatch and next for a client.
        if (client->busy) return;
        client->busy = true;
    }
    dispatch(client);
}

// Starts the message at the head of the queue, or clears busy when there is none or the service is
// stopping. Called by received for an idle client and by next after each finished message.
void GameService::dispatch(const std::shared_ptr<Client>& client) {
    std::string text;
    {
        std::lock_guard<std::mutex> lock(client->mutex);
        if (client->pending.empty() || _stopped) {
            client->busy = false;
            return;
        }
        // Only the text is moved out; the emptied slot stays in the queue until next pops it, so
        // the message under way still counts towards the limit.
        text = std::move(client->pending.front());
    }
    // Read once here, on the calling thread: the challenge picks the lane.
    auto parsed = std::make_shared<Parsed>();
    try {
        parsed->request = WireMessage::parse(text, wire::MAX_CLIENT_MESSAGE_BYTES);
    } catch (const runtime::error::Error& error) {
        // A message that does not parse still goes through the queue, with the reason in error, so
        // that prepare can answer it in its turn.
        parsed->request.reset();
        parsed->error = error.message();
    }
    text.clear();
    std::optional<std::string> challenge;
    if (parsed->request) challenge = challengeOf(*parsed->request);
    if (!challenge) {
        _general->post([this, client, parsed] {
            run(client, *parsed);
            next(client);
        });
        return;
    }
    // The same id always yields the same lane, which is what makes the requests of a challenge run
    // one after the other. With 4 lanes a hash of 10 goes to lane 2; different challenges may
    // share a lane.
    const size_t lane = fnv(*challenge) % _lanes.size();
    _lanes[lane]->post([this, lane, id = *challenge, client, parsed] { runOnLane(lane, id, client, parsed, 0); });
}

void GameService::next(const std::shared_ptr<Client>& client) {
    {
        std::lock_guard<std::mutex> lock(client->mutex);
        if (!client->pending.empty()) client->pending.pop_front();
    }
    dispatch(client);
}

// The path on the general pool: prepare, write, answer and notify all happen on the calling
// thread, and the caller then moves on to the client's next message.
void GameService::run(const std::shared_ptr<Client>& client, const Parsed& parsed) {
    Reply reply;
    prepare(*client, parsed, reply);
    if (reply.save) saveNow(reply);
    finish(client, reply);
}

void GameService::runOnLane(size_t lane, const std::string& challenge, const std::shared_ptr<Client>& client,
                            const std::shared_ptr<const Parsed>& parsed, int attempt) {
    ChallengeHolds& holds = *_holds.at(lane);
    // A commit of this challenge is pending, so the request is parked as a closure. next is not
    // called for it, so its client's later messages wait as well. The holds are used from the
    // lane's own jobs, which is why no lock is taken here.
    if (holds.saving.count(challenge) != 0) {
        holds.waiting[challenge].push_back(
            [this, lane, challenge, client, parsed] { runOnLane(lane, challenge, client, parsed, 0); });
        return;
    }
    auto reply = std::make_shared<Reply>();
    prepare(*client, *parsed, *reply);
    if (reply->save && reply->saving == challenge) {
        // Marked before the write is queued, so that any job the lane picks up meanwhile already
        // finds the challenge held.
        holds.saving.insert(challenge);
        {
            std::lock_guard<std::mutex> lock(_savesMutex);
            // Counted before writeThen, because its report may come on another thread before this
            // one goes on; counting later would let the count drop below zero or let stop miss the
            // write.
            ++_saves;
        }
        auto save = std::move(reply->save);
        // A moved-from std::function has an unspecified value, so it is emptied explicitly.
        reply->save = nullptr;
        _database.writeThen(std::move(save), [this, lane, challenge, client, parsed, attempt, reply](std::exception_ptr error) {
            saved(lane, challenge, client, parsed, attempt, reply, error);
        });
        return;
    }
    // A change of another challenge than the lane's is waited for.
    if (reply->save) saveNow(*reply);
    finish(client, *reply);
    next(client);
}

// Writes on the calling thread and blocks until it is done. There is no second run here: a
// Conflict goes straight to failedSave and becomes an error response.
void GameService::saveNow(Reply& reply) {
    try {
        _database.write(reply.save);
    } catch (...) {
        failedSave(reply, std::current_exception());
        // The lane's referee has already taken in the change that was not stored; dropping it
        // makes the next use build it afresh. Other threads have no referees bound.
        if (onLane()) forgetReferee(reply.saving);
    }
    reply.save = nullptr;
}

// Turns the reply into an error response. Pushes and notices go first, since they would tell
// players of a change that never reached the database. The exception is rethrown to sort it by
// type: a Conflict is ordinary contention and is not logged, anything else is.
void GameService::failedSave(Reply& reply, std::exception_ptr error) {
    reply.pushes.clear();
    reply.notices.clear();
    try {
        std::rethrow_exception(error);
    } catch (const Conflict&) {
        fail(reply, wire::CHALLENGE_INSTANCE_ID, "the challenge is changing too fast, try again");
        return;
    } catch (const runtime::error::Error& e) {
        _log.line("request-failed", "challenge=" + reply.saving + " error=" + e.message());
    } catch (...) {
        _log.line("request-failed", "challenge=" + reply.saving);
    }
    fail(reply, "server", "the request could not be carried out");
}

void GameService::saved(size_t lane, const std::string& challenge, const std::shared_ptr<Client>& client,
                        const std::shared_ptr<const Parsed>& parsed, int attempt, const std::shared_ptr<Reply>& reply,
                        std::exception_ptr error) {
    bool conflict = false;
    if (error) {
        try {
            std::rethrow_exception(error);
        } catch (const Conflict&) {
            conflict = true;
        } catch (...) {
            // Any other failure is answered below.
        }
    }
    // attempt starts at 0 and kMostAttempts is 4, so attempts 0, 1 and 2 are followed by another
    // run; a conflict on attempt 3 gives 4 < 4, which is false, and is reported to the client.
    if (conflict && attempt + 1 < kMostAttempts) {
        // Another process changed the challenge first: the request runs again
        // on what it left, before the requests that waited for it.
        _lanes.at(lane)->post([this, lane, challenge, client, parsed, attempt] {
            // The referee holds the outcome of the failed run and has to go before the rerun. The
            // hold has to be lifted too, or runOnLane would park the request behind itself.
            // release comes last: if the rerun queued a new commit, it leaves the waiting requests
            // where they are.
            forgetReferee(challenge);
            _holds.at(lane)->saving.erase(challenge);
            runOnLane(lane, challenge, client, parsed, attempt + 1);
            release(lane, challenge);
        });
    } else {
        if (error) failedSave(*reply, error);
        // The response goes out as soon as its commit is in, from here.
        respond(client, *reply);
        const bool failed = static_cast<bool>(error);
        _lanes.at(lane)->post([this, lane, challenge, client, reply, failed] {
            // The lane's referee went ahead of a change that is not stored.
            if (failed) forgetReferee(challenge);
            _holds.at(lane)->saving.erase(challenge);
            release(lane, challenge);
            // notify reads the database, so it runs on the lane and does not hold up the thread
            // that commits.
            notify(*reply);
            next(client);
        });
    }
    // Counted down after the last use of the lanes in this call; once the count reaches zero, stop
    // goes on with taking things down.
    std::lock_guard<std::mutex> lock(_savesMutex);
    if (--_saves == 0) _savesDone.notify_all();
}

// Runs parked requests in the order they arrived until one of them starts a commit. Of three
// waiting, if the first changes nothing and the second queues a write, the third stays parked
// until that write's own release.
void GameService::release(size_t lane, const std::string& challenge) {
    ChallengeHolds& holds = *_holds.at(lane);
    auto found = holds.waiting.find(challenge);
    if (found == holds.waiting.end()) return;
    // Each may start a commit of its own: the rest wait for that one.
    while (!found->second.empty() && holds.saving.count(challenge) == 0) {
        // Taken out of the queue before it runs, so the entry is gone whatever the request does.
        auto work = std::move(found->second.front());
        found->second.pop_front();
        work();
    }
    if (found->second.empty()) holds.waiting.erase(found);
}

// Builds the whole reply in memory and sends nothing; the caller decides when it goes out. The id
// and kind are echoed even when the request is refused, so that the client can match the error to
// its request.
void GameService::prepare(Client& client, const Parsed& parsed, Reply& reply) {
    reply.response.set(wire::TYPE, wire::RESPONSE);
    if (!parsed.request) {
        reply.response.set(wire::KIND, "malformed");
        fail(reply, "message", parsed.error);
        return;
    }
    const WireMessage& request = *parsed.request;
    const auto id = request.integer(wire::ID);
    const auto kind = request.string(wire::KIND);
    if (id) reply.response.set(wire::ID, *id);
    reply.response.set(wire::KIND, kind.value_or(""));
    // A missing type is an empty optional, which compares unequal to the expected one, so it is
    // refused like a wrong type.
    if (request.string(wire::TYPE) != wire::REQUEST || !id || !kind) {
        fail(reply, "message", "a request needs \"type\": \"request\", an \"id\" and a \"kind\"");
    } else {
        try {
            handle(client, request, reply);
        } catch (const runtime::error::Error& error) {
            // A fault of ours or of the database: nothing was committed.
            _log.line("request-failed", "kind=" + *kind + " error=" + error.message());
            // Pushes, notices and the pending write are all dropped, so the callers, which test
            // save, have nothing left to commit or announce.
            reply.pushes.clear();
            reply.notices.clear();
            reply.save = nullptr;
            fail(reply, "server", "the request could not be carried out");
        }
    }
}

// Picks the handler by kind, and for log events by event key. The order is a rule: authentication
// and registration stand above the check for a player, and every handler below it can rely on
// client.playerId being set.
void GameService::handle(Client& client, const WireMessage& request, Reply& reply) {
    const std::string kind = request.string(wire::KIND).value_or("");
    if (kind == wire::AUTHENTICATION) return authenticate(client, request, reply);
    if (kind == wire::REGISTRATION) return registerAccount(client, request, reply);
    if (client.playerId.empty()) return fail(reply, "authentication", NOT_AUTHORIZED);
    if (kind == wire::ACCOUNT_DETAILS) return accountDetails(client, reply);
    if (kind == wire::FRIENDS_LIST) return friendsList(client, reply);
    if (kind == wire::SOCIAL_DISCONNECT) return socialDisconnect(client, request, reply);
    if (kind == wire::PUSH_REGISTRATION) return pushRegistration(client, request, reply);
    if (kind == wire::CREATE_CHALLENGE) return createChallenge(client, request, reply);
    if (kind == wire::FIND_CHALLENGE) return findChallenges(client, request, reply);
    if (kind == wire::LIST_CHALLENGE) return listChallenges(client, request, reply);
    if (kind == wire::JOIN_CHALLENGE) return joinChallenge(client, request, reply);
    if (kind == wire::GET_CHALLENGE) return getChallenge(client, request, reply);
    if (kind == wire::CHALLENGE_EVENT) return challengeEvent(client, request, reply);
    if (kind == wire::LOG_EVENT) {
        const std::string key = request.string(wire::EVENT_KEY).value_or("");
        reply.response.set(wire::EVENT_KEY, key);
        // Stands in for attributes that are missing or not an object, so the handlers below can
        // look up members without checking the type first.
        static const rapidjson::Value none(rapidjson::kObjectType);
        const rapidjson::Value* given = request.member(wire::ATTRIBUTES);
        const rapidjson::Value& attributes = given && given->IsObject() ? *given : none;
        if (key == "lobbyEvent") return lobbyEvent(client, attributes, reply);
        if (key == "getLobbyPlayers") return lobbyPlayers(client, reply);
        if (key == "lobbyChatMessage") return lobbyChat(client, attributes, reply);
        if (key == "awardAchievement") return awardAchievement(client, attributes, reply);
        // A missing id is passed on as an empty string; the handler has to deal with it.
        const std::string challenge =
            backend::protocol::stringMember(attributes, wire::CHALLENGE_INSTANCE_ID).value_or("");
        if (key == "setupPlayer") return setupPlayer(client, challenge, attributes, reply);
        if (key == "setChallengeFlags") return setFlags(client, challenge, attributes, reply);
        if (key == "readyPlayer") return readyPlayer(client, challenge, attributes, reply);
        if (key == "leaveChallenge") return leaveChallenge(client, challenge, reply);
        return fail(reply, "eventKey", "unknown event");
    }
    fail(reply, "kind", "unknown request kind");
}

void GameService::finish(const std::shared_ptr<Client>& client, Reply& reply) {
    respond(client, reply);
    notify(reply);
}

// The response goes first, so a sender who is also among a push's receivers sees the answer before
// the push.
void GameService::respond(const std::shared_ptr<Client>& client, Reply& reply) {
    client->connection->send(reply.response.toJSONString());
    for (const Outgoing& push : reply.pushes) deliver(push);
}

void GameService::notify(Reply& reply) {
    for (const auto& notice : reply.notices) {
        const std::string& player = notice[0];
        // A player connected to this process needs no offline notice, and this check spares the
        // database read. The read then looks for presence recorded by other processes and fetches
        // devices only when there is none.
        if (!clientsOf(player).empty()) continue;
        try {
            bool online = false;
            std::vector<std::string> devices;
            _database.read([&](SqlConnection& c) {
                online = GameStore::isOnline(c, player, now(), _options.presenceFreshMs);
                if (!online) devices = GameStore::devices(c, player);
            });
            if (!online && !devices.empty()) _pushSender->send(devices, notice[1], notice[2]);
        } catch (const runtime::error::Error& error) {
            _log.line("push-failed", error.message());
        }
    }
}

// Sends a push to this process's connections only. For players "@lobby" and p1, with p1 in the
// lobby on connections 7 and 9 and except set to 7, connection 9 gets the text once: p1 is listed
// twice, but sent remembers connection ids. The exception is by connection, so the sender's other
// devices still receive it.
void GameService::deliver(const Outgoing& push) {
    std::vector<std::string> targets;
    for (const std::string& player : push.playerIds) {
        if (player == "@lobby") {
            for (const std::string& inLobby : localLobbyPlayers()) targets.push_back(inLobby);
        } else {
            targets.push_back(player);
        }
    }
    std::set<uint64_t> sent;
    for (const std::string& player : targets) {
        for (const auto& client : clientsOf(player)) {
            const uint64_t id = client->connection->id();
            if (id != push.except && sent.insert(id).second) client->connection->send(push.text);
        }
    }
}

// Hands pushes to other processes over the connection of a write. "@lobby" is passed on
// unexpanded, because each process knows its own lobby. The except id is left out: it names a
// connection of this process, which ignores its own notes anyway.
void GameService::publishAll(SqlConnection& c, const std::vector<Outgoing>& pushes) {
    if (!_database.shared()) return;
    for (const Outgoing& push : pushes) {
        WireMessage note;
        note.set("from", _options.serverId).setStrings("to", push.playerIds).set("text", push.text);
        _database.publish(c, note.toJSONString());
    }
}

void GameService::onPublished(const std::string& text) {
    try {
        WireMessage note = WireMessage::parse(text, wire::MAX_SERVER_MESSAGE_BYTES);
        // This process delivers its own pushes directly, so handling its own note as well would
        // send them twice.
        if (note.string("from") == _options.serverId) return;
        Outgoing push;
        push.text = note.string("text").value_or("");
        if (const rapidjson::Value* to = note.member("to"); to && to->IsArray()) {
            for (const auto& id : to->GetArray()) {
                if (id.IsString()) push.playerIds.emplace_back(id.GetString());
            }
        }
        if (!push.text.empty()) deliver(push);
    } catch (const runtime::error::Error& error) {
        _log.line("published-unreadable", error.message());
    }
}

void GameService::closed(const std::shared_ptr<net::Connection>& connection) {
    std::shared_ptr<Client> client;
    {
        std::lock_guard<std::mutex> lock(_clientsMutex);
        auto found = _clients.find(connection->id());
        if (found == _clients.end()) return;
        client = found->second;
        _clients.erase(found);
        // The map is ordered by player and not by connection, so the whole of it is searched.
        // Removing the entry here also keeps this connection out of the clientsOf check below.
        for (auto it = _byPlayer.begin(); it != _byPlayer.end();) {
            it = it->second == connection->id() ? _byPlayer.erase(it) : std::next(it);
        }
    }
    {
        // Taken after _clientsMutex is released. The job below holds the client's mutex while
        // clientsOf takes _clientsMutex, so nesting the two the other way round here could
        // deadlock.
        std::lock_guard<std::mutex> lock(client->mutex);
        client->closed = true;
    }
    // Presence follows on the general pool, after the connection's work.
    _general->post([this, client] {
        std::lock_guard<std::mutex> lock(client->mutex);
        if (client->playerId.empty()) return;
        Reply reply;
        setLobby(*client, false, reply);
        // Presence is cleared per player and server, so it has to stay while the same player has
        // another connection to this process.
        const bool elsewhere = !clientsOf(client->playerId).empty();
        try {
            _database.write([&](SqlConnection& c) {
                if (!elsewhere) GameStore::clearPresence(c, client->playerId, _options.serverId);
                publishAll(c, reply.pushes);
            });
            // Delivered after the write returns, so players here hear of the departure once it is
            // stored; if the write throws, no one is told.
            for (const Outgoing& push : reply.pushes) deliver(push);
        } catch (const runtime::error::Error& error) {
            _log.line("presence-failed", error.message());
        }
    });
}

std::shared_ptr<GameService::Client> GameService::clientFor(uint64_t connectionId) {
    std::lock_guard<std::mutex> lock(_clientsMutex);
    auto found = _clients.find(connectionId);
    return found == _clients.end() ? nullptr : found->second;
}

// A player may be connected several times, hence a list. It holds shared pointers, so callers can
// send after _clientsMutex is released even if a connection closes meanwhile.
std::vector<std::shared_ptr<GameService::Client>> GameService::clientsOf(const std::string& playerId) {
    std::vector<std::shared_ptr<Client>> list;
    std::lock_guard<std::mutex> lock(_clientsMutex);
    auto range = _byPlayer.equal_range(playerId);
    for (auto it = range.first; it != range.second; ++it) {
        auto found = _clients.find(it->second);
        if (found != _clients.end()) list.push_back(found->second);
    }
    return list;
}

// Wraps the data's root with type, kind and code and returns the whole as JSON text, the form in
// which Outgoing carries a push.
std::string GameService::scriptMessage(const std::string& code, WireMessage& data) {
    WireMessage message;
    message.set(wire::TYPE, wire::MESSAGE).set(wire::KIND, wire::SCRIPT_MESSAGE).set(wire::EXT_CODE, code);
    message.setValue(wire::DATA, data.root());
    return message.toJSONString();
}

}  // namespace tavimore::server::service
