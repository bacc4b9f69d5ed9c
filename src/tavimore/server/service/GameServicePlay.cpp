/*
 * Handles the events of a challenge: answers from the devices, turn confirmations, presence
 * questions, chat and the final score. Events that change a challenge go through changeChallenge,
 * whose callback edits the row and script or stages answers and chat, and returns false once it
 * has filled in a failure; the others use a plain read. A ChallengeReferee fed with the stored log
 * judges new answers and gives the final score. Referees are cached per lane and reached through a
 * thread-local pointer, so code that needs one must run on a challenge lane.
 */
#include <algorithm>
#include <map>
#include <utility>

#include "orvik/object/RapidJson.h"
#include "runtime/error/Error.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/server/game/GameDocuments.h"
#include "tavimore/server/service/ChallengeScript.h"
#include "tavimore/server/service/GameService.h"
#include "tavimore/server/service/GameServiceClient.h"
#include "tavimore/server/service/ServerLog.h"
#include "tavimore/server/service/Text.h"
#include "tavimore/server/store/SqlDatabase.h"

namespace tavimore::server::service {

namespace wire = backend::protocol::wire;
using backend::protocol::stringMember;
using game::ChallengeReferee;
using game::GameDocuments;
using store::ChallengeRow;
using store::GameStore;
using store::LogEntry;
using store::SqlConnection;

namespace {

constexpr size_t kMostAnswersPerMessage = 500;
// The limit for a single answer, 262144 bytes, not for the message as a whole.
constexpr size_t kMostAnswerBytes = 256 * 1024;

bool isAccepted(const ChallengeRow& row, const std::string& playerId) {
    return std::find(row.accepted.begin(), row.accepted.end(), playerId) != row.accepted.end();
}

// Keeps the order of the accepted list. An id that is not in the list drops nobody.
std::vector<std::string> othersThan(const ChallengeRow& row, const std::string& playerId) {
    std::vector<std::string> others;
    for (const std::string& id : row.accepted) {
        if (id != playerId) others.push_back(id);
    }
    return others;
}

}  // namespace

namespace {
// The cache of the lane this thread runs (set by the lane's first work).
thread_local RefereeCache* tLaneReferees = nullptr;
}  // namespace

// The pointer is thread-local, so the cache is used without a lock; calling this from a thread
// with no bound cache is an error, not a reason to create one.
RefereeCache& GameService::referees() {
    if (!tLaneReferees) throw runtime::error::Error("referees are kept only on the challenge lanes");
    return *tLaneReferees;
}

bool GameService::onLane() {
    return tLaneReferees != nullptr;
}

// Does nothing on a thread without a cache. On a lane, the next use of the challenge builds its
// referee again from the stored log.
void GameService::forgetReferee(const std::string& id) {
    if (tLaneReferees) tLaneReferees->slots.erase(id);
}

// The cache belongs to the caller and must outlive the binding. Binding null first empties the old
// cache, so its referees are destroyed on the thread that used them.
void GameService::bindReferees(RefereeCache* cache) {
    if (!cache && tLaneReferees) tLaneReferees->slots.clear();
    tLaneReferees = cache;
}

namespace {

// The referee of the challenge as the stored log leaves it, from the cache
// when it is there and up to date, else built and fed the stored log.
ChallengeReferee& refereeFor(RefereeCache& cache, int most, SqlConnection& c, const ChallengeRow& row,
                             const ChallengeScript& script) {
    auto found = cache.slots.find(row.id);
    // Up to date means equal counts. With 14 answers stored, a cached referee at 12 is behind and
    // one at 16 has taken answers the log does not hold; both are rebuilt.
    if (found != cache.slots.end() && found->second.referee->requestCount() == row.requestCount) {
        found->second.used = ++cache.clock;
        return *found->second.referee;
    }
    cache.slots.erase(row.id);
    std::vector<ChallengeReferee::Seat> seats;
    for (const std::string& seat : script.seats()) {
        std::string why;
        const auto profile = GameDocuments::readProfile(script.player(seat)->profile, why);
        if (!profile) throw runtime::error::Error("seat " + seat + " holds no profile: " + why);
        seats.push_back({seat, profile->name, profile->species, script.listHas(ChallengeScript::LEFT, seat)});
    }
    std::string why;
    std::vector<std::string> flags;
    // Flags that cannot be read count as none, whereas an unreadable profile above stops the
    // rebuild.
    if (!script.flags().empty()) flags = GameDocuments::readFlags(script.flags(), why).value_or(std::vector<std::string>{});
    auto referee = std::make_unique<ChallengeReferee>(seats, flags, script.seed());
    std::vector<ChallengeReferee::Entry> log;
    for (const LogEntry& entry : GameStore::requests(c, row.id)) log.push_back({entry.seat, entry.index, entry.request});
    // The referee enters the cache only after the whole log has been played, so one that throws
    // here is never kept.
    referee->start(log);
    cache.keep(row.id, std::move(referee), most);
    // The slot owns the referee: the reference is dead as soon as the slot is erased or replaced.
    return *cache.slots.at(row.id).referee;
}

}  // namespace

void GameService::challengeEvent(Client& client, const WireMessage& request, Reply& reply) {
    const std::string key = request.string(wire::EVENT_KEY).value_or("");
    const std::string id = request.string(wire::CHALLENGE_INSTANCE_ID).value_or("");
    // Key and id are echoed before the dispatch, so that failure replies carry them too.
    reply.response.set(wire::EVENT_KEY, key);
    reply.response.set(wire::CHALLENGE_INSTANCE_ID, id);
    // Stands in for missing attributes, so the handlers can look up members without checking for
    // an object; each then reports the member it lacks.
    static const rapidjson::Value none(rapidjson::kObjectType);
    const rapidjson::Value* given = request.member(wire::ATTRIBUTES);
    const rapidjson::Value& attributes = given && given->IsObject() ? *given : none;
    if (key == "sendRequests") return sendRequests(client, id, attributes, reply);
    if (key == "nextPlayer") return nextPlayer(client, id, attributes, reply);
    if (key == "isInLobbyByName") return presence(client, id, attributes, true, reply);
    if (key == "isOnlineByName") return presence(client, id, attributes, false, reply);
    if (key == "challengeChatMessage") return challengeChat(client, id, attributes, reply);
    if (key == "finishChallenge") return finishChallenge(client, id, attributes, reply);
    fail(reply, wire::EVENT_KEY, "unknown event");
}

// Takes a batch of answers that may overlap the log, so a device can send again what it is unsure
// about. Answers the referee already has must match; later ones are played and staged. For
// example, with 12 answers stored and firstIndex 10, three documents mean that 10 and 11 are
// compared and 12 is played as new.
void GameService::sendRequests(Client& client, const std::string& id, const rapidjson::Value& attributes, Reply& reply) {
    const std::string seat = stringMember(attributes, "playerName").value_or("");
    const auto first = backend::protocol::integerMember(attributes, "firstIndex");
    const rapidjson::Value* data = backend::protocol::findMember(attributes, "requestsData");
    std::vector<std::string> documents;
    // A missing, oversized or malformed array leaves `documents` empty, and the check below
    // refuses them all the same way. One bad document clears the whole batch, as leaving it out
    // would shift the indexes of those after it.
    if (data && data->IsArray() && data->Size() <= kMostAnswersPerMessage) {
        for (const auto& document : data->GetArray()) {
            if (!document.IsString() || document.GetStringLength() > kMostAnswerBytes) {
                documents.clear();
                break;
            }
            documents.emplace_back(document.GetString(), document.GetStringLength());
        }
    }
    if (!GameDocuments::isSeatName(seat)) return fail(reply, "playerName", "INVALID");
    if (!first || *first < 0 || documents.empty()) return fail(reply, "requestsData", "INVALID");

    changeChallenge(id, reply, [&](SqlConnection& c, ChallengeRow& row, ChallengeScript& script, Staged& staged) {
        if (!isAccepted(row, client.playerId) || row.state != "RUNNING") {
            fail(reply, wire::CHALLENGE_INSTANCE_ID, "not a running game of yours");
            return false;
        }
        const std::optional<std::string> own = script.seatOf(client.playerId);
        // A device answers for its own seat and for the departed players'
        // computer seats; any other seat's answers it may only repeat.
        const bool mayAnswer = (own && *own == seat && !script.listHas(ChallengeScript::LEFT, seat)) ||
                               script.listHas(ChallengeScript::LEFT, seat);
        // Refuses a gap in the log. With 12 answers stored, at indexes 0 to 11, a firstIndex of 12
        // is the next free place and 13 is too far.
        if (*first > row.requestCount) {
            fail(reply, "firstIndex", "the log holds " + std::to_string(row.requestCount) + " answers");
            return false;
        }
        RefereeCache& cache = referees();
        ChallengeReferee* referee = nullptr;
        try {
            referee = &refereeFor(cache, _options.refereesPerLane, c, row, script);
        } catch (const runtime::error::Error& error) {
            cache.slots.erase(row.id);
            _log.line("referee-failed", "challenge=" + row.id + " error=" + error.message());
            fail(reply, "requestsData", "the stored game does not play: " + error.message());
            return false;
        }
        // Answers a document can be compared with: the stored log, once it is read, and everything
        // added in this batch.
        std::map<int32_t, LogEntry> known;
        bool storedRead = false;
        // The new answers by index: the seat's and the referee's own among them.
        std::map<int32_t, LogEntry> added;
        for (size_t i = 0; i < documents.size(); ++i) {
            const int32_t index = static_cast<int32_t>(*first + static_cast<int64_t>(i));
            if (index < referee->requestCount()) {
                // The stored log is read at most once per message, and only if the batch reaches
                // back into it. An index below the referee's count but not below the row's was
                // added earlier in this batch and is already in `known`.
                if (!storedRead && index < row.requestCount) {
                    for (LogEntry& entry : GameStore::requests(c, row.id)) known[entry.index] = std::move(entry);
                    storedRead = true;
                }
                auto entry = known.find(index);
                // The seat must match as well as the answer. This also covers answers the referee
                // gave itself: if playing 12 made it compute 13, the batch's document for 13 is
                // compared with that one instead of being played again.
                if (entry == known.end() || entry->second.seat != seat ||
                    !ChallengeReferee::sameAnswer(entry->second.request, documents[i])) {
                    // The referee may already have played earlier answers of this batch, which
                    // will not be stored now, so it must not stay cached. `referee` points to
                    // nothing after the erase, hence the return at once.
                    cache.slots.erase(row.id);
                    fail(reply, "requestsData", "answer " + std::to_string(index) + " differs from the game's log");
                    return false;
                }
                continue;
            }
            // Checked only for new answers, so repeating logged answers of another seat gets past
            // this point.
            if (!mayAnswer) {
                cache.slots.erase(row.id);
                fail(reply, "playerName", "answers for " + seat + " come from its own player");
                return false;
            }
            std::vector<ChallengeReferee::Entry> computed;
            try {
                // Documents go in one at a time, because playing one can make the referee add
                // answers of its own, which take the indexes that follow and decide whether the
                // next document is new or a repeat.
                referee->append(seat, {documents[i]}, computed);
            } catch (const runtime::error::Error& error) {
                // The referee has taken part of the batch: it goes, the log stays.
                cache.slots.erase(row.id);
                fail(reply, "requestsData", error.message());
                return false;
            }
            // `index` is the referee's count before the append: the batch starts at or below the
            // stored count and moves one index at a time, so no place is skipped.
            LogEntry entry{index, seat, documents[i]};
            known[index] = entry;
            added[index] = std::move(entry);
            for (auto& extra : computed) {
                LogEntry answered{extra.index, extra.seat, std::move(extra.document)};
                // `known` gets a copy first, as `added` then takes the entry by move.
                known[answered.index] = answered;
                added[answered.index] = std::move(answered);
            }
        }
        // A batch of pure repeats succeeds but changes nothing, so it sends no notice and no push.
        if (added.empty()) return true;
        // The map is ordered by index, so the answers are staged in log order even though the
        // referee's own are mixed in.
        for (auto& [index, entry] : added) staged.answers.push_back(std::move(entry));
        // Taken from the referee, not from the batch size, since its own answers count too. It
        // also lets the next call find the cached referee up to date.
        row.requestCount = referee->requestCount();
        const std::optional<std::string> asked = referee->askedSeat();
        if (asked) {
            script.setCurrentPlayer(*asked);
            const auto player = script.player(*asked);
            // The player who sent the batch gets no notice when the turn comes back to them.
            if (player && player->playerId != client.playerId) {
                reply.notices.push_back({player->playerId, "yourTurn", row.id});
            }
        }
        if (referee->isOver()) row.state = "COMPLETE";
        WireMessage message;
        // The push carries the batch as it was sent, from firstIndex on, so it can include answers
        // that were logged before.
        message.set(wire::CHALLENGE_INSTANCE_ID, row.id).set("playerName", seat).set("firstIndex", *first);
        message.setStrings("requests", documents);
        reply.pushes.push_back({othersThan(row, ""), scriptMessage("requestsSent", message), client.connection->id()});
        return true;
    });
}

// Writes nothing to the challenge: it compares the named seat with the script's current player
// and, if they agree, queues a notice for the player of that seat.
void GameService::nextPlayer(Client& client, const std::string& id, const rapidjson::Value& attributes, Reply& reply) {
    const std::string seat = stringMember(attributes, "nextPlayerName").value_or("");
    if (!GameDocuments::isSeatName(seat)) return fail(reply, "nextPlayerName", "INVALID");
    bool accepted = false;
    std::string current;
    std::optional<std::string> player;
    _database.read([&](SqlConnection& c) {
        auto row = GameStore::challenge(c, id);
        // An unknown challenge, one the player has not accepted and one that is not running all
        // leave `accepted` false and get the same reply.
        if (!row || !isAccepted(*row, client.playerId)) return;
        accepted = row->state == "RUNNING";
        ChallengeScript script = ChallengeScript::parse(row->script);
        current = script.data().string("currentPlayer").value_or("");
        if (auto entry = script.player(seat)) player = entry->playerId;
    });
    if (!accepted) return fail(reply, wire::CHALLENGE_INSTANCE_ID, "not a running game of yours");
    // The server follows the turn itself from the answers; a device may
    // only confirm it.
    if (seat != current) return fail(reply, "nextPlayerName", "the seat to move is " + current);
    // A seat without a player entry, or one held by the asking player, gets no notice.
    if (player && *player != client.playerId) reply.notices.push_back({*player, "yourTurn", id});
}

// Answers whether the player of a seat is in the lobby or, with `lobby` false, online. Only
// players who accepted the challenge may ask.
void GameService::presence(Client& client, const std::string& id, const rapidjson::Value& attributes, bool lobby,
                           Reply& reply) {
    const std::string seat = stringMember(attributes, "playerName").value_or("");
    if (!GameDocuments::isSeatName(seat)) return fail(reply, "playerName", "INVALID");
    bool mayAsk = false;
    bool present = false;
    _database.read([&](SqlConnection& c) {
        auto row = GameStore::challenge(c, id);
        if (!row || !isAccepted(*row, client.playerId)) return;
        mayAsk = true;
        auto player = ChallengeScript::parse(row->script).player(seat);
        // A seat without a player is not an error: `mayAsk` is already set, so the reply says not
        // present.
        if (!player) return;
        present = lobby ? GameStore::isInLobby(c, player->playerId, now(), _options.presenceFreshMs)
                        : GameStore::isOnline(c, player->playerId, now(), _options.presenceFreshMs);
    });
    if (!mayAsk) return fail(reply, wire::CHALLENGE_INSTANCE_ID, "not your game");
    auto& a = reply.response.allocator();
    rapidjson::Value script(rapidjson::kObjectType);
    script.AddMember("playerName", rapidjson::Value(seat.c_str(), a), a);
    script.AddMember("challengeInstanceId", rapidjson::Value(id.c_str(), a), a);
    script.AddMember("isInLobby", rapidjson::Value(present), a);
    if (!lobby) script.AddMember("isOnline", rapidjson::Value(present), a);
    reply.response.adopt(wire::SCRIPT_DATA, script);
}

void GameService::challengeChat(Client& client, const std::string& id, const rapidjson::Value& attributes, Reply& reply) {
    const auto given = stringMember(attributes, "message");
    if (!given) return fail(reply, "message", "INVALID");
    const std::string text = Text::clean(*given, 500);
    changeChallenge(id, reply, [&](SqlConnection&, ChallengeRow& row, ChallengeScript&, Staged& staged) {
        if (!isAccepted(row, client.playerId)) {
            fail(reply, wire::CHALLENGE_INSTANCE_ID, "not your game");
            return false;
        }
        // Read once, so the stored chat line and the push carry the same time.
        const int64_t time = now();
        staged.chat.push_back({client.playerId, text, time});
        WireMessage data;
        data.set(wire::CHALLENGE_INSTANCE_ID, row.id).set("playerId", client.playerId).set("message", text);
        data.set("time", time);
        // The sender's own id is left out of the targets.
        reply.pushes.push_back({othersThan(row, client.playerId), scriptMessage("challengeChatMessage", data), 0});
        return true;
    });
}

// Closes a finished game for one seat. The outcome sent by the device is checked for its shape
// only; the recorded scores come from the referee.
void GameService::finishChallenge(Client& client, const std::string& id, const rapidjson::Value& attributes,
                                  Reply& reply) {
    const std::string seat = stringMember(attributes, "playerName").value_or("");
    const rapidjson::Value* outcome = backend::protocol::findMember(attributes, "outcome");
    if (!outcome || !outcome->IsObject() || outcome->MemberCount() > 6) return fail(reply, "outcome", "INVALID");
    changeChallenge(id, reply, [&](SqlConnection& c, ChallengeRow& row, ChallengeScript& script, Staged&) {
        // seatOf gives an empty optional to a player without a seat, which equals no string, so
        // such a player is refused here too.
        if (!isAccepted(row, client.playerId) || script.seatOf(client.playerId) != seat) {
            fail(reply, "playerName", "not your seat");
            return false;
        }
        // A row that is already COMPLETE passes: sendRequests sets that state with the last
        // answer, and each player's device can still report afterwards.
        if (row.state == "ISSUED") {
            fail(reply, wire::STATE, "the game has not started");
            return false;
        }
        ChallengeReferee* referee = nullptr;
        try {
            referee = &refereeFor(referees(), _options.refereesPerLane, c, row, script);
        } catch (const runtime::error::Error& error) {
            referees().slots.erase(row.id);
            fail(reply, "outcome", "the stored game does not play: " + error.message());
            return false;
        }
        // A COMPLETE state is not taken as proof; the replayed log decides whether the game has
        // ended.
        if (!referee->isOver()) {
            fail(reply, "outcome", "the game is not over");
            return false;
        }
        // The outcome is the game's own score, whatever the device counted.
        WireMessage scores;
        // Every seat of the script gets an entry, with 0 where the referee has no points for it.
        for (const std::string& s : script.seats()) scores.set(s, static_cast<int64_t>(referee->victoryPoints(s).value_or(0)));
        script.setOutcome(seat, scores);
        row.state = "COMPLETE";
        return true;
    });
}

}  // namespace tavimore::server::service
