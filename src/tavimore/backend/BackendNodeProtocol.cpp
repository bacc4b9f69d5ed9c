/*
 * Builds the back-end requests for lobby, challenge and chat actions, and reads challenge records
 * back into the game's types. The senders fill a WireMessage and pass it on through logEvent,
 * challengeEvent or sendAndDispatch; they return nothing, as answers arrive later as events. The
 * challenge readers are const and start from the record's script data, stepping down with
 * member(), so a missing level yields an empty value instead of an error. Nested documents are
 * JSON strings with a root name, and writer and reader must use the same one, such as "flags" or
 * "data". The signed-in player's id is the state both sides share.
 */
#include <algorithm>
#include <utility>

#include "orvik/collection/HashSet.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/Array.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/AICharacter.h"

namespace tavimore::backend {

namespace wire = protocol::wire;
using protocol::WireMessage;

namespace {

// 365 days in milliseconds: 365 * 24 * 3600 * 1000. The value does not fit in 32 bits, so sums
// with it must stay in int64_t.
constexpr int64_t kChallengeLifeMs = 31536000000;

// The seat's key in requests and script data is the color's own text; a null color gives an empty
// name.
std::string seatName(const BackendNode::ColorPtr& color) {
    return color ? color->toString() : std::string();
}

// The reverse of seatName. It returns null for a name no color has and also for "Ancient", which
// is refused even when a color carries that name, so callers have to expect null.
BackendNode::ColorPtr colorNamed(const std::string& name) {
    for (const auto& color : model::PlayerColor::all()) {
        if (color->toString() == name && name != "Ancient") return color;
    }
    return nullptr;
}

// Packs name and species into a JSON string under the root "playerData", the root parsePlayerData
// asks for when it reads a seat's profile.
std::string profileDocument(const std::string& name, const std::string& species) {
    auto profile = std::make_shared<runtime::PlainObject>();
    profile->set("name", runtime::Value(name));
    profile->set("species", runtime::Value(species));
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(profile), "playerData");
    return output.saveToJSONString();
}

// Gives an empty Value when the object is missing or of another type, which lets the readers nest
// calls without checking each level.
runtime::Value member(const runtime::Value& object, const std::string& key) {
    auto plain = object.as<runtime::PlainObject>();
    return plain ? plain->get(key) : runtime::Value();
}

// Skips items that are no strings, so positions in the result may differ from those in the array.
// Anything but an array gives an empty list.
std::vector<std::string> names(const runtime::Value& array) {
    std::vector<std::string> list;
    if (auto a = array.as<runtime::Array>()) {
        for (const auto& item : a->items()) {
            if (item.isString()) list.push_back(item.toString());
        }
    }
    return list;
}

// Minimum and maximum are both playerCount, so a challenge for 4 takes exactly 4 players, and auto
// start is off. The end time is absolute: with now at 1000000000000 it becomes 1031536000000.
WireMessage challengeRequest(const std::string& shortCode, const std::string& access, int32_t playerCount,
                             int64_t now) {
    WireMessage request;
    request.set(wire::SHORT_CODE, shortCode).set(wire::ACCESS_TYPE, access).set(wire::AUTO_START, false);
    request.set(wire::END_TIME, now + kChallengeLifeMs).set(wire::MIN_PLAYERS, playerCount).set(wire::MAX_PLAYERS, playerCount);
    return request;
}

// Nests the ids two levels deep, as a PLAYER_ID list inside SEGMENTS inside ELIGIBILITY. The inner
// message has to be filled before its root is set into the outer one.
void setEligibility(WireMessage& request, const std::vector<std::string>& ids) {
    WireMessage eligibility;
    WireMessage segments;
    segments.setStrings(wire::PLAYER_ID, ids);
    eligibility.setValue(wire::SEGMENTS, segments.root());
    request.setValue(wire::ELIGIBILITY, eligibility.root());
}

}  // namespace

// Entering and leaving share the event key "lobbyEvent"; only the "action" attribute tells them
// apart.
void BackendNode::enterLobby() {
    WireMessage a;
    a.set("action", "enter");
    logEvent("lobbyEvent", std::move(a));
}

