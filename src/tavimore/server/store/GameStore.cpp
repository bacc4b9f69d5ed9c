/*
 * Holds the schema of the game's database and turns each store operation into parameterised SQL on
 * a connection the caller supplies. Values go in as bound parameters and come back as rows read by
 * column position, which the helpers at the top turn into accounts and challenges. migrate has to
 * run first, because it makes the tables the other operations use. Apart from migrate nothing here
 * opens a transaction, so the caller's write decides which operations commit together. No state is
 * kept between calls outside the tables, and the version column of a challenge is what detects a
 * concurrent change.
 */
#include "tavimore/server/store/GameStore.h"

#include <utility>

#include "orvik/object/RapidJson.h"
#include "runtime/error/Error.h"
#include "tavimore/backend/protocol/WireMessage.h"
#include "tavimore/server/store/SqlDatabase.h"

namespace tavimore::server::store {

namespace {


// The migrations, oldest first; a migration is never changed once released,
// a change of schema is a new one.
const std::vector<std::string>& migrations() {
    // The place in this list is the version number: the first entry is version 1, the next would
    // be version 2. New scripts go at the end, since inserting or reordering would shift the
    // numbers that existing databases have already recorded.
    static const std::vector<std::string> list = {
        // 1: accounts, challenges, their logs and chat, presence.
        R"SQL(
CREATE TABLE players (
  id TEXT PRIMARY KEY,
  display_name TEXT NOT NULL,
  user_name TEXT UNIQUE,
  password_hash TEXT NOT NULL DEFAULT '',
  deleted INTEGER NOT NULL DEFAULT 0,
  created_at BIGINT NOT NULL);
CREATE TABLE external_ids (
  kind TEXT NOT NULL,
  external_id TEXT NOT NULL,
  player_id TEXT NOT NULL REFERENCES players(id),
  PRIMARY KEY (kind, external_id));
CREATE INDEX external_ids_player ON external_ids (player_id);
CREATE TABLE friends (
  player_id TEXT NOT NULL REFERENCES players(id),
  friend_id TEXT NOT NULL REFERENCES players(id),
  PRIMARY KEY (player_id, friend_id));
CREATE TABLE achievements (
  player_id TEXT NOT NULL REFERENCES players(id),
  achievement_id TEXT NOT NULL,
  awarded_at BIGINT NOT NULL,
  PRIMARY KEY (player_id, achievement_id));
CREATE TABLE devices (
  push_id TEXT PRIMARY KEY,
  player_id TEXT NOT NULL REFERENCES players(id),
  device_os TEXT NOT NULL,
  registered_at BIGINT NOT NULL);
CREATE INDEX devices_player ON devices (player_id);
CREATE TABLE challenges (
  id TEXT PRIMARY KEY,
  short_code TEXT NOT NULL,
  access TEXT NOT NULL,
  state TEXT NOT NULL,
  player_count INTEGER NOT NULL,
  creator_id TEXT NOT NULL REFERENCES players(id),
  created_at BIGINT NOT NULL,
  end_time BIGINT NOT NULL,
  accepted TEXT NOT NULL,
  script TEXT NOT NULL,
  request_count INTEGER NOT NULL DEFAULT 0,
  version BIGINT NOT NULL DEFAULT 0);
CREATE INDEX challenges_open ON challenges (state, short_code, access, created_at);
CREATE TABLE challenge_players (
  challenge_id TEXT NOT NULL REFERENCES challenges(id),
  player_id TEXT NOT NULL REFERENCES players(id),
  PRIMARY KEY (challenge_id, player_id));
CREATE INDEX challenge_players_player ON challenge_players (player_id);
CREATE TABLE challenge_eligible (
  challenge_id TEXT NOT NULL REFERENCES challenges(id),
  player_id TEXT NOT NULL,
  PRIMARY KEY (challenge_id, player_id));
CREATE INDEX challenge_eligible_player ON challenge_eligible (player_id);
CREATE TABLE challenge_requests (
  challenge_id TEXT NOT NULL REFERENCES challenges(id),
  idx INTEGER NOT NULL,
  seat TEXT NOT NULL,
  request TEXT NOT NULL,
  PRIMARY KEY (challenge_id, idx));
CREATE TABLE challenge_chat (
  challenge_id TEXT NOT NULL REFERENCES challenges(id),
  seq BIGINT NOT NULL,
  player_id TEXT NOT NULL,
  message TEXT NOT NULL,
  sent_at BIGINT NOT NULL,
  PRIMARY KEY (challenge_id, seq));
CREATE TABLE servers (
  id TEXT PRIMARY KEY,
  seen_at BIGINT NOT NULL);
CREATE TABLE presence (
  player_id TEXT NOT NULL,
  server_id TEXT NOT NULL,
  in_lobby INTEGER NOT NULL,
  display_name TEXT NOT NULL,
  PRIMARY KEY (player_id, server_id));
CREATE TABLE outbox (
  id TEXT PRIMARY KEY,
  payload TEXT NOT NULL,
  created_at BIGINT NOT NULL);
)SQL",
    };
    return list;
}

// Puts the list into a message under the key "v" and takes out just that member's text, so the
// column holds a bare JSON array without the wrapping object. stringsFromJson reads it back the
// same way.
std::string stringsJson(const std::vector<std::string>& values) {
    backend::protocol::WireMessage message;
    message.setStrings("v", values);
    return backend::protocol::jsonText(*message.member("v"));
}

// Reverse of stringsJson. Empty text, or a value that is not an array, gives an empty list, and
// elements that are not strings are left out.
std::vector<std::string> stringsFromJson(const std::string& text) {
    std::vector<std::string> values;
    if (text.empty()) return values;
    backend::protocol::WireMessage message;
    message.setJSON("v", text, 1 << 20);
    const rapidjson::Value* array = message.member("v");
    if (!array || !array->IsArray()) return values;
    for (const auto& v : array->GetArray()) {
        // The length is passed along so that a string with a zero byte inside stays whole.
        if (v.IsString()) values.emplace_back(v.GetString(), v.GetStringLength());
    }
    return values;
}

// challengeFrom reads these by position, from c.id at 0 to c.version at 11, so a change of order
// here needs the same change there. The prefix obliges each query to name the challenges table c,
// and keeps columns such as id unambiguous beside a joined table.
constexpr const char* kChallengeColumns =
    "c.id, c.short_code, c.access, c.state, c.player_count, c.creator_id, c.created_at, c.end_time, c.accepted, "
    "c.script, c.request_count, c.version";

// Leaves eligible empty, because those ids live in a table of their own; challengesFrom fills them
// in.
ChallengeRow challengeFrom(const SqlRows& rows, size_t r) {
    ChallengeRow row;
    row.id = rows.text(r, 0);
    row.shortCode = rows.text(r, 1);
    row.access = rows.text(r, 2);
    row.state = rows.text(r, 3);
    row.playerCount = static_cast<int32_t>(rows.integer(r, 4));
    row.creatorId = rows.text(r, 5);
    row.createdAt = rows.integer(r, 6);
    row.endTime = rows.integer(r, 7);
    row.accepted = stringsFromJson(rows.text(r, 8));
    row.script = rows.text(r, 9);
    row.requestCount = static_cast<int32_t>(rows.integer(r, 10));
    row.version = rows.integer(r, 11);
    return row;
}

// Converts all the rows first, then asks once per challenge for its eligible players: a page of 20
// challenges costs 20 further queries on the same connection. Eligible ids come back sorted by id,
// not in the order they had at creation.
std::vector<ChallengeRow> challengesFrom(SqlConnection& c, const SqlRows& rows) {
    std::vector<ChallengeRow> list;
    for (size_t r = 0; r < rows.size(); ++r) list.push_back(challengeFrom(rows, r));
    for (ChallengeRow& row : list) {
        SqlRows eligible = c.query("SELECT player_id FROM challenge_eligible WHERE challenge_id = $1 ORDER BY player_id",
                                   {row.id});
        for (size_t i = 0; i < eligible.size(); ++i) row.eligible.push_back(eligible.text(i, 0));
    }
    return list;
}

// Reads row 0 without a check, so callers must have ruled out an empty result. Both account
// queries have to select the five columns in the order used here.
Account accountFrom(const SqlRows& rows) {
    Account account;
    account.id = rows.text(0, 0);
    account.displayName = rows.text(0, 1);
    // user_name may be NULL, and that must stay an absent value, distinct from an empty name.
    if (rows[0][2]) account.userName = rows.text(0, 2);
    account.passwordHash = rows.text(0, 3);
    account.deleted = rows.integer(0, 4) != 0;
    return account;
}

}  // namespace

