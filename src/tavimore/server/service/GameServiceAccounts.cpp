/*
 * Signs players in and keeps what hangs on their account: linked social identities, friends, push
 * devices and achievements. A sign-in goes by user name and password or through a social provider;
 * both ways, and a new registration, end in signIn, which ties the connection to the player. The
 * other requests act on client.playerId, so they expect a connection that has been signed in.
 * Store work runs in functions handed to _database, which carry their results out through locals,
 * and refusals reach the client through fail.
 */
#include <utility>

#include "orvik/object/RapidJson.h"
#include "runtime/error/Error.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/server/auth/SocialProvider.h"
#include "tavimore/server/service/GameService.h"
#include "tavimore/server/service/GameServiceClient.h"
#include "tavimore/server/service/ServerLog.h"
#include "tavimore/server/service/Text.h"
#include "tavimore/server/store/SqlDatabase.h"

namespace tavimore::server::service {

namespace wire = backend::protocol::wire;
using store::Account;
using store::GameStore;
using store::SqlConnection;

namespace {

constexpr const char* kDeletedPlayer = "DELETED_PLAYER";
// Five failures shut a user name until kLockMs, 900000 ms, has passed since the first of them.
// With failures at minutes 0, 1, 2, 3 and 4 the name opens again just after minute 15.
constexpr int kMostFailures = 5;
constexpr int64_t kLockMs = 15 * 60 * 1000;
constexpr size_t kMostCredentialBytes = 8192;

// Checked against a hash when the user name is unknown, so that a wrong
// name costs as long as a wrong password.
const std::string& dummyHash(const auth::PasswordHasher& hasher) {
    // Made on the first call and shared from then on; C++ runs this initialisation once even when
    // several threads arrive together.
    static const std::string hash = hasher.hash("not a password of anyone");
    return hash;
}

// Turns a missing field and one over 8192 bytes into the same empty string, so callers have a
// single case to test. Exactly 8192 bytes still passes.
std::string field(const GameService::WireMessage& request, const char* key) {
    std::string value = request.string(key).value_or("");
    if (value.size() > kMostCredentialBytes) value.clear();
    return value;
}

}  // namespace

// Called once the account is stored and outside the caller's own database function, because it
// opens a write itself.
void GameService::signIn(Client& client, const Account& account, bool newPlayer, Reply& reply) {
    {
        // The mutex guards the map alone. The block closes before the database write, so other
        // connections do not wait for the store.
        std::lock_guard<std::mutex> lock(_clientsMutex);
        const uint64_t id = client.connection->id();
        // Removes the player this connection stood for before, so that after a switch of account
        // the old id no longer leads here. erase returns the following entry, so the loop header
        // must not advance the iterator as well.
        for (auto it = _byPlayer.begin(); it != _byPlayer.end();) {
            it = it->second == id ? _byPlayer.erase(it) : std::next(it);
        }
        _byPlayer.emplace(account.id, id);
    }
    client.playerId = account.id;
    client.displayName = account.displayName;
    client.inLobby = false;
    reply.response.set(wire::USER_ID, account.id).set(wire::DISPLAY_NAME, account.displayName);
    reply.response.set(wire::NEW_PLAYER, newPlayer);
    _database.write([&](SqlConnection& c) {
        GameStore::setPresence(c, account.id, _options.serverId, false, account.displayName);
    });
    _log.line("signed-in", "player=" + account.id + " connection=" + std::to_string(client.connection->id()));
}

// The login kind is settled in the first branch against the stored password hash. Any other kind
// is matched to a provider, whose verified external id then picks, links or creates the account.
void GameService::authenticate(Client& client, const WireMessage& request, Reply& reply) {
    const std::string social = request.string(wire::SOCIAL).value_or("");
    if (social == wire::LOGIN) {
        const std::string userName = field(request, wire::USER_NAME);
        const std::string password = field(request, wire::PASSWORD);
        {
            std::lock_guard<std::mutex> lock(_loginMutex);
            auto found = _failures.find(userName);
            // The time kept is that of the first failure, so later failures do not prolong the
            // lock. An expired entry is erased and looked up again, because the erased iterator
            // may not be used.
            if (found != _failures.end() && now() - found->second.second > kLockMs) _failures.erase(found);
            found = _failures.find(userName);
            // Refused before the database and the hasher are touched, so a locked name costs
            // little.
            if (found != _failures.end() && found->second.first >= kMostFailures) {
                return fail(reply, "DETAILS", "LOCKED");
            }
        }
        std::optional<Account> account;
        _database.read([&](SqlConnection& c) { account = GameStore::accountByUserName(c, userName); });
        // An account without a password hash, such as one made through a social provider, cannot
        // be entered by password. It gets the same answer as an unknown name.
        const bool known = account && !account->deleted && !account->passwordHash.empty();
        const bool matches = _options.hasher.verify(known ? account->passwordHash : dummyHash(_options.hasher), password);
        if (!known || !matches) {
            // _loginMutex is taken anew here, so the slow hash check above does not hold up other
            // logins.
            std::lock_guard<std::mutex> lock(_loginMutex);
            auto& failures = _failures[userName];
            // operator[] creates a missing entry with both numbers zero, so a count of zero marks
            // a new window and its start time is set here.
            if (failures.first == 0) failures.second = now();
            ++failures.first;
            _log.line("sign-in-refused", "kind=login");
            return fail(reply, "DETAILS", "UNRECOGNISED");
        }
        {
            std::lock_guard<std::mutex> lock(_loginMutex);
            // A good password wipes the count: four failures and then a success leave five tries
            // again.
            _failures.erase(userName);
        }
        return signIn(client, *account, false, reply);
    }

    auth::SocialCredentials credentials;
    credentials.kind = social;
    credentials.accessToken = field(request, wire::ACCESS_TOKEN);
    credentials.accessSecret = field(request, wire::ACCESS_SECRET);
    credentials.code = field(request, wire::CODE);
    credentials.displayName = field(request, wire::DISPLAY_NAME);
    credentials.externalPlayerId = field(request, wire::EXTERNAL_PLAYER_ID);
    credentials.publicKeyUrl = field(request, wire::PUBLIC_KEY_URL);
    credentials.salt = field(request, wire::SALT);
    credentials.signature = field(request, wire::SIGNATURE);
    credentials.timestamp = field(request, wire::TIMESTAMP);
    credentials.sessionTicket = field(request, wire::SESSION_TICKET);
    std::shared_ptr<auth::SocialProvider> provider;
    // The loop does not stop at a match, so if two providers handle the same kind the later one in
    // the list is used.
    for (const auto& candidate : _providers) {
        if (candidate->handles(social)) provider = candidate;
    }
    if (!provider) return fail(reply, "social", "this kind of sign-in is not offered");
    const std::optional<auth::SocialIdentity> identity = provider->verify(credentials);
    if (!identity) {
        _log.line("sign-in-refused", "kind=" + social);
        return fail(reply, "accessToken", "NOTAUTHENTICATED");
    }
    const bool syncName = request.boolean(wire::SYNC_DISPLAY_NAME).value_or(false);
    const bool errorOnSwitch = request.boolean(wire::ERROR_ON_SWITCH).value_or(false);
    // The provider's name goes before the one the client sent. The fallback below covers a name
    // that is empty after cleaning, so a new account has something to show.
    std::string name = Text::clean(identity->displayName.empty() ? credentials.displayName : identity->displayName, 40);
    if (name.empty()) name = "Player";

    Account signedIn;
    bool created = false;
    bool refused = false;
    _database.write([&](SqlConnection& c) {
        // Both flags are set again inside the function, so that a repeated run would not keep the
        // outcome of the one before.
        created = false;
        refused = false;
        std::optional<std::string> owner = GameStore::playerForExternal(c, social, identity->externalId);
        std::optional<Account> account;
        // The external id decides first. If it belongs to p2 while the connection is signed in as
        // p1, the request is refused when errorOnSwitch is set; otherwise the connection becomes
        // p2.
        if (owner) {
            if (!client.playerId.empty() && client.playerId != *owner && errorOnSwitch) {
                refused = true;
                return;
            }
            account = GameStore::account(c, *owner);
        } else if (!client.playerId.empty()) {
            // A new social account of the signed-in player: linked to it.
            account = GameStore::account(c, client.playerId);
            if (account && !account->deleted) GameStore::link(c, account->id, social, identity->externalId);
        }
        // Reached with no account when nobody owns the external id and the connection is not
        // signed in. A closed account also ends here, so its former player starts on a fresh one.
        if (!account || account->deleted) {
            Account fresh;
            fresh.id = newId();
            fresh.displayName = name;
            GameStore::createAccount(c, fresh, now());
            GameStore::link(c, fresh.id, social, identity->externalId);
            account = fresh;
            created = true;
        } else if (syncName && account->displayName != name) {
            GameStore::setDisplayName(c, account->id, name);
            account->displayName = name;
        }
        // Only friends who already have a player here under the same kind can be added. This runs
        // at each social sign-in, so friends who came later are picked up then.
        for (const std::string& friendId : identity->friendIds) {
            if (auto other = GameStore::playerForExternal(c, social, friendId)) GameStore::addFriends(c, account->id, *other);
        }
        // Copied out because the local account ends with this function, while signIn needs it
        // after the write is done.
        signedIn = *account;
    });
    if (refused) return fail(reply, "authentication", "the account belongs to another player");
    signIn(client, signedIn, created, reply);
}

void GameService::registerAccount(Client& client, const WireMessage& request, Reply& reply) {
    if (!_options.openRegistration) return fail(reply, "registration", "this server takes no new accounts");
    const std::string userName = field(request, wire::USER_NAME);
    const std::string password = field(request, wire::PASSWORD);
    const std::string name = Text::clean(field(request, wire::DISPLAY_NAME), 40);
    if (!Text::isUserName(userName)) return fail(reply, "USERNAME", "INVALID");
    if (!auth::PasswordHasher::acceptable(password)) return fail(reply, "PASSWORD", "INVALID");
    Account account;
    account.id = newId();
    account.userName = userName;
    account.displayName = name.empty() ? userName : name;
    // Hashed before the write begins, so the slow work does not lengthen the transaction.
    account.passwordHash = _options.hasher.hash(password);
    try {
        _database.write([&](SqlConnection& c) { GameStore::createAccount(c, account, now()); });
    } catch (const runtime::error::Error& error) {
        // Uniqueness is left to the database rather than looked up first, so two requests for one
        // name cannot both pass a check. The case is known by how the message begins: changing
        // that text in the store would turn TAKEN into a rethrown error.
        if (error.message().rfind("database: unique: ", 0) == 0) return fail(reply, "USERNAME", "TAKEN");
        throw;
    }
    signIn(client, account, true, reply);
}

void GameService::accountDetails(Client& client, Reply& reply) {
    std::optional<Account> account;
    std::map<std::string, std::string> ids;
    std::vector<std::string> achievements;
    _database.read([&](SqlConnection& c) {
        account = GameStore::account(c, client.playerId);
        ids = GameStore::externalIds(c, client.playerId);
        achievements = GameStore::achievements(c, client.playerId);
    });
    if (!account) return fail(reply, "authentication", NOT_AUTHORIZED);
    // Refreshes the copy held on the connection, since the name may have been changed elsewhere.
    client.displayName = account->displayName;
    auto& a = reply.response.allocator();
    rapidjson::Value external(rapidjson::kObjectType);
    // Kinds and ids are copied into the reply's allocator, because the map they come from ends
    // with this method.
    for (const auto& [kind, id] : ids) external.AddMember(rapidjson::Value(kind.c_str(), a), rapidjson::Value(id.c_str(), a), a);
    reply.response.set(wire::USER_ID, account->id).set(wire::DISPLAY_NAME, account->displayName);
    reply.response.adopt(wire::EXTERNAL_IDS, external);
    reply.response.setStrings(wire::ACHIEVEMENTS, achievements);
}

void GameService::friendsList(Client& client, Reply& reply) {
    std::vector<store::PlayerName> friends;
    // Runs parallel to friends: online[i] belongs to friends[i], so both must be filled in the
    // same order.
    std::vector<bool> online;
    _database.read([&](SqlConnection& c) {
        friends = GameStore::friends(c, client.playerId);
        for (const auto& f : friends) online.push_back(GameStore::isOnline(c, f.id, now(), _options.presenceFreshMs));
    });
    auto& a = reply.response.allocator();
    rapidjson::Value list(rapidjson::kArrayType);
    for (size_t i = 0; i < friends.size(); ++i) {
        rapidjson::Value entry(rapidjson::kObjectType);
        entry.AddMember("id", rapidjson::Value(friends[i].id.c_str(), a), a);
        entry.AddMember("displayName", rapidjson::Value(friends[i].displayName.c_str(), a), a);
        // vector<bool> hands out a proxy object; the cast gives RapidJSON the real bool its
        // constructor asks for.
        entry.AddMember("online", rapidjson::Value(static_cast<bool>(online[i])), a);
        list.PushBack(entry, a);
    }
    reply.response.adopt(wire::FRIENDS, list);
}

void GameService::socialDisconnect(Client& client, const WireMessage& request, Reply& reply) {
    const std::string kind = request.string("socialID").value_or("");
    if (kind.empty() || kind.size() > 8) return fail(reply, "socialID", "INVALID");
    _database.write([&](SqlConnection& c) {
        // Unlinked first and counted afterwards in the same write, so the check below sees what
        // remains. A player with a user name keeps the account even when the last link goes.
        GameStore::unlink(c, client.playerId, kind);
        auto account = GameStore::account(c, client.playerId);
        // An account left with no way to sign in is closed.
        if (account && !account->userName && GameStore::externalIds(c, client.playerId).empty()) {
            GameStore::markDeleted(c, client.playerId, kDeletedPlayer);
        }
    });
}

// Both values must be present and within their length limits before anything is stored for the
// signed-in player.
void GameService::pushRegistration(Client& client, const WireMessage& request, Reply& reply) {
    const std::string pushId = request.string(wire::PUSH_ID).value_or("");
    const std::string os = request.string(wire::DEVICE_OS).value_or("");
    if (pushId.empty() || pushId.size() > 4096) return fail(reply, wire::PUSH_ID, "INVALID");
    if (os.empty() || os.size() > 32) return fail(reply, wire::DEVICE_OS, "INVALID");
    _database.write([&](SqlConnection& c) { GameStore::registerDevice(c, client.playerId, pushId, os, now()); });
}

void GameService::awardAchievement(Client& client, const rapidjson::Value& attributes, Reply& reply) {
    const std::string id = backend::protocol::stringMember(attributes, "achievementID").value_or("");
    if (!Text::isIdentifier(id)) return fail(reply, "achievementID", "INVALID");
    bool full = false;
    _database.write([&](SqlConnection& c) {
        // Counted in the same write as the award: with 199 held one more goes in, with 200 the
        // request is refused.
        full = GameStore::achievements(c, client.playerId).size() >= 200;
        if (!full) GameStore::award(c, client.playerId, id, now());
    });
    if (full) fail(reply, "achievementID", "too many achievements");
}

}  // namespace tavimore::server::service