void BackendNode::leaveLobby() {
    WireMessage a;
    a.set("action", "leave");
    logEvent("lobbyEvent", std::move(a));
}

void BackendNode::getLobbyPlayers() {
    logEvent("getLobbyPlayers", {});
}

void BackendNode::sendLobbyChatMessage(const std::string& text) {
    WireMessage a;
    a.set("message", text);
    logEvent("lobbyChatMessage", std::move(a));
}

// Goes out as a plain log event, so the challenge id has to be put among the attributes here. The
// senders that use challengeEvent pass the id as an argument instead.
void BackendNode::leaveChallenge(const std::string& challengeId) {
    WireMessage a;
    a.set(wire::CHALLENGE_INSTANCE_ID, challengeId);
    logEvent("leaveChallenge", std::move(a));
}

// Sends the new seat and profile together with the previous ones. A null previous color becomes an
// empty name. The previous profile depends on the previous name alone: without it an empty string
// is sent and a given species is ignored, while a name without a species still makes a document,
// with an empty species.
void BackendNode::setupPlayer(const std::string& challengeId, const ColorPtr& playerColor, const std::string& playerName,
                              const std::string& speciesName, const ColorPtr& previousPlayerColor,
                              const std::optional<std::string>& previousPlayerName,
                              const std::optional<std::string>& previousPlayerSpeciesName) {
    WireMessage a;
    a.set(wire::CHALLENGE_INSTANCE_ID, challengeId).set("playerName", seatName(playerColor));
    a.set("playerData", profileDocument(playerName, speciesName));
    a.set("previousPlayerName", seatName(previousPlayerColor));
    a.set("previousPlayerData", previousPlayerName
                                    ? profileDocument(*previousPlayerName, previousPlayerSpeciesName.value_or(""))
                                    : std::string());
    logEvent("setupPlayer", std::move(a));
}

// The turn timer travels in the same event as the flags, although the key is "setChallengeFlags".
// Null flags are written as an empty set, so a valid document is sent in either case;
// parseGameOptions reads the same root "flags".
void BackendNode::setupChallenge(const std::string& challengeId, int32_t turnTimer,
                                 const std::shared_ptr<orvik::collection::HashSet>& flags) {
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(flags ? flags : orvik::collection::HashSet::create()), "flags");
    WireMessage a;
    a.set(wire::CHALLENGE_INSTANCE_ID, challengeId).set("turnTimer", turnTimer).set("flags", output.saveToJSONString());
    logEvent("setChallengeFlags", std::move(a));
}

void BackendNode::readyPlayer(const ColorPtr& playerColor, const std::string& challengeId) {
    WireMessage a;
    a.set(wire::CHALLENGE_INSTANCE_ID, challengeId).set("playerName", seatName(playerColor));
    logEvent("readyPlayer", std::move(a));
}

// The color here is that of the player whose turn comes next, and its attribute is
// "nextPlayerName", unlike the "playerName" of the neighboring events.
void BackendNode::sendNextPlayer(const ColorPtr& playerColor, const std::string& challengeId) {
    WireMessage a;
    a.set("nextPlayerName", seatName(playerColor));
    challengeEvent("nextPlayer", challengeId, std::move(a));
}

// Asks by seat, not by player id. The same attribute serves isPlayerOnline, and only the event key
// separates the two questions.
void BackendNode::isPlayerInLobby(const ColorPtr& playerColor, const std::string& challengeId) {
    WireMessage a;
    a.set("playerName", seatName(playerColor));
    challengeEvent("isInLobbyByName", challengeId, std::move(a));
}

void BackendNode::isPlayerOnline(const ColorPtr& playerColor, const std::string& challengeId) {
    WireMessage a;
    a.set("playerName", seatName(playerColor));
    challengeEvent("isOnlineByName", challengeId, std::move(a));
}

