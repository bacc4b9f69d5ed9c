/*
 * Runs the life of a game, from creation through joining, seating and readiness to start and
 * departure. Creation inserts a row directly and the listing methods only read, but later changes
 * go through changeChallenge: it reads the row, lets a callback alter copies of the row and its
 * script, and stores them only if nobody else changed the challenge meanwhile. A callback can
 * therefore run several times and has to start afresh each time. Players are told through pushes
 * and notices gathered in the reply, and those of a failed attempt are taken back. The row's state
 * moves from ISSUED to RUNNING to COMPLETE, or straight from ISSUED to COMPLETE when everyone
 * leaves.
 */
#include <algorithm>
#include <exception>
#include <utility>

#include "orvik/object/RapidJson.h"
#include "runtime/error/Error.h"
#include "tavimore/backend/protocol/Crypto.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/server/game/GameDocuments.h"
#include "tavimore/server/service/ChallengeScript.h"
#include "tavimore/server/service/GameService.h"
#include "tavimore/server/service/GameServiceClient.h"
#include "tavimore/server/service/ServerLog.h"
#include "tavimore/server/store/SqlDatabase.h"

namespace tavimore::server::service {

namespace wire = backend::protocol::wire;
using backend::protocol::stringMember;
using game::GameDocuments;
using store::ChallengeRow;
using store::GameStore;
using store::SqlConnection;

namespace {

constexpr const char* kPublic = "publicChallenge4";
constexpr const char* kPrivate = "privateChallenge4";
// 400 days are 34560000000 ms, more than 32 bits hold, so the product is worked out as long long
// from its first factor.
constexpr int64_t kMostLifeMs = 400ll * 24 * 3600 * 1000;
constexpr int32_t kMostListed = 50;

bool isAccepted(const ChallengeRow& row, const std::string& playerId) {
    return std::find(row.accepted.begin(), row.accepted.end(), playerId) != row.accepted.end();
}

// A private game admits the listed ids only. createChallenge does not put the creator on that
// list, so callers test isAccepted as well.
bool isEligible(const ChallengeRow& row, const std::string& playerId) {
    return row.access == "PUBLIC" || std::find(row.eligible.begin(), row.eligible.end(), playerId) != row.eligible.end();
}

// A missing value gives the fallback as it is. A given one is clamped while still 64 bits wide, so
// 5000000000 becomes high instead of wrapping round in the cast.
int32_t bounded(std::optional<int64_t> value, int32_t fallback, int32_t low, int32_t high) {
    if (!value) return fallback;
    return static_cast<int32_t>(std::clamp<int64_t>(*value, low, high));
}

}  // namespace

// Applies one change to a stored challenge, trying again when another writer was first. The
// callback reports its own refusal through fail and returns false, and then nothing is stored. A
// return of true means the change was accepted; on a lane with queued writes it is not in the
// database yet.
bool GameService::changeChallenge(const std::string& id, Reply& reply, const Change& change) {
    if (id.empty() || id.size() > 64) {
        fail(reply, wire::CHALLENGE_INSTANCE_ID, "INVALID");
        return false;
    }
    for (int attempt = 0; attempt < kMostAttempts; ++attempt) {
        // The reply may already hold messages, so the sizes are noted and a failed attempt cuts
        // back to them. With 2 pushes before and 1 added, the list returns to 2.
        const size_t pushes = reply.pushes.size();
        const size_t notices = reply.notices.size();
        std::optional<ChallengeRow> row;
        std::optional<ChallengeScript> script;
        // Answers and chat lines set aside by the callback, written together with the row so that
        // they are not stored without it.
        Staged staged;
        bool accepted = false;
        std::vector<std::string> readAccepted;
        _database.read([&](SqlConnection& c) {
            row = GameStore::challenge(c, id);
            if (!row) return;
            // Kept from before the callback runs, since it changes row->accepted in place.
            readAccepted = row->accepted;
            script = ChallengeScript::parse(row->script);
            // The callback works on copies local to this attempt. It may alter them and still
            // refuse, as nothing reaches the store from here.
            accepted = change(c, *row, *script, staged);
        });
        if (!row) {
            fail(reply, wire::CHALLENGE_INSTANCE_ID, "not found");
            return false;
        }
        if (!accepted) {
            reply.pushes.resize(pushes);
            reply.notices.resize(notices);
            return false;
        }
        // The callback changes the parsed script, not the text in the row, so the text has to be
        // made again before saving.
        row->script = script->text();
        // Tells updateChallenge whether the accepted list differs from what was read; order counts
        // in this comparison.
        const bool playersChanged = row->accepted != readAccepted;
        reply.saving = id;
        if (onLane() && _database.queuesWrites()) {
            // The lane holds the challenge's next requests until this is in,
            // so it queues the write and goes on; a conflict with another
            // process runs the request again on the lane.
            std::vector<Outgoing> published(reply.pushes.begin() + static_cast<std::ptrdiff_t>(pushes), reply.pushes.end());
            // The function runs after this method has returned, so it holds the row, the staged
            // lines and the pushes by value. The row is moved away here and must not be used below
            // in this branch.
            reply.save = [this, saving = std::move(*row), playersChanged, staged = std::move(staged),
                          published = std::move(published)](SqlConnection& c) {
                // updateChallenge returns false when the row could not be updated as read.
                // Throwing at this point keeps the answers, chat and pushes that follow from being
                // written for a change that lost.
                if (!GameStore::updateChallenge(c, saving, playersChanged)) throw Conflict{};
                GameStore::appendRequests(c, saving.id, staged.answers);
                for (const store::ChatLine& line : staged.chat) GameStore::addChat(c, saving.id, line, 100);
                publishAll(c, published);
            };
            return true;
        }
        try {
            _database.write([&](SqlConnection& c) {
                if (!GameStore::updateChallenge(c, *row, playersChanged)) throw Conflict{};
                GameStore::appendRequests(c, row->id, staged.answers);
                for (const store::ChatLine& line : staged.chat) GameStore::addChat(c, row->id, line, 100);
                // Only the pushes added by this call are published; those already in the reply
                // before it are left out.
                publishAll(c, {reply.pushes.begin() + static_cast<std::ptrdiff_t>(pushes), reply.pushes.end()});
            });
            return true;
        } catch (const Conflict&) {
            // Another server process changed the challenge first: again on what it left.
            reply.pushes.resize(pushes);
            reply.notices.resize(notices);
            // The kept referee followed a state that has been overtaken, so it is dropped before
            // the challenge is read again.
            referees().slots.erase(id);
        }
    }
    // Reached only on the direct path, after kMostAttempts conflicts in a row. The pushes and
    // notices have been cut back by then.
    fail(reply, wire::CHALLENGE_INSTANCE_ID, "the challenge is changing too fast, try again");
    return false;
}

// Builds the client's view of a challenge in out. The allocator has to be that of the document
// which takes the record, because the strings and arrays live in it. The connection is used for
// names, requests and chat, so this runs inside a database function.
void GameService::writeRecord(SqlConnection& c, const ChallengeRow& row, rapidjson::Value& out,
                              rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& a) {
    out.SetObject();
    out.AddMember("challengeId", rapidjson::Value(row.id.c_str(), a), a);
    // StringRef keeps a pointer to the key instead of copying it, which works because the wire
    // names are constants that outlive the document.
    out.AddMember(rapidjson::StringRef(wire::SHORT_CODE), rapidjson::Value(row.shortCode.c_str(), a), a);
    out.AddMember(rapidjson::StringRef(wire::STATE), rapidjson::Value(row.state.c_str(), a), a);
    out.AddMember(rapidjson::StringRef(wire::ACCESS_TYPE), rapidjson::Value(row.access.c_str(), a), a);
    out.AddMember(rapidjson::StringRef(wire::MAX_PLAYERS), rapidjson::Value(row.playerCount), a);
    out.AddMember(rapidjson::StringRef(wire::END_TIME), rapidjson::Value(static_cast<int64_t>(row.endTime)), a);
    std::vector<std::string> ids = row.accepted;
    // The creator goes in front so that one lookup serves both parts: the first name is the
    // challenger, the rest are the accepted players. Creator A with A and B accepted asks for A,
    // A, B. If A has left it asks for A, B, and A is still shown as challenger. This relies on
    // names giving one entry per id, in order and with repeats.
    ids.insert(ids.begin(), row.creatorId);
    const auto names = GameStore::names(c, ids);
    rapidjson::Value challenger(rapidjson::kObjectType);
    challenger.AddMember("id", rapidjson::Value(names[0].id.c_str(), a), a);
    challenger.AddMember("name", rapidjson::Value(names[0].displayName.c_str(), a), a);
    out.AddMember(rapidjson::StringRef(wire::CHALLENGER), challenger, a);
    rapidjson::Value accepted(rapidjson::kArrayType);
    for (size_t i = 1; i < names.size(); ++i) {
        rapidjson::Value player(rapidjson::kObjectType);
        player.AddMember("id", rapidjson::Value(names[i].id.c_str(), a), a);
        player.AddMember("name", rapidjson::Value(names[i].displayName.c_str(), a), a);
        accepted.PushBack(player, a);
    }
    out.AddMember(rapidjson::StringRef(wire::ACCEPTED), accepted, a);

    ChallengeScript script = ChallengeScript::parse(row.script);
    // A deep copy in the caller's allocator, since the parsed script ends with this method.
    rapidjson::Value data(script.data().root(), a);
    rapidjson::Value requests(rapidjson::kObjectType);
    for (const store::LogEntry& entry : GameStore::requests(c, row.id)) {
        // Groups the log by seat, making the array at a seat's first entry and keeping the order
        // in which the entries come.
        auto seat = requests.FindMember(entry.seat.c_str());
        if (seat == requests.MemberEnd()) {
            requests.AddMember(rapidjson::Value(entry.seat.c_str(), a), rapidjson::Value(rapidjson::kArrayType), a);
            // Adding a member can move the object's storage, so the iterator is looked up again
            // and not reused.
            seat = requests.FindMember(entry.seat.c_str());
        }
        rapidjson::Value item(rapidjson::kObjectType);
        item.AddMember("index", rapidjson::Value(entry.index), a);
        // Passed with its length, so a zero byte inside the request does not cut it short.
        item.AddMember("request", rapidjson::Value(entry.request.c_str(), static_cast<rapidjson::SizeType>(entry.request.size()), a), a);
        seat->value.PushBack(item, a);
    }
    // Sits beside the seat arrays in the same object, so a reader must not take every member for a
    // seat.
    requests.AddMember("requestCount", rapidjson::Value(row.requestCount), a);
    data.AddMember("requests", requests, a);
    rapidjson::Value chat(rapidjson::kArrayType);
    for (const store::ChatLine& line : GameStore::chat(c, row.id)) {
        rapidjson::Value item(rapidjson::kObjectType);
        item.AddMember("playerId", rapidjson::Value(line.playerId.c_str(), a), a);
        item.AddMember("message", rapidjson::Value(line.message.c_str(), a), a);
        item.AddMember("time", rapidjson::Value(static_cast<int64_t>(line.time)), a);
        chat.PushBack(item, a);
    }
    data.AddMember("chatMessages", chat, a);
    out.AddMember(rapidjson::StringRef(wire::SCRIPT_DATA), data, a);
}

void GameService::createChallenge(Client& client, const WireMessage& request, Reply& reply) {
    const std::string shortCode = request.string(wire::SHORT_CODE).value_or("");
    const std::string access = request.string(wire::ACCESS_TYPE).value_or("");
    // Two pairs are allowed: the public code with PUBLIC and the private code with FRIENDS. A
    // mixed pair is refused.
    if (!((shortCode == kPublic && access == "PUBLIC") || (shortCode == kPrivate && access == "FRIENDS"))) {
        return fail(reply, wire::SHORT_CODE, "INVALID");
    }
    const auto most = request.integer(wire::MAX_PLAYERS);
    const auto least = request.integer(wire::MIN_PLAYERS);
    // The game has a fixed size, so both limits must be given and equal. 4 and 4 passes, 2 and 4
    // does not, nor does 7 and 7.
    if (!most || !least || *most != *least || *most < 2 || *most > 6) return fail(reply, wire::MAX_PLAYERS, "INVALID");
    // A missing end means the longest life. A time already past is raised to the present and a
    // later one than 400 days is cut back to that.
    const int64_t endTime = std::clamp<int64_t>(request.integer(wire::END_TIME).value_or(now() + kMostLifeMs), now(),
                                                now() + kMostLifeMs);
    std::vector<std::string> invited;
    if (access == "FRIENDS") {
        const rapidjson::Value* eligibility = request.member(wire::ELIGIBILITY);
        const rapidjson::Value* segments = eligibility ? backend::protocol::findMember(*eligibility, wire::SEGMENTS) : nullptr;
        const rapidjson::Value* ids = segments ? backend::protocol::findMember(*segments, wire::PLAYER_ID) : nullptr;
        // One to five invitations, which with the creator fills the largest game of six. There may
        // be more invitations than free places; joinChallenge then stops at the player count.
        if (!ids || !ids->IsArray() || ids->Size() == 0 || ids->Size() > 5) {
            return fail(reply, wire::ELIGIBILITY, "INVALID");
        }
        for (const auto& id : ids->GetArray()) {
            if (!id.IsString() || id.GetStringLength() > 64) return fail(reply, wire::ELIGIBILITY, "INVALID");
            invited.emplace_back(id.GetString());
        }
    }
    ChallengeRow row;
    row.id = newId();
    row.shortCode = shortCode;
    row.access = access;
    row.state = "ISSUED";
    row.playerCount = static_cast<int32_t>(*most);
    row.creatorId = client.playerId;
    row.createdAt = now();
    row.endTime = endTime;
    row.eligible = invited;
    // The creator counts as accepted from the start and takes one of the places, but has no seat
    // until setupPlayer.
    row.accepted = {client.playerId};
    row.script = ChallengeScript::create(row.playerCount, row.createdAt).text();
    bool refused = false;
    _database.write([&](SqlConnection& c) {
        refused = false;
        // The count, the friendship checks and the insert share one write. A return here leaves
        // only the inner function, so refused carries the outcome to the method.
        if (GameStore::openChallengeCount(c, client.playerId) >= _options.maxOpenChallengesPerPlayer) {
            fail(reply, "challenge", "too many open games");
            refused = true;
            return;
        }
        for (const std::string& id : invited) {
            if (!GameStore::areFriends(c, client.playerId, id)) {
                fail(reply, wire::ELIGIBILITY, "only friends can be invited");
                refused = true;
                return;
            }
        }
        GameStore::createChallenge(c, row);
    });
    if (refused) return;
    // The id is handed out only after the row has been stored.
    reply.response.set(wire::CHALLENGE_INSTANCE_ID, row.id);
    _log.line("challenge-created", "challenge=" + row.id + " players=" + std::to_string(row.playerCount));
}

void GameService::findChallenges(Client& client, const WireMessage& request, Reply& reply) {
    std::string shortCode;
    if (const rapidjson::Value* codes = request.member(wire::SHORT_CODE); codes && codes->IsArray()) {
        for (const auto& code : codes->GetArray()) {
            // Codes that are not known are passed over, and of several known ones the last counts.
            // Without a known one shortCode stays empty and the request is refused below.
            if (code.IsString() && (std::string(code.GetString()) == kPublic || std::string(code.GetString()) == kPrivate)) {
                shortCode = code.GetString();
            }
        }
    }
    const std::string access = request.string(wire::ACCESS_TYPE).value_or("");
    if (shortCode.empty() || (access != "PUBLIC" && access != "FRIENDS")) return fail(reply, wire::SHORT_CODE, "INVALID");
    const int32_t offset = bounded(request.integer(wire::OFFSET), 0, 0, 100000);
    const int32_t count = bounded(request.integer(wire::COUNT), kMostListed, 1, kMostListed);
    auto& a = reply.response.allocator();
    rapidjson::Value list(rapidjson::kArrayType);
    // The records are made while the connection is at hand, since writeRecord queries it for each
    // row, and straight in the reply's allocator so that the list can be adopted.
    _database.read([&](SqlConnection& c) {
        for (const ChallengeRow& row : GameStore::joinableChallenges(c, client.playerId, shortCode, access, offset, count)) {
            rapidjson::Value record;
            writeRecord(c, row, record, a);
            list.PushBack(record, a);
        }
    });
    reply.response.adopt(wire::CHALLENGE_INSTANCES, list);
}

void GameService::listChallenges(Client& client, const WireMessage& request, Reply& reply) {
    const std::string shortCode = request.string(wire::SHORT_CODE).value_or("");
    if (shortCode != kPublic && shortCode != kPrivate) return fail(reply, wire::SHORT_CODE, "INVALID");
    std::vector<std::string> states;
    if (const rapidjson::Value* given = request.member(wire::STATES); given && given->IsArray()) {
        // Going through the known states on the outside drops unknown ones and fixes the order:
        // RUNNING, x, ISSUED becomes ISSUED, RUNNING.
        for (const char* state : {"ISSUED", "RUNNING", "COMPLETE"}) {
            for (const auto& s : given->GetArray()) {
                if (s.IsString() && std::string(s.GetString()) == state) states.emplace_back(state);
            }
        }
    }
    const int32_t offset = bounded(request.integer(wire::OFFSET), 0, 0, 100000);
    const int32_t count = bounded(request.integer(wire::ENTRY_COUNT), kMostListed, 1, kMostListed);
    auto& a = reply.response.allocator();
    rapidjson::Value list(rapidjson::kArrayType);
    _database.read([&](SqlConnection& c) {
        for (const ChallengeRow& row : GameStore::playerChallenges(c, client.playerId, shortCode, states, offset, count)) {
            rapidjson::Value record;
            writeRecord(c, row, record, a);
            list.PushBack(record, a);
        }
    });
    reply.response.adopt(wire::CHALLENGE_INSTANCES, list);
}

void GameService::getChallenge(Client& client, const WireMessage& request, Reply& reply) {
    const std::string id = request.string(wire::CHALLENGE_INSTANCE_ID).value_or("");
    auto& a = reply.response.allocator();
    rapidjson::Value record;
    bool found = false;
    _database.read([&](SqlConnection& c) {
        std::optional<ChallengeRow> row = GameStore::challenge(c, id);
        if (!row) return;
        // Accepted players may read the game in whatever state it is; others only while it gathers
        // players and they could join. An unknown id and a forbidden one get the same answer, so
        // the reply does not reveal which it was.
        const bool mayRead = isAccepted(*row, client.playerId) || (row->state == "ISSUED" && isEligible(*row, client.playerId));
        if (!mayRead) return;
        writeRecord(c, *row, record, a);
        found = true;
    });
    if (!found) return fail(reply, wire::CHALLENGE_INSTANCE_ID, "not found");
    reply.response.adopt(wire::CHALLENGE, record);
}

void GameService::joinChallenge(Client& client, const WireMessage& request, Reply& reply) {
    const std::string id = request.string(wire::CHALLENGE_INSTANCE_ID).value_or("");
    changeChallenge(id, reply, [&](SqlConnection&, ChallengeRow& row, ChallengeScript&, Staged&) {
        // Joining twice succeeds without a second entry or another push, so a client can repeat
        // the request when an answer was lost.
        if (isAccepted(row, client.playerId)) return true;
        if (row.state != "ISSUED" || !isEligible(row, client.playerId)) {
            fail(reply, wire::CHALLENGE_INSTANCE_ID, "not open to you");
            return false;
        }
        if (static_cast<int32_t>(row.accepted.size()) >= row.playerCount) {
            fail(reply, wire::CHALLENGE_INSTANCE_ID, "full");
            return false;
        }
        // Copied before the joiner is added, so the push goes to those already in the game and not
        // to the sender.
        std::vector<std::string> others = row.accepted;
        row.accepted.push_back(client.playerId);
        WireMessage data;
        data.set(wire::CHALLENGE_INSTANCE_ID, row.id);
        reply.pushes.push_back({others, scriptMessage("playerDataChanged", data), 0});
        return true;
    });
}

// Gives the sender a seat with the profile sent, replacing any seat held before. If another player
// sits there, that player is moved to the seat and profile the sender proposes, all in one change.
void GameService::setupPlayer(Client& client, const std::string& id, const rapidjson::Value& attributes, Reply& reply) {
    const std::string seat = stringMember(attributes, "playerName").value_or("");
    const std::string profileText = stringMember(attributes, "playerData").value_or("");
    const std::string previousSeat = stringMember(attributes, "previousPlayerName").value_or("");
    const std::string previousText = stringMember(attributes, "previousPlayerData").value_or("");
    changeChallenge(id, reply, [&](SqlConnection&, ChallengeRow& row, ChallengeScript& script, Staged&) {
        if (!isAccepted(row, client.playerId)) {
            fail(reply, wire::CHALLENGE_INSTANCE_ID, "not your game");
            return false;
        }
        if (row.state != "ISSUED") {
            fail(reply, wire::STATE, "the game has started");
            return false;
        }
        std::string why;
        const auto profile = GameDocuments::readProfile(profileText, why);
        // The seat name must be valid, the profile readable, and its species must belong to that
        // very seat.
        if (!GameDocuments::isSeatName(seat) || !profile || GameDocuments::seatOfSpecies(profile->species) != seat) {
            // why is filled when the profile could not be read; if it is empty the profile was
            // fine but did not fit the seat.
            fail(reply, "playerData", why.empty() ? "the species does not sit at that seat" : why);
            return false;
        }
        const std::optional<std::string> own = script.seatOf(client.playerId);
        const auto holder = script.player(seat);
        std::optional<ChallengeScript::Player> moved;
        bool movedReady = false;
        if (holder && holder->playerId != client.playerId) {
            // The player at the seat moves to the substitute the sender names.
            const auto previous = GameDocuments::readProfile(previousText, why);
            const auto free = script.player(previousSeat);
            // The proposed seat must fit its profile and be empty or the sender's own, which is
            // about to be given up. Naming the contested seat itself is refused, because its
            // holder is someone else.
            if (!previous || GameDocuments::seatOfSpecies(previous->species) != previousSeat ||
                (free && free->playerId != client.playerId)) {
                fail(reply, "previousPlayerData", "the seat is taken");
                return false;
            }
            // The other player keeps the id but takes the profile chosen by the sender.
            moved = ChallengeScript::Player{previousText, holder->playerId};
            // Read before the seat is cleared below, so that a player moved by someone else does
            // not have to get ready again.
            movedReady = script.listHas(ChallengeScript::READY, seat);
        }
        // The sender's old seat is cleared before the other player is placed, because it may be
        // the very seat that player gets. With A at X and B at Y, A asking for Y clears X, clears
        // Y, puts B at X and then A at Y. The sender's own readiness is lost, even when only the
        // profile changed.
        if (own) {
            script.removePlayer(*own);
            script.removeName(ChallengeScript::READY, *own);
        }
        if (moved) {
            script.removePlayer(seat);
            script.removeName(ChallengeScript::READY, seat);
            script.setPlayer(previousSeat, *moved);
            if (movedReady) script.addName(ChallengeScript::READY, previousSeat);
        }
        script.setPlayer(seat, {profileText, client.playerId});
        // Counted after the change, so a plain swap does not look like one seat too many. Refusing
        // here is still possible, since script is this attempt's copy.
        if (static_cast<int32_t>(script.seats().size()) > row.playerCount) {
            fail(reply, "playerName", "every seat is taken");
            return false;
        }
        WireMessage data;
        data.set(wire::CHALLENGE_INSTANCE_ID, row.id);
        reply.pushes.push_back({row.accepted, scriptMessage("playerDataChanged", data), 0});
        return true;
    });
}

void GameService::setFlags(Client& client, const std::string& id, const rapidjson::Value& attributes, Reply& reply) {
    const auto timer = backend::protocol::integerMember(attributes, "turnTimer");
    const std::string flags = stringMember(attributes, "flags").value_or("");
    changeChallenge(id, reply, [&](SqlConnection&, ChallengeRow& row, ChallengeScript& script, Staged&) {
        if (row.creatorId != client.playerId || row.state != "ISSUED") {
            fail(reply, wire::CHALLENGE_INSTANCE_ID, "only the creator sets a gathering game's options");
            return false;
        }
        // Both ends are allowed: 60 up to 2592000. A missing timer is refused rather than left as
        // it was.
        if (!timer || *timer < 60 || *timer > 30ll * 86400) {
            fail(reply, "turnTimer", "INVALID");
            return false;
        }
        std::string why;
        // Empty flags are accepted without reading and replace earlier ones, so a request without
        // flags clears them.
        if (!flags.empty() && !GameDocuments::readFlags(flags, why)) {
            fail(reply, "flags", why);
            return false;
        }
        script.setTurnTimer(*timer);
        script.setFlags(flags);
        return true;
    });
}

// Marks the sender's seat ready and, when that was the last one awaited, starts the game in the
// same change. Seed, first turn and RUNNING state are thus stored together or not at all.
void GameService::readyPlayer(Client& client, const std::string& id, const rapidjson::Value& attributes, Reply& reply) {
    const std::string seat = stringMember(attributes, "playerName").value_or("");
    // The referee that found the first turn, kept for the game's first
    // answers once the start is saved.
    std::unique_ptr<game::ChallengeReferee> started;
    const bool saved = changeChallenge(id, reply, [&](SqlConnection& c, ChallengeRow& row, ChallengeScript& script, Staged&) {
        // A conflict runs this function again, and a referee from the failed attempt carries a
        // seed that was not stored.
        started.reset();
        // A player without a seat fails here too, as an empty optional does not equal a string.
        if (!isAccepted(row, client.playerId) || row.state != "ISSUED" || script.seatOf(client.playerId) != seat) {
            fail(reply, "playerName", "not your seat in a gathering game");
            return false;
        }
        script.addName(ChallengeScript::READY, seat);
        WireMessage data;
        data.set(wire::CHALLENGE_INSTANCE_ID, row.id);
        reply.pushes.push_back({row.accepted, scriptMessage("playerReady", data), 0});
        const auto seats = script.seats();
        // Starting takes as many accepted players as places, as many seats taken, and each seat
        // ready. In a game for 3 with 2 seats ready, only the readiness is saved.
        bool everyoneReady = static_cast<int32_t>(row.accepted.size()) == row.playerCount &&
                             static_cast<int32_t>(seats.size()) == row.playerCount;
        for (const std::string& s : seats) everyoneReady = everyoneReady && script.listHas(ChallengeScript::READY, s);
        if (!everyoneReady) return true;
        uint32_t seed = 0;
        // Joins four random bytes, the first one highest: 0, 0, 1, 2 gives 258. Zero is drawn
        // again, so a started game has a seed other than zero. The unsigned char keeps bytes above
        // 127 from becoming negative.
        while (seed == 0) {
            const std::string bytes = backend::protocol::Crypto::randomBytes(4);
            for (unsigned char b : bytes) seed = (seed << 8) | b;
        }
        script.setSeed(seed);
        row.state = "RUNNING";
        row.requestCount = 0;
        // The first seat the game asks has the first turn.
        try {
            std::vector<game::ChallengeReferee::Seat> seated;
            // Kept only when it is the referee a rebuild from the stored row makes.
            bool asStored = script.names(ChallengeScript::LEFT).empty();
            for (const std::string& s : seats) {
                std::string why;
                auto profile = GameDocuments::readProfile(script.player(s)->profile, why);
                asStored = asStored && profile.has_value();
                // A profile that cannot be read gives an empty name and species instead of ending
                // the loop; asStored is then false and the referee is not kept.
                seated.push_back({s, profile ? profile->name : std::string(), profile ? profile->species : std::string(), false});
            }
            std::string why;
            std::vector<std::string> flagNames;
            // Flags that cannot be read leave the list empty.
            if (!script.flags().empty()) flagNames = GameDocuments::readFlags(script.flags(), why).value_or(flagNames);
            auto referee = std::make_unique<game::ChallengeReferee>(seated, flagNames, seed);
            // Started with no earlier answers, the referee runs to its first question, and the
            // seat it asks becomes the current player. If it asks nobody, the current player is
            // not set.
            referee->start({});
            if (auto asked = referee->askedSeat()) script.setCurrentPlayer(*asked);
            if (asStored) started = std::move(referee);
        } catch (const runtime::error::Error& error) {
            // The refusal makes changeChallenge take back the playerReady push as well, and the
            // seat is not stored as ready.
            fail(reply, "challenge", "the seats make no game: " + error.message());
            return false;
        }
        // writeRecord parses row.script, so the seed and the first turn must be in the text now;
        // changeChallenge writes it again only after this function returns.
        row.script = script.text();
        // This message hides the referee pointer of the same name until the function ends.
        WireMessage started;
        started.set(wire::TYPE, wire::MESSAGE).set(wire::KIND, wire::CHALLENGE_STARTED);
        rapidjson::Value record;
        ChallengeRow shown = row;
        shown.version = row.version + 1;
        // The record is built in the message's own allocator, which lets the message adopt it
        // without copying.
        writeRecord(c, shown, record, started.allocator());
        started.adopt(wire::CHALLENGE, record);
        reply.pushes.push_back({row.accepted, started.toJSONString(), 0});
        for (const std::string& player : row.accepted) reply.notices.push_back({player, "challengeStarted", row.id});
        _log.line("challenge-started", "challenge=" + row.id);
        return true;
    });
    // Nothing to keep if the change was refused, seats are still awaited, or the referee would
    // differ from one rebuilt out of the row.
    if (!saved || !started) return;
    try {
        referees().keep(id, std::move(started), _options.refereesPerLane);
    } catch (const runtime::error::Error&) {
        // Off the lanes: built again at the first answer.
    }
}

// Takes the sender out of the game. Before the start the seat becomes free again; in a running
// game it stays and is marked as left.
void GameService::leaveChallenge(Client& client, const std::string& id, Reply& reply) {
    changeChallenge(id, reply, [&](SqlConnection&, ChallengeRow& row, ChallengeScript& script, Staged&) {
        if (!isAccepted(row, client.playerId)) {
            fail(reply, wire::CHALLENGE_INSTANCE_ID, "not your game");
            return false;
        }
        // Removed first, so the tests for an empty game and the push below work on those who
        // remain.
        row.accepted.erase(std::remove(row.accepted.begin(), row.accepted.end(), client.playerId), row.accepted.end());
        const std::optional<std::string> seat = script.seatOf(client.playerId);
        if (row.state == "ISSUED") {
            if (seat) {
                script.removePlayer(*seat);
                script.removeName(ChallengeScript::READY, *seat);
            }
            // The last one out closes a game that has not started, so it is no longer ISSUED and
            // cannot be joined.
            if (row.accepted.empty()) row.state = "COMPLETE";
        } else if (row.state == "RUNNING" && seat) {
            // The seat plays on as a computer opponent on every device.
            script.addName(ChallengeScript::LEFT, *seat);
            // The kept referee was made while this seat was still played by its owner, so it is
            // dropped and has to be built again with the seat marked.
            referees().slots.erase(row.id);
            bool anyone = false;
            // The game ends when each seat is marked as left. With seats X, Y and Z, of which X
            // and Y have left, the departure of Z completes it; before that it goes on.
            for (const std::string& s : script.seats()) anyone = anyone || !script.listHas(ChallengeScript::LEFT, s);
            if (!anyone || row.accepted.empty()) row.state = "COMPLETE";
        }
        WireMessage data;
        data.set(wire::CHALLENGE_INSTANCE_ID, row.id);
        reply.pushes.push_back({row.accepted, scriptMessage("playerDataChanged", data), 0});
        return true;
    });
}

}  // namespace tavimore::server::service
