/*
 * Holds a challenge's data as one JSON document and edits it in place; there is no other state.
 * Changes to seats, name lists and outcomes go through two helpers that put in a missing object or
 * array, while reads create nothing and take a missing seat or list as none or empty. Nothing here
 * locks, so threads that share a script must take turns by their own means.
 */
#include "tavimore/server/service/ChallengeScript.h"

#include "orvik/object/RapidJson.h"

namespace tavimore::server::service {

using backend::protocol::WireMessage;

namespace {

// Looks the member up again after adopt because the caller needs the value inside the document,
// not the local one. The reference points into the document: use it before another member is
// added, which can move the members. A member of another type is treated like a missing one.
rapidjson::Value& objectMember(WireMessage& data, const char* key) {
    rapidjson::Value* found = const_cast<rapidjson::Value*>(data.member(key));
    if (!found || !found->IsObject()) {
        rapidjson::Value empty(rapidjson::kObjectType);
        data.adopt(key, empty);
        found = const_cast<rapidjson::Value*>(data.member(key));
    }
    return *found;
}

rapidjson::Value& arrayMember(WireMessage& data, const char* key) {
    rapidjson::Value* found = const_cast<rapidjson::Value*>(data.member(key));
    if (!found || !found->IsArray()) {
        rapidjson::Value empty(rapidjson::kArrayType);
        data.adopt(key, empty);
        found = const_cast<rapidjson::Value*>(data.member(key));
    }
    return *found;
}

}  // namespace

ChallengeScript ChallengeScript::create(int32_t playerCount, int64_t createdTime) {
    ChallengeScript script;
    script._data.set("playerCount", playerCount).set("createdTime", createdTime);
    objectMember(script._data, "playerData");
    arrayMember(script._data, READY);
    arrayMember(script._data, LEFT);
    return script;
}

// The members are not checked here, which is why the readers below test types and supply defaults.
ChallengeScript ChallengeScript::parse(const std::string& text) {
    ChallengeScript script;
    script._data = WireMessage::parse(text, 1 << 22);
    return script;
}

int32_t ChallengeScript::playerCount() const {
    return static_cast<int32_t>(_data.integer("playerCount").value_or(0));
}

std::vector<std::string> ChallengeScript::seats() const {
    std::vector<std::string> list;
    const rapidjson::Value* data = _data.member("playerData");
    if (!data || !data->IsObject()) return list;
    for (const auto& entry : data->GetObject()) list.emplace_back(entry.name.GetString(), entry.name.GetStringLength());
    return list;
}

std::optional<ChallengeScript::Player> ChallengeScript::player(const std::string& seat) const {
    const rapidjson::Value* data = _data.member("playerData");
    if (!data) return std::nullopt;
    const rapidjson::Value* entry = backend::protocol::findMember(*data, seat);
    if (!entry || !entry->IsObject()) return std::nullopt;
    return Player{backend::protocol::stringMember(*entry, "profile").value_or(""),
                  backend::protocol::stringMember(*entry, "playerId").value_or("")};
}

// Goes through the seats in document order, so the first match wins if a player holds two.
std::optional<std::string> ChallengeScript::seatOf(const std::string& playerId) const {
    for (const std::string& seat : seats()) {
        auto entry = player(seat);
        if (entry && entry->playerId == playerId) return seat;
    }
    return std::nullopt;
}

// A known seat keeps its place; a new one goes at the end. The strings are copied with the
// document's allocator, as the arguments may be gone before the document. Assigning or adding a
// rapidjson value moves it, so entry is null afterwards.
void ChallengeScript::setPlayer(const std::string& seat, const Player& player) {
    auto& a = _data.allocator();
    rapidjson::Value& data = objectMember(_data, "playerData");
    rapidjson::Value entry(rapidjson::kObjectType);
    entry.AddMember("profile", rapidjson::Value(player.profile.c_str(), a), a);
    entry.AddMember("playerId", rapidjson::Value(player.playerId.c_str(), a), a);
    auto found = data.FindMember(seat.c_str());
    if (found != data.MemberEnd()) {
        found->value = entry;
    } else {
        data.AddMember(rapidjson::Value(seat.c_str(), a), entry, a);
    }
}

// RemoveMember fills the gap with the last member, so the order of seats can change: A, B, C
// without A leaves C, B. An absent seat changes nothing.
void ChallengeScript::removePlayer(const std::string& seat) {
    rapidjson::Value& data = objectMember(_data, "playerData");
    data.RemoveMember(seat.c_str());
}

std::vector<std::string> ChallengeScript::names(const char* list) const {
    std::vector<std::string> values;
    const rapidjson::Value* array = _data.member(list);
    if (!array || !array->IsArray()) return values;
    for (const auto& v : array->GetArray()) {
        if (v.IsString()) values.emplace_back(v.GetString(), v.GetStringLength());
    }
    return values;
}

bool ChallengeScript::listHas(const char* list, const std::string& seat) const {
    for (const std::string& name : names(list)) {
        if (name == seat) return true;
    }
    return false;
}

// A name already in the list is not added again, and a new one goes at the end, so the list keeps
// the order of adding.
void ChallengeScript::addName(const char* list, const std::string& seat) {
    if (listHas(list, seat)) return;
    auto& a = _data.allocator();
    arrayMember(_data, list).PushBack(rapidjson::Value(seat.c_str(), a), a);
}

void ChallengeScript::removeName(const char* list, const std::string& seat) {
    rapidjson::Value& array = arrayMember(_data, list);
    for (auto it = array.Begin(); it != array.End();) {
        if (it->IsString() && seat == it->GetString()) {
            // Erase returns the element after the removed one, so only the other branch steps on;
            // [a, b, a] without a becomes [b].
            it = array.Erase(it);
        } else {
            ++it;
        }
    }
}

// The deep copy uses this document's allocator, so it does not depend on how long outcome lives. A
// second outcome for a seat replaces the first.
void ChallengeScript::setOutcome(const std::string& seat, const WireMessage& outcome) {
    auto& a = _data.allocator();
    rapidjson::Value& outcomes = objectMember(_data, "outcomes");
    rapidjson::Value copy(outcome.root(), a);
    auto found = outcomes.FindMember(seat.c_str());
    if (found != outcomes.MemberEnd()) {
        found->value = copy;
    } else {
        outcomes.AddMember(rapidjson::Value(seat.c_str(), a), copy, a);
    }
}

// A JSON null stored for the seat counts as no outcome.
bool ChallengeScript::hasOutcome(const std::string& seat) const {
    const rapidjson::Value* outcomes = _data.member("outcomes");
    if (!outcomes) return false;
    const rapidjson::Value* entry = backend::protocol::findMember(*outcomes, seat);
    return entry && !entry->IsNull();
}

}  // namespace tavimore::server::service