// Each request becomes a JSON document of its own under the root "data", so that parseRequestData
// can read one without the others. The documents keep the order of the vector, and firstIndex is
// sent once for the whole batch.
void BackendNode::sendRequests(const ColorPtr& playerColor, const std::string& challengeId, int32_t firstIndex,
                               const std::vector<RequestPtr>& requests) {
    std::vector<std::string> documents;
    for (const auto& request : requests) {
        orvik::object::ObjectOutputStream output;
        output.writeObject(runtime::Value(request), "data");
        documents.push_back(output.saveToJSONString());
    }
    WireMessage a;
    a.set("playerName", seatName(playerColor)).set("firstIndex", firstIndex).setStrings("requestsData", documents);
    challengeEvent("sendRequests", challengeId, std::move(a));
}

void BackendNode::sendChalengeChatMessage(const std::string& text, const std::string& challengeId) {
    WireMessage a;
    a.set("message", text);
    challengeEvent("challengeChatMessage", challengeId, std::move(a));
}

// Copies only numeric entries, cut to whole numbers toward zero, so 12.7 is sent as 12; the values
// setPlayerOutcome stores as doubles come through unchanged. With a null outcome the event is
// still sent, with no scores in it.
void BackendNode::finishChallenge(const std::string& challengeId, const ColorPtr& playerColor,
                                  const runtime::PlainObjectPtr& outcome) {
    WireMessage scores;
    if (outcome) {
        for (const auto& [seat, vp] : outcome->entries()) {
            if (vp.isNumber()) scores.set(seat, static_cast<int64_t>(vp.number()));
        }
    }
    WireMessage a;
    a.set("playerName", seatName(playerColor));
    a.setValue("outcome", scores.root());
    challengeEvent("finishChallenge", challengeId, std::move(a));
}

void BackendNode::createPublicChallenge(int32_t playerCount) {
    sendAndDispatch(wire::CREATE_CHALLENGE,
                    challengeRequest(publicChallengeShortCode, "PUBLIC", playerCount, _platform.wallClock()),
                    std::nullopt);
}

// Differs from the public form in short code, access type and the eligibility list, which names
// the invited players.
void BackendNode::createPrivateChallenge(int32_t playerCount, const std::vector<std::string>& challengedPlayerIds) {
    WireMessage request = challengeRequest(privateChallengeShortCode, "FRIENDS", playerCount, _platform.wallClock());
    setEligibility(request, challengedPlayerIds);
    sendAndDispatch(wire::CREATE_CHALLENGE, std::move(request), std::nullopt);
}

// The key "publicChallenge" is also used by listPlayerPublicChallenges. It tells a listener public
// from private, not a search from a listing.
void BackendNode::findAvailablePublicChallenges(int32_t offset, int32_t count) {
    WireMessage request;
    request.setStrings(wire::SHORT_CODE, {publicChallengeShortCode}).set(wire::ACCESS_TYPE, "PUBLIC");
    request.set(wire::OFFSET, offset).set(wire::COUNT, count);
    sendAndDispatch(wire::FIND_CHALLENGE, std::move(request), std::string("publicChallenge"));
}

// The search is narrowed to the signed-in player's own id, so it is meaningful only once _playerId
// is set.
void BackendNode::findAvailablePrivateChallenges(int32_t offset, int32_t count) {
    WireMessage request;
    request.setStrings(wire::SHORT_CODE, {privateChallengeShortCode}).set(wire::ACCESS_TYPE, "FRIENDS");
    setEligibility(request, {_playerId.value_or("")});
    request.set(wire::OFFSET, offset).set(wire::COUNT, count);
    sendAndDispatch(wire::FIND_CHALLENGE, std::move(request), std::string("privateChallenge"));
}

// Here the short code is a single string and the page size goes under ENTRY_COUNT, while the find
// requests take a list of short codes and COUNT. The states include finished challenges as well as
// open and running ones.
void BackendNode::listPlayerPublicChallenges(int32_t offset, int32_t count) {
    WireMessage request;
    request.set(wire::OFFSET, offset).set(wire::ENTRY_COUNT, count).set(wire::SHORT_CODE, publicChallengeShortCode);
    request.setStrings(wire::STATES, {"RUNNING", "ISSUED", "COMPLETE"});
    sendAndDispatch(wire::LIST_CHALLENGE, std::move(request), std::string("publicChallenge"));
}

