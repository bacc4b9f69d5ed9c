#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tavimore/server/store/SqlConnection.h"

namespace tavimore::server::store {

class SqlDatabase;

struct Account {
    std::string id;
    std::string displayName;
    std::optional<std::string> userName;
    // The encoded memory-hard hash (salt and parameters inside); empty
    // without a password.
    std::string passwordHash;
    bool deleted = false;
};

struct PlayerName {
    std::string id;
    std::string displayName;
};

struct ChallengeRow {
    std::string id;
    std::string shortCode;
    std::string access;  // "PUBLIC" or "FRIENDS"
    std::string state;   // "ISSUED", "RUNNING", "COMPLETE"
    int32_t playerCount = 0;
    std::string creatorId;
    int64_t createdAt = 0;
    int64_t endTime = 0;
    std::vector<std::string> eligible;
    // Player ids in the order they joined.
    std::vector<std::string> accepted;
    // The script data without "requests" and "chatMessages", as JSON text.
    std::string script;
    int32_t requestCount = 0;
    // Raised by every change; a change names the version it read.
    int64_t version = 0;
};

struct LogEntry {
    int32_t index = 0;
    std::string seat;
    // The answer's object stream document, as the device sent it.
    std::string request;
};

struct ChatLine {
    std::string playerId;
    std::string message;
    int64_t time = 0;
};

// The game server's tables and every statement on them, the same for both
// databases (parameters are $1, $2, ...). Each operation runs on a
// connection the caller got from SqlDatabase::read or write, so several of
// them make one transaction.
class GameStore {
public:
    GameStore() = delete;

    // Brings the schema to the newest version, one versioned migration after
    // the other, each in a write of its own; a newer schema than this
    // program knows is the runtime error "database: schema version <n> is
    // newer than this server (<m>)".
    static void migrate(SqlDatabase& database);
    static int32_t schemaVersion();

    // Accounts.
    static std::optional<Account> account(SqlConnection& c, const std::string& id);
    static std::optional<Account> accountByUserName(SqlConnection& c, const std::string& userName);
    static std::optional<std::string> playerForExternal(SqlConnection& c, const std::string& kind,
                                                        const std::string& externalId);
    static void createAccount(SqlConnection& c, const Account& account, int64_t now);
    static void setDisplayName(SqlConnection& c, const std::string& id, const std::string& name);
    static void markDeleted(SqlConnection& c, const std::string& id, const std::string& name);
    static std::map<std::string, std::string> externalIds(SqlConnection& c, const std::string& playerId);
    static void link(SqlConnection& c, const std::string& playerId, const std::string& kind,
                     const std::string& externalId);
    static void unlink(SqlConnection& c, const std::string& playerId, const std::string& kind);
    static void addFriends(SqlConnection& c, const std::string& a, const std::string& b);
    static std::vector<PlayerName> friends(SqlConnection& c, const std::string& playerId);
    static bool areFriends(SqlConnection& c, const std::string& a, const std::string& b);
    // True when the achievement was new to the account.
    static bool award(SqlConnection& c, const std::string& playerId, const std::string& achievement, int64_t now);
    static std::vector<std::string> achievements(SqlConnection& c, const std::string& playerId);
    static void registerDevice(SqlConnection& c, const std::string& playerId, const std::string& pushId,
                               const std::string& os, int64_t now);
    static std::vector<std::string> devices(SqlConnection& c, const std::string& playerId);
    static std::vector<PlayerName> names(SqlConnection& c, const std::vector<std::string>& ids);

    // Challenges.
    static void createChallenge(SqlConnection& c, const ChallengeRow& row);
    static std::optional<ChallengeRow> challenge(SqlConnection& c, const std::string& id);
    // The row as it stands (PostgreSQL also locks it until the write ends).
    static std::optional<ChallengeRow> challengeForUpdate(SqlConnection& c, const std::string& id);
    // Saves state, accepted players, script and request count when the row
    // still has `row.version`, raising it; false when another change came first.
    static bool updateChallenge(SqlConnection& c, const ChallengeRow& row);
    static std::vector<ChallengeRow> playerChallenges(SqlConnection& c, const std::string& playerId,
                                                      const std::string& shortCode,
                                                      const std::vector<std::string>& states, int32_t offset,
                                                      int32_t count);
    static std::vector<ChallengeRow> joinableChallenges(SqlConnection& c, const std::string& playerId,
                                                        const std::string& shortCode, const std::string& access,
                                                        int32_t offset, int32_t count);
    static int32_t openChallengeCount(SqlConnection& c, const std::string& playerId);
    static void appendRequests(SqlConnection& c, const std::string& challengeId, const std::vector<LogEntry>& entries);
    static std::vector<LogEntry> requests(SqlConnection& c, const std::string& challengeId);
    static void addChat(SqlConnection& c, const std::string& challengeId, const ChatLine& line, int32_t keep);
    static std::vector<ChatLine> chat(SqlConnection& c, const std::string& challengeId);

    // Presence, per server process.
    static void setPresence(SqlConnection& c, const std::string& playerId, const std::string& serverId, bool inLobby,
                            const std::string& displayName);
    static void clearPresence(SqlConnection& c, const std::string& playerId, const std::string& serverId);
    static void beat(SqlConnection& c, const std::string& serverId, int64_t now);
    // Rows of servers seen within the last `freshMs`.
    static std::vector<PlayerName> lobbyPlayers(SqlConnection& c, int64_t now, int64_t freshMs, int32_t most);
    static bool isOnline(SqlConnection& c, const std::string& playerId, int64_t now, int64_t freshMs);
    static bool isInLobby(SqlConnection& c, const std::string& playerId, int64_t now, int64_t freshMs);
    static void forgetServer(SqlConnection& c, const std::string& serverId);

    // updateChallenge that rewrites the challenge's players only when
    // `playersChanged` (most changes leave them as they were).
    static bool updateChallenge(SqlConnection& c, const ChallengeRow& row, bool playersChanged);
};

}  // namespace tavimore::server::store