// The newest version is simply the number of migrations, so adding one to the list raises it.
int32_t GameStore::schemaVersion() {
    return static_cast<int32_t>(migrations().size());
}

// Makes the bookkeeping table, applies what is missing, then checks the version once more. A
// migration that fails stops the run by its exception; the ones before it are already committed,
// and the next start goes on from there.
void GameStore::migrate(SqlDatabase& database) {
    const auto& list = migrations();
    database.write([](SqlConnection& c) {
        c.script("CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, applied_at BIGINT NOT NULL);");
    });
    for (size_t i = 0; i < list.size(); ++i) {
        // Versions count from 1 while the list counts from 0. That leaves 0, the result of
        // COALESCE on an empty table, to mean that nothing has been applied yet.
        const int64_t version = static_cast<int64_t>(i) + 1;
        database.write([&](SqlConnection& c) {
            // Several processes may start at once on one database.
            if (std::string(c.dialect()) == "postgresql") c.query("SELECT pg_advisory_xact_lock(7341001)");
            // Has to come after the lock, and anew for each migration: a process that waited then
            // sees the version the other one committed and returns below, instead of running the
            // same script twice.
            SqlRows newest = c.query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
            const int64_t current = newest.integer(0, 0);
            if (current > static_cast<int64_t>(list.size())) {
                throw runtime::error::Error("database: schema version " + std::to_string(current) +
                                            " is newer than this server (" + std::to_string(list.size()) + ")");
            }
            // With version 1 recorded and two migrations in the list, the first round returns here
            // and the second runs its script.
            if (current >= version) return;
            c.script(list[i]);
            // Shares a write with the script, so the recorded version and the tables change
            // together or not at all.
            c.query("INSERT INTO schema_migrations (version, applied_at) VALUES ($1, 0)", {version});
        });
    }
    // Another process with a longer list may have raised the schema after the last round above
    // read it, so the version is compared again before the caller goes on.
    database.write([&](SqlConnection& c) {
        SqlRows newest = c.query("SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
        if (newest.integer(0, 0) > static_cast<int64_t>(list.size())) {
            throw runtime::error::Error("database: schema version " + newest.text(0, 0) +
                                        " is newer than this server (" + std::to_string(list.size()) + ")");
        }
    });
}

// Deleted accounts are returned too, with their flag set; an absent result means the id was never
// stored. Callers that care must look at the flag.
std::optional<Account> GameStore::account(SqlConnection& c, const std::string& id) {
    SqlRows rows = c.query("SELECT id, display_name, user_name, password_hash, deleted FROM players WHERE id = $1", {id});
    if (rows.empty()) return std::nullopt;
    return accountFrom(rows);
}

// user_name is unique, so at most one row matches, and accounts without a user name never do.
// markDeleted leaves the name in the row, so a deleted account is still found here and its name
// stays taken.
std::optional<Account> GameStore::accountByUserName(SqlConnection& c, const std::string& userName) {
    SqlRows rows = c.query(
        "SELECT id, display_name, user_name, password_hash, deleted FROM players WHERE user_name = $1", {userName});
    if (rows.empty()) return std::nullopt;
    return accountFrom(rows);
}

// Kind and external id together are the primary key, so an external account leads to at most one
// player.
std::optional<std::string> GameStore::playerForExternal(SqlConnection& c, const std::string& kind,
                                                        const std::string& externalId) {
    SqlRows rows = c.query("SELECT player_id FROM external_ids WHERE kind = $1 AND external_id = $2", {kind, externalId});
    if (rows.empty()) return std::nullopt;
    return rows.text(0, 0);
}

// A new row starts as not deleted, whatever account.deleted says. An id or user name already in
// use breaks a constraint, which PostgreSQL's connection reports as an error beginning "database:
// unique: ".
void GameStore::createAccount(SqlConnection& c, const Account& account, int64_t now) {
    // An account without a user name needs NULL here: the UNIQUE column admits many NULLs but just
    // one empty string.
    SqlValue userName;
    if (account.userName) userName = *account.userName;
    c.query("INSERT INTO players (id, display_name, user_name, password_hash, deleted, created_at) "
            "VALUES ($1, $2, $3, $4, 0, $5)",
            {account.id, account.displayName, userName, account.passwordHash, now});
}

// An unknown id changes no row and raises no error; markDeleted behaves the same.
void GameStore::setDisplayName(SqlConnection& c, const std::string& id, const std::string& name) {
    c.query("UPDATE players SET display_name = $2 WHERE id = $1", {id, name});
}

// The row has to stay, since challenges, friends and other tables refer to it. Links, devices and
// friendships are not touched here, so a caller that wants them gone removes them itself. From
// then on friends leaves the player out, while names returns the replacement name.
void GameStore::markDeleted(SqlConnection& c, const std::string& id, const std::string& name) {
    c.query("UPDATE players SET deleted = 1, display_name = $2 WHERE id = $1", {id, name});
}

// The map has room for one id per kind, which matches what link keeps in the table.
std::map<std::string, std::string> GameStore::externalIds(SqlConnection& c, const std::string& playerId) {
    std::map<std::string, std::string> ids;
    SqlRows rows = c.query("SELECT kind, external_id FROM external_ids WHERE player_id = $1 ORDER BY kind", {playerId});
    for (size_t i = 0; i < rows.size(); ++i) ids[rows.text(i, 0)] = rows.text(i, 1);
    return ids;
}

void GameStore::link(SqlConnection& c, const std::string& playerId, const std::string& kind,
                     const std::string& externalId) {
    // One account of each kind per player: a new link replaces the old one.
    c.query("DELETE FROM external_ids WHERE player_id = $1 AND kind = $2", {playerId, kind});
    // An external account that belongs to another player still makes this insert fail on the
    // primary key, because the delete above removes this player's own link only. To move it,
    // unlink the other player first in the same write.
    c.query("INSERT INTO external_ids (kind, external_id, player_id) VALUES ($1, $2, $3)", {kind, externalId, playerId});
}

void GameStore::unlink(SqlConnection& c, const std::string& playerId, const std::string& kind) {
    c.query("DELETE FROM external_ids WHERE player_id = $1 AND kind = $2", {playerId, kind});
}

// A friendship is stored as two rows, one each way: for p1 and p2 both (p1, p2) and (p2, p1).
// Lookups therefore need to search in one direction only. Adding the same pair again changes
// nothing, and a player is never made their own friend.
void GameStore::addFriends(SqlConnection& c, const std::string& a, const std::string& b) {
    if (a == b) return;
    c.query("INSERT INTO friends (player_id, friend_id) VALUES ($1, $2) ON CONFLICT DO NOTHING", {a, b});
    c.query("INSERT INTO friends (player_id, friend_id) VALUES ($1, $2) ON CONFLICT DO NOTHING", {b, a});
}

// Friends whose account is deleted are left out, although areFriends still finds the pair. The id
// settles the order of equal display names.
std::vector<PlayerName> GameStore::friends(SqlConnection& c, const std::string& playerId) {
    SqlRows rows = c.query(
        "SELECT p.id, p.display_name FROM friends f JOIN players p ON p.id = f.friend_id "
        "WHERE f.player_id = $1 AND p.deleted = 0 ORDER BY p.display_name, p.id",
        {playerId});
    std::vector<PlayerName> list;
    for (size_t i = 0; i < rows.size(); ++i) list.push_back({rows.text(i, 0), rows.text(i, 1)});
    return list;
}

// One direction is enough because addFriends writes both rows.
bool GameStore::areFriends(SqlConnection& c, const std::string& a, const std::string& b) {
    return !c.query("SELECT 1 FROM friends WHERE player_id = $1 AND friend_id = $2", {a, b}).empty();
}

// RETURNING yields a row only when the insert took place. A second award of the same achievement
// conflicts, returns no row and gives false, and the time of the first award stays.
bool GameStore::award(SqlConnection& c, const std::string& playerId, const std::string& achievement, int64_t now) {
    SqlRows rows = c.query(
        "INSERT INTO achievements (player_id, achievement_id, awarded_at) VALUES ($1, $2, $3) "
        "ON CONFLICT DO NOTHING RETURNING achievement_id",
        {playerId, achievement, now});
    return !rows.empty();
}

std::vector<std::string> GameStore::achievements(SqlConnection& c, const std::string& playerId) {
    SqlRows rows = c.query(
        "SELECT achievement_id FROM achievements WHERE player_id = $1 ORDER BY awarded_at, achievement_id", {playerId});
    std::vector<std::string> list;
    for (size_t i = 0; i < rows.size(); ++i) list.push_back(rows.text(i, 0));
    return list;
}

// The push id is the primary key, so a device that now belongs to another player moves over rather
// than being stored twice. The last statement trims by registration time: with ten devices stored,
// a new eleventh pushes out the oldest.
void GameStore::registerDevice(SqlConnection& c, const std::string& playerId, const std::string& pushId,
                               const std::string& os, int64_t now) {
    // Without this delete, registering a known device again would break the primary key; with it,
    // the system name, owner and time are renewed.
    c.query("DELETE FROM devices WHERE push_id = $1", {pushId});
    c.query("INSERT INTO devices (push_id, player_id, device_os, registered_at) VALUES ($1, $2, $3, $4)",
            {pushId, playerId, os, now});
    // A player keeps at most ten devices, the newest.
    c.query("DELETE FROM devices WHERE player_id = $1 AND push_id NOT IN "
            "(SELECT push_id FROM devices WHERE player_id = $1 ORDER BY registered_at DESC LIMIT 10)",
            {playerId});
}

// Newest registration first, in the same order registerDevice uses to decide which devices stay.
std::vector<std::string> GameStore::devices(SqlConnection& c, const std::string& playerId) {
    SqlRows rows = c.query("SELECT push_id FROM devices WHERE player_id = $1 ORDER BY registered_at DESC", {playerId});
    std::vector<std::string> list;
    for (size_t i = 0; i < rows.size(); ++i) list.push_back(rows.text(i, 0));
    return list;
}

// Gives exactly one entry for each id asked for, in the same order and with repeats kept, so
// results can be matched by position. An unknown id gets an empty name instead of being dropped.
std::vector<PlayerName> GameStore::names(SqlConnection& c, const std::vector<std::string>& ids) {
    std::vector<PlayerName> list;
    for (const std::string& id : ids) {
        SqlRows rows = c.query("SELECT display_name FROM players WHERE id = $1", {id});
        list.push_back({id, rows.empty() ? std::string() : rows.text(0, 0)});
    }
    return list;
}

// Accepted players are stored twice: as JSON in the challenge, which keeps the order they joined,
// and as challenge_players rows, which other queries join and count. The challenge goes in first
// because the rows of both player tables refer to it. A player listed twice in accepted makes the
// insert fail, and the caller's write with it.
void GameStore::createChallenge(SqlConnection& c, const ChallengeRow& row) {
    c.query("INSERT INTO challenges (id, short_code, access, state, player_count, creator_id, created_at, end_time, "
            "accepted, script, request_count, version) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12)",
            {row.id, row.shortCode, row.access, row.state, int64_t{row.playerCount}, row.creatorId, row.createdAt,
             row.endTime, stringsJson(row.accepted), row.script, int64_t{row.requestCount}, row.version});
    for (const std::string& player : row.accepted) {
        c.query("INSERT INTO challenge_players (challenge_id, player_id) VALUES ($1, $2)", {row.id, player});
    }
    // Eligible ids need not be stored players, as this column has no foreign key, and a repeated
    // id is skipped.
    for (const std::string& player : row.eligible) {
        c.query("INSERT INTO challenge_eligible (challenge_id, player_id) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                {row.id, player});
    }
}

std::optional<ChallengeRow> GameStore::challenge(SqlConnection& c, const std::string& id) {
    SqlRows rows = c.query(std::string("SELECT ") + kChallengeColumns + " FROM challenges c WHERE c.id = $1", {id});
    if (rows.empty()) return std::nullopt;
    // front() has an element here, because challengesFrom returns one entry per row and the empty
    // case has returned already.
    return challengesFrom(c, rows).front();
}

// On PostgreSQL a second caller waits here until the first one's transaction ends, then reads the
// newer version. FOR UPDATE is refused in a read-only transaction, so this belongs inside write,
// not read. The other dialect takes no row lock here and relies on the version check in
// updateChallenge.
std::optional<ChallengeRow> GameStore::challengeForUpdate(SqlConnection& c, const std::string& id) {
    if (std::string(c.dialect()) != "postgresql") return challenge(c, id);
    SqlRows rows =
        c.query(std::string("SELECT ") + kChallengeColumns + " FROM challenges c WHERE c.id = $1 FOR UPDATE", {id});
    if (rows.empty()) return std::nullopt;
    return challengesFrom(c, rows).front();
}

// For callers that don't track whether the accepted players changed: it rewrites their rows every
// time, which costs more but keeps them in step.
bool GameStore::updateChallenge(SqlConnection& c, const ChallengeRow& row) {
    return updateChallenge(c, row, true);
}

// If two callers both read version 5, the first update matches and makes it 6; the second still
// looks for 5, matches no row and gets false with nothing written. The passed row keeps its old
// version, so it must be read again before another save. Fields outside the SET list, such as
// eligible or endTime, are not saved.
bool GameStore::updateChallenge(SqlConnection& c, const ChallengeRow& row, bool playersChanged) {
    SqlRows updated = c.query(
        "UPDATE challenges SET state = $2, accepted = $3, script = $4, request_count = $5, version = version + 1 "
        "WHERE id = $1 AND version = $6 RETURNING version",
        {row.id, row.state, stringsJson(row.accepted), row.script, int64_t{row.requestCount}, row.version});
    if (updated.empty()) return false;
    // Pass false only when accepted is the same as before. Otherwise the JSON column and the
    // challenge_players rows drift apart, and listings, seat counts and open counts are taken from
    // the rows.
    if (!playersChanged) return true;
    // Replacing the whole set covers players who joined and players who left alike. It comes after
    // the version check, so a caller that lost the race has not touched the players.
    c.query("DELETE FROM challenge_players WHERE challenge_id = $1", {row.id});
    for (const std::string& player : row.accepted) {
        c.query("INSERT INTO challenge_players (challenge_id, player_id) VALUES ($1, $2) ON CONFLICT DO NOTHING",
                {row.id, player});
    }
    return true;
}

std::vector<ChallengeRow> GameStore::playerChallenges(SqlConnection& c, const std::string& playerId,
                                                      const std::string& shortCode,
                                                      const std::vector<std::string>& states, int32_t offset,
                                                      int32_t count) {
    // These four must come first, because the SQL below names them as $1 to $4. The states follow:
    // two of them become "$5, $6", each number being the size of the list just after its state was
    // added.
    SqlParams params = {playerId, shortCode, int64_t{count}, int64_t{offset}};
    std::string in;
    for (const std::string& state : states) {
        params.emplace_back(state);
        in += (in.empty() ? "$" : ", $") + std::to_string(params.size());
    }
    // PostgreSQL rejects an empty IN list, and no challenge could match one anyway.
    if (in.empty()) return {};
    // Only placeholders enter the SQL text, never the states themselves. Ordering by id after the
    // creation time keeps the page order steady when challenges were created in the same instant.
    SqlRows rows = c.query(std::string("SELECT ") + kChallengeColumns +
                               " FROM challenges c JOIN challenge_players p ON p.challenge_id = c.id "
                               "WHERE p.player_id = $1 AND c.short_code = $2 AND c.state IN (" +
                               in + ") ORDER BY c.created_at DESC, c.id LIMIT $3 OFFSET $4",
                           params);
    return challengesFrom(c, rows);
}

// Lists challenges the player could enter now: still issued, not joined by this player, and with a
// seat free. With a player_count of 4, three player rows keep a challenge in the list and a fourth
// removes it.
std::vector<ChallengeRow> GameStore::joinableChallenges(SqlConnection& c, const std::string& playerId,
                                                        const std::string& shortCode, const std::string& access,
                                                        int32_t offset, int32_t count) {
    // Any access other than "PUBLIC" needs a row in challenge_eligible for this player, so a new
    // access value would be restricted by default.
    std::string eligible = access == "PUBLIC"
                               ? std::string()
                               : " AND EXISTS (SELECT 1 FROM challenge_eligible e WHERE e.challenge_id = c.id AND "
                                 "e.player_id = $1)";
    SqlRows rows = c.query(
        std::string("SELECT ") + kChallengeColumns +
            " FROM challenges c WHERE c.state = 'ISSUED' AND c.short_code = $2 AND c.access = $3" + eligible +
            " AND NOT EXISTS (SELECT 1 FROM challenge_players p WHERE p.challenge_id = c.id AND p.player_id = $1)"
            " AND (SELECT COUNT(*) FROM challenge_players p WHERE p.challenge_id = c.id) < c.player_count"
            " ORDER BY c.created_at DESC, c.id LIMIT $4 OFFSET $5",
        {playerId, shortCode, access, int64_t{count}, int64_t{offset}});
    return challengesFrom(c, rows);
}

// Counts joined challenges across all short codes, issued as well as running. COUNT always returns
// one row, so no check for an empty result is needed.
int32_t GameStore::openChallengeCount(SqlConnection& c, const std::string& playerId) {
    SqlRows rows = c.query(
        "SELECT COUNT(*) FROM challenges c JOIN challenge_players p ON p.challenge_id = c.id "
        "WHERE p.player_id = $1 AND c.state <> 'COMPLETE'",
        {playerId});
    return static_cast<int32_t>(rows.integer(0, 0));
}

// The caller chooses each index, and the primary key refuses one that is already used, so two
// writers cannot both fill the same position. request_count in the challenge is not touched;
// updateChallenge saves it, and both belong in one write to agree.
void GameStore::appendRequests(SqlConnection& c, const std::string& challengeId, const std::vector<LogEntry>& entries) {
    for (const LogEntry& entry : entries) {
        c.query("INSERT INTO challenge_requests (challenge_id, idx, seat, request) VALUES ($1, $2, $3, $4)",
                {challengeId, int64_t{entry.index}, entry.seat, entry.request});
    }
}

std::vector<LogEntry> GameStore::requests(SqlConnection& c, const std::string& challengeId) {
    SqlRows rows =
        c.query("SELECT idx, seat, request FROM challenge_requests WHERE challenge_id = $1 ORDER BY idx", {challengeId});
    std::vector<LogEntry> list;
    list.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        list.push_back({static_cast<int32_t>(rows.integer(i, 0)), rows.text(i, 1), rows.text(i, 2)});
    }
    return list;
}

void GameStore::addChat(SqlConnection& c, const std::string& challengeId, const ChatLine& line, int32_t keep) {
    SqlRows last = c.query("SELECT COALESCE(MAX(seq), 0) FROM challenge_chat WHERE challenge_id = $1", {challengeId});
    const int64_t seq = last.integer(0, 0) + 1;
    c.query("INSERT INTO challenge_chat (challenge_id, seq, player_id, message, sent_at) VALUES ($1, $2, $3, $4, $5)",
            {challengeId, seq, line.playerId, line.message, line.time});
    c.query("DELETE FROM challenge_chat WHERE challenge_id = $1 AND seq <= $2", {challengeId, seq - keep});
}

// Ordered by number rather than by sent_at, so unequal clocks cannot reorder the lines.
std::vector<ChatLine> GameStore::chat(SqlConnection& c, const std::string& challengeId) {
    SqlRows rows = c.query(
        "SELECT player_id, message, sent_at FROM challenge_chat WHERE challenge_id = $1 ORDER BY seq", {challengeId});
    std::vector<ChatLine> list;
    for (size_t i = 0; i < rows.size(); ++i) list.push_back({rows.text(i, 0), rows.text(i, 1), rows.integer(i, 2)});
    return list;
}

// The key is player and server together: a player connected to two servers has two rows, and this
// replaces only the one for the given server.
void GameStore::setPresence(SqlConnection& c, const std::string& playerId, const std::string& serverId, bool inLobby,
                            const std::string& displayName) {
    c.query("DELETE FROM presence WHERE player_id = $1 AND server_id = $2", {playerId, serverId});
    c.query("INSERT INTO presence (player_id, server_id, in_lobby, display_name) VALUES ($1, $2, $3, $4)",
            {playerId, serverId, int64_t{inLobby ? 1 : 0}, displayName});
}

// Rows from other servers stay, so the player may still count as online through them.
void GameStore::clearPresence(SqlConnection& c, const std::string& playerId, const std::string& serverId) {
    c.query("DELETE FROM presence WHERE player_id = $1 AND server_id = $2", {playerId, serverId});
}

// The presence queries join this table and compare seen_at, so a server's players count only while
// it keeps calling this. One that stops drops out once its time is too old, even though its
// presence rows remain; before its first beat its players are not seen at all.
void GameStore::beat(SqlConnection& c, const std::string& serverId, int64_t now) {
    c.query("INSERT INTO servers (id, seen_at) VALUES ($1, $2) ON CONFLICT (id) DO UPDATE SET seen_at = $2",
            {serverId, now});
}

// With now at 100000 and freshMs at 30000, servers seen at 70000 or later count. DISTINCT works on
// id and name together: a player on two servers appears once if the names agree, and twice if they
// differ.
std::vector<PlayerName> GameStore::lobbyPlayers(SqlConnection& c, int64_t now, int64_t freshMs, int32_t most) {
    SqlRows rows = c.query(
        "SELECT DISTINCT p.player_id, p.display_name FROM presence p JOIN servers s ON s.id = p.server_id "
        "WHERE p.in_lobby = 1 AND s.seen_at >= $1 ORDER BY p.player_id LIMIT $2",
        {now - freshMs, int64_t{most}});
    std::vector<PlayerName> list;
    for (size_t i = 0; i < rows.size(); ++i) list.push_back({rows.text(i, 0), rows.text(i, 1)});
    return list;
}

// One row on any fresh server is enough, in the lobby or not.
bool GameStore::isOnline(SqlConnection& c, const std::string& playerId, int64_t now, int64_t freshMs) {
    return !c.query("SELECT 1 FROM presence p JOIN servers s ON s.id = p.server_id "
                    "WHERE p.player_id = $1 AND s.seen_at >= $2",
                    {playerId, now - freshMs})
                .empty();
}

// True as soon as one fresh server has the player in its lobby, even when another has them outside
// it.
bool GameStore::isInLobby(SqlConnection& c, const std::string& playerId, int64_t now, int64_t freshMs) {
    return !c.query("SELECT 1 FROM presence p JOIN servers s ON s.id = p.server_id "
                    "WHERE p.player_id = $1 AND p.in_lobby = 1 AND s.seen_at >= $2",
                    {playerId, now - freshMs})
                .empty();
}

// No foreign key ties presence to servers, so both must be cleared here. Presence rows left behind
// would count again as soon as the same server id beat once more.
void GameStore::forgetServer(SqlConnection& c, const std::string& serverId) {
    c.query("DELETE FROM presence WHERE server_id = $1", {serverId});
    c.query("DELETE FROM servers WHERE id = $1", {serverId});
}

}  // namespace tavimore::server::store