void BackendNode::listPlayerPrivateChallenges(int32_t offset, int32_t count) {
    WireMessage request;
    request.set(wire::OFFSET, offset).set(wire::ENTRY_COUNT, count).set(wire::SHORT_CODE, privateChallengeShortCode);
    request.setStrings(wire::STATES, {"RUNNING", "ISSUED", "COMPLETE"});
    sendAndDispatch(wire::LIST_CHALLENGE, std::move(request), std::string("privateChallenge"));
}

// A private challenge needs the flag set by the caller: only then does the request carry the
// player's id as eligibility.
void BackendNode::joinChallenge(const std::string& challengeId, bool privateChallenge) {
    WireMessage request;
    request.set(wire::CHALLENGE_INSTANCE_ID, challengeId);
    if (privateChallenge) setEligibility(request, {_playerId.value_or("")});
    sendAndDispatch(wire::JOIN_CHALLENGE, std::move(request), std::nullopt);
}

void BackendNode::getChallenge(const std::string& challengeId) {
    WireMessage request;
    request.set(wire::CHALLENGE_INSTANCE_ID, challengeId);
    sendAndDispatch(wire::GET_CHALLENGE, std::move(request), std::nullopt);
}

runtime::Value BackendNode::scriptData(const runtime::Value& challenge) const {
    return member(challenge, wire::SCRIPT_DATA);
}

// Finds the seat's entry in the script data's "playerData" object by the color's text, the same
// text the senders use as "playerName".
runtime::Value BackendNode::playerDataEntry(const ColorPtr& playerColor, const runtime::Value& challenge) const {
    return member(member(scriptData(challenge), "playerData"), seatName(playerColor));
}

// A name colorNamed does not know is kept as a null entry, so the list is as long as the list of
// names, and callers must check its items.
std::vector<BackendNode::ColorPtr> BackendNode::parseReadyPlayerColors(const runtime::Value& challenge) const {
    std::vector<ColorPtr> colors;
    for (const std::string& name : names(member(scriptData(challenge), "readyNames"))) colors.push_back(colorNamed(name));
    return colors;
}

// Appends to the colors already in *result, then gives the full list both there and as the return
// value. If *result holds 2 colors and 3 seats are set up, both lists hold 5; repeats are not
// removed, and an unknown seat adds null.
std::vector<BackendNode::ColorPtr> BackendNode::parseSetUpPlayerColors(const runtime::Value& challenge,
                                                                       std::vector<ColorPtr>* result) const {
    std::vector<ColorPtr> colors = result ? *result : std::vector<ColorPtr>{};
    if (auto data = member(scriptData(challenge), "playerData").as<runtime::PlainObject>()) {
        for (const auto& [seat, entry] : data->entries()) colors.push_back(colorNamed(seat));
    }
    if (result) *result = colors;
    return colors;
}

runtime::PlainObjectPtr BackendNode::parsePlayerData(const ColorPtr& playerColor, const runtime::Value& challenge) const {
    const runtime::Value entry = playerDataEntry(playerColor, challenge);
    if (!entry.as<runtime::PlainObject>()) return nullptr;
    const runtime::Value profileText = member(entry, "profile");
    runtime::Value profile;
    // A profile the reader rejects with a runtime error does not cost the seat its row: name and
    // species are then read from an empty value, while type, color and player id are still filled.
    try {
        profile = orvik::object::ObjectInputStream::readFromJSONString(profileText.isString() ? profileText.toString() : "")
                      ->readObject("playerData");
    } catch (const runtime::error::Error&) {
        profile = runtime::Value();
    }
    const runtime::Value playerId = member(entry, "playerId");
    const std::vector<std::string> left = names(member(scriptData(challenge), "leftNames"));
    const bool departed = std::find(left.begin(), left.end(), seatName(playerColor)) != left.end();
    auto row = std::make_shared<runtime::PlainObject>();
    // Needs a signed-in player: without _playerId no seat counts as the player's own.
    const bool own = playerId.isString() && _playerId && playerId.toString() == *_playerId;
    // Having left comes before ownership. A seat listed in "leftNames" becomes "ai" even if its
    // player id is the signed-in player's; otherwise the own seat is "human" and the rest are
    // "remote".
    row->set("type", runtime::Value(departed ? "ai" : own ? "human" : "remote"));
    row->set("name", member(profile, "name"));
    row->set("color", runtime::Value(playerColor));
    row->set("species", member(profile, "species"));
    row->set("playerId", playerId);
    if (departed) row->set("aiDifficulty", runtime::Value(model::player::AICharacter::Medium()));
    return row;
}

