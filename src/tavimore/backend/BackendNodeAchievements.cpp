/*
 * Brings an earned achievement to the back-end and to the platform's game services, and queues it
 * in a file while there is no connection. Everything passes through addAchievement, which decides
 * by connection state and by the lists of ids already known where an id still has to go. After
 * sign-in takeOverAchievements replaces the universal list with the account's, merges it with the
 * game services' list and then sends the offline queue, so those steps run in that order.
 */
#include <algorithm>
#include <utility>

#include "orvik/collection/ArrayList.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/RapidJson.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/platform/GameServices.h"
#include "tavimore/backend/protocol/Wire.h"

namespace tavimore::backend {

namespace wire = protocol::wire;
using protocol::WireMessage;

namespace {

bool holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

// The two targets are checked independently: an id the back-end already has can still be unlocked
// on the game services, and the other way round. Offline, the id is only queued, once, and written
// to disk at once so that it outlives the process.
void BackendNode::addAchievement(const std::string& achievementID) {
    if (!_connected) {
        if (!holds(_offlineAchievements, achievementID)) {
            _offlineAchievements.push_back(achievementID);
            saveOfflineAchievements();
        }
        return;
    }
    if (!holds(_universalAchievements, achievementID)) {
        WireMessage attributes;
        attributes.set("achievementID", achievementID);
        WireMessage request;
        request.set(wire::EVENT_KEY, "awardAchievement");
        request.setValue(wire::ATTRIBUTES, attributes.root());
        // The id counts as universal and leaves the offline queue only here, when the answer
        // arrives, not when the request is sent.
        send(wire::LOG_EVENT, std::move(request), [this, achievementID](const BackendResponsePtr& response) {
            // Whatever the answer holds.
            _universalAchievements.push_back(achievementID);
            _offlineAchievements.erase(
                std::remove(_offlineAchievements.begin(), _offlineAchievements.end(), achievementID),
                _offlineAchievements.end());
            dispatchResponse(std::string("awardAchievement"), response);
        });
    }
    if (_gameServicesStarted && !holds(_platformAchievements, achievementID)) {
        _platform.gameServices->unlock(_achievementMap.googlePlayIDForAchievementID(achievementID));
    }
}

void BackendNode::takeOverAchievements(const BackendResponsePtr& details) {
    _universalAchievements.clear();
    if (const rapidjson::Value* list = details->message().member(wire::ACHIEVEMENTS); list && list->IsArray()) {
        for (const auto& id : list->GetArray()) {
            if (!id.IsString()) continue;
            _universalAchievements.emplace_back(id.GetString(), id.GetStringLength());
            // The id is already in the universal list at this point, so while connected this call
            // sends no award and can only unlock it on the game services.
            addAchievement(_universalAchievements.back());
        }
    }
    if (_gameServicesStarted) mergeAchievements();
    flushOfflineAchievements();
}

// Works both ways: universal ids are unlocked on the game services, and platform ids are awarded
// on the back-end. The platform list must stay filled until both loops end, since addAchievement
// consults it to skip needless unlocks. The loops run over copies because addAchievement and its
// handler work on the member lists.
void BackendNode::mergeAchievements() {
    for (const std::string& id : std::vector<std::string>(_universalAchievements)) addAchievement(id);
    for (const std::string& id : std::vector<std::string>(_platformAchievements)) addAchievement(id);
    _platformAchievements.clear();
}

void BackendNode::flushOfflineAchievements() {
    if (_offlineAchievements.empty()) return;
    for (const std::string& id : std::vector<std::string>(_offlineAchievements)) addAchievement(id);
    saveOfflineAchievements();
}

// Fills a local list first and takes it over only after the whole file was read, so a failed load
// leaves the queue empty, not half filled. Entries that are no strings and repeated ids are
// dropped.
void BackendNode::loadOfflineAchievements() {
    _offlineAchievements.clear();
    if (!_storage.contains(OFFLINE_ACHIEVEMENTS_FILE)) return;
    try {
        auto list = orvik::object::ObjectInputStream::readFromFile(_storage.file(OFFLINE_ACHIEVEMENTS_FILE))
                        ->readObject("offlineAchievements")
                        .as<orvik::collection::ArrayList>();
        if (!list) throw runtime::error::Error("no list");
        std::vector<std::string> ids;
        for (int32_t i = 0; i < list->size(); ++i) {
            const runtime::Value id = list->get(i);
            if (id.isString() && !holds(ids, id.toString())) ids.push_back(id.toString());
        }
        _offlineAchievements = std::move(ids);
    } catch (const runtime::error::Error&) {
        runtime::Trace::line("could not load, file corrupted");
    }
}

// Writes the whole queue anew under the root name loadOfflineAchievements reads. A runtime error
// while saving is traced and goes no further, so the queue in memory stays usable.
void BackendNode::saveOfflineAchievements() {
    auto list = orvik::collection::ArrayList::create();
    for (const std::string& id : _offlineAchievements) list->add(runtime::Value(id));
    try {
        _storage.create();
        orvik::object::ObjectOutputStream output;
        output.writeObject(runtime::Value(list), "offlineAchievements");
        output.saveToFile(_storage.file(OFFLINE_ACHIEVEMENTS_FILE));
    } catch (const runtime::error::Error& error) {
        runtime::Trace::line("could not save the offline achievements: " + error.message());
    }
}

}  // namespace tavimore::backend
