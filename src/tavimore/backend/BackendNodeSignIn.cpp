#include <algorithm>
#include <cmath>
#include <utility>

#include "orvik/collection/Set.h"
#include "orvik/collection/TreeMap.h"
#include "orvik/collection/iterator/Iterator.h"
#include "orvik/object/RapidJson.h"
#include "runtime/Trace.h"
#include "tavimore/backend/BackendEvent.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/client/BackendClient.h"
#include "tavimore/backend/platform/GameServices.h"
#include "tavimore/backend/platform/GooglePlusSignIn.h"
#include "tavimore/backend/protocol/Wire.h"

namespace tavimore::backend {

namespace wire = protocol::wire;
using protocol::WireMessage;

namespace {

constexpr double kRenewGooglePlayMs = 604800000.0;

runtime::PlainObjectPtr record(std::initializer_list<std::pair<std::string, runtime::Value>> fields) {
    return std::make_shared<runtime::PlainObject>(fields);
}

std::string kindOf(const runtime::Value& value) {
    auto object = value.as<runtime::PlainObject>();
    if (!object) return {};
    const runtime::Value kind = object->get("socialID");
    return kind.isString() ? kind.toString() : std::string();
}

std::string textOf(const runtime::Value& value, const std::string& key) {
    auto object = value.as<runtime::PlainObject>();
    if (!object) return {};
    const runtime::Value text = object->get(key);
    return text.isString() ? text.toString() : std::string();
}

WireMessage authentication(const std::string& kind, bool errorOnSwitch) {
    WireMessage request;
    request.set(wire::SOCIAL, kind).set(wire::SYNC_DISPLAY_NAME, true).set(wire::ERROR_ON_SWITCH, errorOnSwitch);
    return request;
}

}  // namespace

void BackendNode::connectWithGooglePlay(bool errorOnSwitch) {
    WireMessage request = authentication(GOOGLE_PLAY_SOCIAL_ID, errorOnSwitch);
    request.set(wire::ACCESS_TOKEN, _googlePlayToken.value_or("")).set(wire::DISPLAY_NAME, _googlePlayName.value_or(""));
    signIn([this, errorOnSwitch] { connectWithGooglePlay(errorOnSwitch); }, std::move(request),
           record({{"socialID", runtime::Value(GOOGLE_PLAY_SOCIAL_ID)}}));
}

void BackendNode::connectWithFacebook(const std::string& token, bool errorOnSwitch) {
    WireMessage request = authentication(FACEBOOK_SOCIAL_ID, errorOnSwitch);
    request.set(wire::ACCESS_TOKEN, token);
    signIn([this, token, errorOnSwitch] { connectWithFacebook(token, errorOnSwitch); }, std::move(request),
           record({{"socialID", runtime::Value(FACEBOOK_SOCIAL_ID)}, {"token", runtime::Value(token)}}));
}

void BackendNode::connectWithGooglePlus(const std::string& token, const std::optional<std::string>& code, bool useCode,
                                        bool errorOnSwitch) {
    WireMessage request = authentication(GOOGLE_PLUS_SOCIAL_ID, errorOnSwitch);
    runtime::PlainObjectPtr stored;
    if (useCode) {
        request.set(wire::CODE, code.value_or(""));
        stored = record({{"socialID", runtime::Value(GOOGLE_PLUS_SOCIAL_ID)}, {"signInRequired", runtime::Value(true)}});
    } else {
        request.set(wire::ACCESS_TOKEN, token);
        stored = record({{"socialID", runtime::Value(GOOGLE_PLUS_SOCIAL_ID)},
                         {"token", runtime::Value(token)},
                         {"signInRequired", runtime::Value(false)}});
    }
    signIn([this, token, code, useCode, errorOnSwitch] { connectWithGooglePlus(token, code, useCode, errorOnSwitch); },
           std::move(request), stored);
}

void BackendNode::connectWithTwitter(const std::string& token, const std::string& secret, bool errorOnSwitch) {
    WireMessage request = authentication(TWITTER_SOCIAL_ID, errorOnSwitch);
    request.set(wire::ACCESS_TOKEN, token).set(wire::ACCESS_SECRET, secret);
    signIn([this, token, secret, errorOnSwitch] { connectWithTwitter(token, secret, errorOnSwitch); }, std::move(request),
           record({{"socialID", runtime::Value(TWITTER_SOCIAL_ID)},
                   {"token", runtime::Value(token)},
                   {"secret", runtime::Value(secret)}}));
}

void BackendNode::connectWithGameCenter(bool errorOnSwitch) {
    // Nothing on this platform fills Game Center's credentials: sent empty.
    WireMessage request = authentication(GAME_CENTER_SOCIAL_ID, errorOnSwitch);
    signIn([this, errorOnSwitch] { connectWithGameCenter(errorOnSwitch); }, std::move(request),
           record({{"socialID", runtime::Value(GAME_CENTER_SOCIAL_ID)}}));
}

void BackendNode::connectWithSteam(bool) {
    WireMessage request;
    request.set(wire::SOCIAL, STEAM_SOCIAL_ID).set(wire::SESSION_TICKET, "");
    signIn([this] { connectWithSteam(false); }, std::move(request), record({{"socialID", runtime::Value(STEAM_SOCIAL_ID)}}));
}

void BackendNode::connectWithLoginAndPassword(const std::string& login, const std::string& password) {
    _onConnected = [this, login, password] {
        WireMessage request;
        request.set(wire::SOCIAL, wire::LOGIN).set(wire::USER_NAME, login).set(wire::PASSWORD, password);
        send(wire::AUTHENTICATION, std::move(request), [this](const BackendResponsePtr& response) {
            dispatchResponse(std::nullopt, response);
            if (!response->hasErrors()) afterAuthentication(nullptr);
        });
    };
    if (_connected) {
        auto action = _onConnected;
        action();
    } else {
        _client->connect();
    }
}

void BackendNode::registerWithLoginAndPassword(const std::string& login, const std::string& password,
                                               const std::string& displayName) {
    _onConnected = [this, login, password, displayName] {
        WireMessage request;
        request.set(wire::USER_NAME, login).set(wire::PASSWORD, password).set(wire::DISPLAY_NAME, displayName);
        send(wire::REGISTRATION, std::move(request), [this, login, password](const BackendResponsePtr& response) {
            dispatchResponse(std::nullopt, response);
            if (response->hasErrors()) return;
            // A reconnection signs the new account in: registering it again
            // would be refused.
            _onConnected = [this, login, password] { connectWithLoginAndPassword(login, password); };
            afterAuthentication(nullptr);
        });
    };
    if (_connected) {
        auto action = _onConnected;
        action();
    } else {
        _client->connect();
    }
}

void BackendNode::signIn(std::function<void()> again, WireMessage request, runtime::PlainObjectPtr stored) {
    if (!_connected) {
        _onConnected = std::move(again);
        _client->connect();
        return;
    }
    send(wire::AUTHENTICATION, std::move(request), [this, stored](const BackendResponsePtr& response) {
        dispatchResponse(std::nullopt, response);
        if (response->hasErrors()) return;
        afterAuthentication(stored);
    });
}

void BackendNode::afterAuthentication(runtime::PlainObjectPtr stored) {
    send(wire::ACCOUNT_DETAILS, {}, [this, stored](const BackendResponsePtr& details) {
        dispatchResponse(std::nullopt, details);
        if (details->hasErrors()) return;
        send(wire::FRIENDS_LIST, {}, [this, stored, details](const BackendResponsePtr& friends) {
            if (friends->hasErrors()) {
                dispatchResponse(std::nullopt, friends);
                return;
            }
            if (!updateAccountDetails(details, friends)) return;
            if (stored) {
                storeRecord(stored);
                saveRecords();
            }
            dispatchResponse(std::nullopt, friends);
            dispatchBackendEvent(_connectedEvent, _playerId);
        });
    });
}

bool BackendNode::updateAccountDetails(const BackendResponsePtr& details, const BackendResponsePtr& friends) {
    const WireMessage& d = details->message();
    _playerId = d.string(wire::USER_ID);
    _displayedName = d.string(wire::DISPLAY_NAME);
    _socialIDs.clear();
    if (const rapidjson::Value* ids = d.member(wire::EXTERNAL_IDS); ids && ids->IsObject()) {
        for (const auto& entry : ids->GetObject()) {
            const std::string kind(entry.name.GetString(), entry.name.GetStringLength());
            if (kind == STEAM_SOCIAL_ID || kind == GAME_CENTER_SOCIAL_ID) continue;
            if (kind == GOOGLE_PLAY_SOCIAL_ID || kind == FACEBOOK_SOCIAL_ID || kind == TWITTER_SOCIAL_ID ||
                kind == GOOGLE_PLUS_SOCIAL_ID) {
                _socialIDs.push_back(kind);
                continue;
            }
            // A kind this game does not know stops the update: the sign-in
            // is not completed, and the game goes on.
            runtime::Trace::line("unhandled social ID: " + kind);
            return false;
        }
    }
    std::vector<runtime::Value> unlinked;
    for (auto it = _records->keySet()->iterator(); it->hasNext();) {
        const runtime::Value time = it->next();
        const std::string kind = kindOf(_records->get(time));
        if (std::find(_socialIDs.begin(), _socialIDs.end(), kind) == _socialIDs.end()) unlinked.push_back(time);
    }
    for (const auto& time : unlinked) _records->remove(time);
    _friends.clear();
    if (const rapidjson::Value* list = friends->message().member(wire::FRIENDS); list && list->IsArray()) {
        for (const auto& player : list->GetArray()) {
            _friends.push_back({protocol::stringMember(player, "id").value_or(""),
                                protocol::stringMember(player, "displayName").value_or("")});
        }
    }
    takeOverAchievements(details);
    saveRecords();
    return true;
}

void BackendNode::storeRecord(const runtime::PlainObjectPtr& stored) {
    const std::string kind = kindOf(runtime::Value(stored));
    std::vector<runtime::Value> same;
    for (auto it = _records->keySet()->iterator(); it->hasNext();) {
        const runtime::Value time = it->next();
        if (kindOf(_records->get(time)) == kind) same.push_back(time);
    }
    for (const auto& time : same) _records->remove(time);
    double now = static_cast<double>(_platform.wallClock());
    // Two records never share a time.
    while (_records->containsKey(runtime::Value(now))) now += 1;
    _records->put(runtime::Value(now), runtime::Value(stored));
}

void BackendNode::connectWithLatestRegisteredSocialAccount() {
    if (!_gameServicesStarted) {
        startGameServicesSignIn();
        return;
    }
    // A run already under way hands over what it has tried.
    std::vector<double> tried = _auto ? _auto->tried : std::vector<double>{};
    _auto = std::make_unique<AutoSignIn>();
    _auto->tried = tried;
    for (auto it = _records->keySet()->iterator(); it->hasNext();) {
        const double time = it->next().number();
        if (std::find(tried.begin(), tried.end(), time) == tried.end()) _auto->order.push_back(time);
    }
    _onConnected = [this] { tryNextRecord(); };
    if (!_connected) {
        _client->connect();
    } else {
        tryNextRecord();
    }
}

void BackendNode::tryNextRecord() {
    if (!_auto) return;
    if (authenticated() || _auto->next >= _auto->order.size()) {
        for (double time : _auto->tried) _records->remove(runtime::Value(time));
        saveRecords();
        _auto.reset();
        _onConnected = [this] { connectWithLatestRegisteredSocialAccount(); };
        if (!authenticated()) _client->disconnect();
        return;
    }
    const double time = _auto->order[_auto->next++];
    _auto->tried.push_back(time);
    const runtime::Value stored = _records->get(runtime::Value(time));
    const std::string kind = kindOf(stored);
    if (kind == FACEBOOK_SOCIAL_ID) {
        connectWithFacebook(textOf(stored, "token"));
    } else if (kind == TWITTER_SOCIAL_ID) {
        connectWithTwitter(textOf(stored, "token"), textOf(stored, "secret"));
    } else if (kind == GOOGLE_PLUS_SOCIAL_ID) {
        auto object = stored.as<runtime::PlainObject>();
        const runtime::Value required = object ? object->get("signInRequired") : runtime::Value();
        if (required.isBoolean() && !required.boolean()) {
            connectWithGooglePlus(textOf(stored, "token"), std::nullopt);
        } else {
            googlePlusSilentSignIn();
        }
    } else if (kind == GOOGLE_PLAY_SOCIAL_ID) {
        connectWithGooglePlay();
    } else if (kind == GAME_CENTER_SOCIAL_ID) {
        connectWithGameCenter();
    } else if (kind == STEAM_SOCIAL_ID) {
        connectWithSteam();
    } else {
        runtime::Trace::line("unhandled socialID: " + kind);
        tryNextRecord();
    }
}

void BackendNode::onAutoAuthentication(const BackendResponsePtr& response) {
    if (response->hasErrors()) {
        tryNextRecord();
        return;
    }
    std::vector<double> tried = _auto->tried;
    if (!tried.empty()) tried.pop_back();
    for (double time : tried) _records->remove(runtime::Value(time));
    saveRecords();
    _auto.reset();
    _onConnected = [this] { connectWithLatestRegisteredSocialAccount(); };
}

void BackendNode::startGameServicesSignIn() {
    _gameServicesStarted = true;
    auto services = _platform.gameServices;
    // Already signed in: straight on to the token and the stored records.
    if (services->signedIn()) {
        afterGameServicesSignIn();
        return;
    }
    std::weak_ptr<BackendNode> weak = selfAs<BackendNode>();
    services->initialise(_settings.gamesClientId, [weak, services] {
        auto self = weak.lock();
        if (!self) return;
        if (services->signedIn()) {
            self->afterGameServicesSignIn();
            return;
        }
        services->signIn([weak](bool success) {
            auto inner = weak.lock();
            if (!inner) return;
            if (success) {
                inner->afterGameServicesSignIn();
            } else {
                inner->connectWithLatestRegisteredSocialAccount();
            }
        });
    });
}

void BackendNode::afterGameServicesSignIn() {
    std::weak_ptr<BackendNode> weak = selfAs<BackendNode>();
    _platform.gameServices->requestToken([weak](std::string token) {
        auto self = weak.lock();
        if (!self) return;
        if (!token.empty()) self->_googlePlayToken = token;
        const std::string name = self->_platform.gameServices->playerName();
        if (!name.empty()) self->_googlePlayName = name;
        // A recent game-services record is the newest again.
        const double now = static_cast<double>(self->_platform.wallClock());
        for (auto it = self->_records->keySet()->iterator(); it->hasNext();) {
            const runtime::Value time = it->next();
            if (kindOf(self->_records->get(time)) != GOOGLE_PLAY_SOCIAL_ID) continue;
            if (std::fabs(time.number() - now) < kRenewGooglePlayMs) {
                self->_records->remove(time);
                self->storeRecord(record({{"socialID", runtime::Value(GOOGLE_PLAY_SOCIAL_ID)}}));
                self->saveRecords();
            }
            break;
        }
        self->connectWithLatestRegisteredSocialAccount();
        self->_platformAchievements.clear();
        self->_platform.gameServices->loadAchievements([weak](std::vector<platform::GameServices::Achievement> list) {
            auto inner = weak.lock();
            if (!inner) return;
            for (const auto& achievement : list) {
                if (achievement.state == 0) {
                    inner->_platformAchievements.push_back(
                        inner->_achievementMap.achievementIDForGooglePlayID(achievement.id));
                }
            }
            if (inner->authenticated()) {
                inner->mergeAchievements();
                inner->flushOfflineAchievements();
            }
        });
    });
}

void BackendNode::googlePlusSilentSignIn() {
    std::weak_ptr<BackendNode> weak = selfAs<BackendNode>();
    auto plus = _platform.googlePlus;
    plus->setup(_settings.googleClientId, [weak, plus] {
        plus->silentSignIn([weak](bool success, std::string idToken, std::string code) {
            auto self = weak.lock();
            if (!self) return;
            if (!success) {
                // An answer with errors, so the run moves on to the next record.
                self->connectWithGooglePlus("", std::string("invalidCode"), true);
            } else if (!code.empty()) {
                self->connectWithGooglePlus(idToken, code, true);
            } else {
                self->connectWithGooglePlus(idToken, std::nullopt, false);
            }
        });
    });
}

void BackendNode::unregisterSocialAccount(const std::string& socialID) {
    WireMessage request;
    request.set("socialID", socialID);
    send(wire::SOCIAL_DISCONNECT, std::move(request), [this](const BackendResponsePtr& response) {
        dispatchResponse(std::nullopt, response);
        send(wire::ACCOUNT_DETAILS, {}, [this](const BackendResponsePtr& details) {
            if (details->hasErrors()) {
                dispatchResponse(std::nullopt, details);
                return;
            }
            _platform.googlePlus->disconnect();
            dispatchResponse(std::nullopt, details);
            send(wire::FRIENDS_LIST, {}, [this, details](const BackendResponsePtr& friends) {
                if (friends->hasErrors()) {
                    dispatchResponse(std::nullopt, friends);
                    return;
                }
                updateAccountDetails(details, friends);
                dispatchResponse(std::nullopt, friends);
                if (_displayedName == std::string(DELETED_PLAYER)) _client->disconnect();
            });
        });
    });
}

void BackendNode::logout() {
    _client->disconnect();
    _records->clear();
    saveRecords();
}

}  // namespace tavimore::backend