// Gives no value both for a seat that is not taken and for an entry whose id is no string.
std::optional<std::string> BackendNode::parsePlayerId(const ColorPtr& playerColor, const runtime::Value& challenge) const {
    const runtime::Value id = member(playerDataEntry(playerColor, challenge), "playerId");
    if (!id.isString()) return std::nullopt;
    return id.toString();
}

// Stops at the first seat whose player id matches. Null can mean that nobody is signed in, that
// the player has no seat, or that the seat's name is not one colorNamed accepts.
BackendNode::ColorPtr BackendNode::parseConnectedPlayerColor(const runtime::Value& challenge) const {
    if (!_playerId) return nullptr;
    if (auto data = member(scriptData(challenge), "playerData").as<runtime::PlainObject>()) {
        for (const auto& [seat, entry] : data->entries()) {
            const runtime::Value id = member(entry, "playerId");
            if (id.isString() && id.toString() == *_playerId) return colorNamed(seat);
        }
    }
    return nullptr;
}

// Turns an undefined outcome into an explicit null, so callers have a single value to test for a
// missing result.
runtime::Value BackendNode::parsePlayerOutcome(const ColorPtr& playerColor, const runtime::Value& challenge) const {
    const runtime::Value outcome = member(member(scriptData(challenge), "outcomes"), seatName(playerColor));
    return outcome.isUndefined() ? runtime::Value(nullptr) : outcome;
}

// Never returns null: missing or empty flags, or a document holding something other than a set,
// give an empty set. Unlike parsePlayerData it catches nothing, so errors from the reader reach
// the caller.
std::shared_ptr<orvik::collection::HashSet> BackendNode::parseGameOptions(const runtime::Value& challenge) const {
    const runtime::Value flags = member(scriptData(challenge), "flags");
    if (!flags.isString() || flags.toString().empty()) return orvik::collection::HashSet::create();
    auto set = orvik::object::ObjectInputStream::readFromJSONString(flags.toString())->readObject("flags")
                   .as<orvik::collection::HashSet>();
    return set ? set : orvik::collection::HashSet::create();
}

// Returns -1 when the script data holds no number; a fraction is cut off, so 30.9 gives 30.
int32_t BackendNode::parseTurnTimer(const runtime::Value& challenge) const {
    const runtime::Value timer = member(scriptData(challenge), "turnTimer");
    return timer.isNumber() ? static_cast<int32_t>(timer.number()) : -1;
}

BackendNode::RequestPtr BackendNode::parseRequestData(const std::string& data) const {
    auto request = orvik::object::ObjectInputStream::readFromJSONString(data)->readObject("data")
                       .as<quandrel::arbiter::request::Request>();
    // The cast yields null for an object of another type as well as for a missing one, so both end
    // in this error and callers never receive null.
    if (!request) throw runtime::error::ArgumentError("the document holds no request under \"data\"");
    return request;
}

// Stores the score under the seat's name, the key finishChallenge passes on to the back-end and
// parsePlayerOutcome looks up. The caller owns the outcome object and fills it with one call per
// player before finishing the challenge.
void BackendNode::setPlayerOutcome(const ColorPtr& playerColor, int32_t vp, runtime::PlainObject& outcome) {
    outcome.set(seatName(playerColor), runtime::Value(static_cast<double>(vp)));
}

}  // namespace tavimore::backend
