#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "runtime/PlainObject.h"
#include "runtime/Value.h"
#include "tavimore/StorageFolder.h"
#include "tavimore/backend/BackendResponse.h"
#include "tavimore/backend/BackendSettings.h"
#include "tavimore/backend/GooglePlayAchievementMap.h"
#include "tavimore/backend/protocol/WireMessage.h"
#include "tavimore/logic/achievements/IAchievementBackend.h"
#include "tavimore/menus/IOnlineStatus.h"

namespace orvik::collection {
class HashSet;
class TreeMap;
}  // namespace orvik::collection
namespace quandrel::arbiter::request {
class Request;
}
namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::notifications {
class PushNotificationsNode;
}
namespace tavimore::backend::client {
class BackendClient;
class ClientTransport;
}  // namespace tavimore::backend::client
namespace tavimore::backend::platform {
class GameServices;
class GooglePlusSignIn;
class NetworkMonitor;
}  // namespace tavimore::backend::platform

namespace tavimore::backend {

class BackendEvent;
class BackendMessageEvent;
class BackendResponseEvent;
class ProtectedFile;

// The scene node "Backend": the game's one way to the hosted back-end. It
// owns the client library's connection, signs the player in (a social
// account or a user name and password), keeps the signed-in player's
// details, remembers each successful social sign-in as a login record in
// "social_login_data.json" (encrypted at rest) so that later starts sign in
// by themselves, newest record first, and turns every response and push of
// the back-end into its events "responseBackendErrorEvent" (with the
// request's event key) and "messageBackendMessageEvent". It also sends the
// lobby, challenge and chat requests of the online screens, reads a
// challenge's script data into the game's own types, keeps the
// achievements in step between the back-end, the game services and the
// offline queue "offline_ach.json", and registers the device for pushes.
//
// Everything runs on the main thread: the client library's callbacks arrive
// between frames, and the node polls the library on every scene step.
class BackendNode : public quandrel::core::Node,
                    public logic::achievements::IAchievementBackend,
                    public menus::IOnlineStatus {
    ORVIK_CLASS(BackendNode)
public:
    static constexpr const char* GOOGLE_PLAY_SOCIAL_ID = "GY";
    static constexpr const char* FACEBOOK_SOCIAL_ID = "FB";
    static constexpr const char* TWITTER_SOCIAL_ID = "TW";
    static constexpr const char* GOOGLE_PLUS_SOCIAL_ID = "GP";
    static constexpr const char* GAME_CENTER_SOCIAL_ID = "GC";
    static constexpr const char* STEAM_SOCIAL_ID = "ST";
    static constexpr const char* DELETED_PLAYER = "DELETED_PLAYER";
    static constexpr const char* LOGIN_FILE = "social_login_data.json";
    static constexpr const char* OFFLINE_ACHIEVEMENTS_FILE = "offline_ach.json";
    static constexpr const char* publicChallengeShortCode = "publicChallenge4";
    static constexpr const char* privateChallengeShortCode = "privateChallenge4";

    using ColorPtr = std::shared_ptr<model::PlayerColor>;
    using RequestPtr = std::shared_ptr<quandrel::arbiter::request::Request>;

    struct Friend {
        std::string id;
        std::string displayName;
    };

    // The platform services the node uses; absent ones are replaced by
    // stand-ins that are never signed in (games services, Google+) or always
    // reachable (network). The clocks: wall time for the records' times (ms
    // since the Unix epoch), a steady one for the client library.
    struct Platform {
        std::shared_ptr<platform::GameServices> gameServices;
        std::shared_ptr<platform::GooglePlusSignIn> googlePlus;
        std::shared_ptr<platform::NetworkMonitor> network;
        std::shared_ptr<client::ClientTransport> transport;
        std::function<int64_t()> wallClock;
        std::function<int64_t()> steadyClock;
    };

    BackendNode(BackendSettings settings, StorageFolder storage,
                std::filesystem::path keyFolder = std::filesystem::path(), Platform platform = {});
    ~BackendNode() override;

    // 23.101: the connection and sign-in.
    bool setupActive() const noexcept { return _setupActive; }
    void setSetupActive(bool active) noexcept { _setupActive = active; }
    bool networkAvailable() const;
    bool connected() const noexcept { return _connected; }
    bool authenticated() const noexcept { return _connected && _playerId.has_value(); }
    const std::optional<std::string>& playerId() const noexcept { return _playerId; }
    const std::optional<std::string>& displayedName() const noexcept { return _displayedName; }
    const std::vector<std::string>& socialIDs() const noexcept { return _socialIDs; }
    const std::vector<Friend>& friends() const noexcept { return _friends; }
    std::shared_ptr<notifications::PushNotificationsNode> pushNotifications() const noexcept {
        return _pushNotifications.lock();
    }
    // The sign-in records, time -> record, newest first.
    const std::shared_ptr<orvik::collection::TreeMap>& loginRecords() const noexcept { return _records; }
    client::BackendClient& client() noexcept { return *_client; }

    void connectWithGooglePlay(bool errorOnSwitch = false);
    void connectWithFacebook(const std::string& token, bool errorOnSwitch = false);
    void connectWithGooglePlus(const std::string& token, const std::optional<std::string>& code, bool useCode = false,
                               bool errorOnSwitch = false);
    void connectWithTwitter(const std::string& token, const std::string& secret, bool errorOnSwitch = false);
    void connectWithGameCenter(bool errorOnSwitch = false);
    void connectWithSteam(bool errorOnSwitch = false);
    void connectWithLoginAndPassword(const std::string& login, const std::string& password);
    // A new user-name account on a server that takes them, then signed in as
    // connectWithLoginAndPassword signs in.
    void registerWithLoginAndPassword(const std::string& login, const std::string& password,
                                      const std::string& displayName);
    void connectWithLatestRegisteredSocialAccount();
    void unregisterSocialAccount(const std::string& socialID);
    void logout();
    void disconnect();

    // 23.102: log events, challenge events and challenge requests.
    void enterLobby();
    void leaveLobby();
    void getLobbyPlayers();
    void sendLobbyChatMessage(const std::string& text);
    void leaveChallenge(const std::string& challengeId);
    void setupPlayer(const std::string& challengeId, const ColorPtr& playerColor, const std::string& playerName,
                     const std::string& speciesName, const ColorPtr& previousPlayerColor = nullptr,
                     const std::optional<std::string>& previousPlayerName = std::nullopt,
                     const std::optional<std::string>& previousPlayerSpeciesName = std::nullopt);
    void setupChallenge(const std::string& challengeId, int32_t turnTimer,
                        const std::shared_ptr<orvik::collection::HashSet>& flags);
    void readyPlayer(const ColorPtr& playerColor, const std::string& challengeId);
    void sendNextPlayer(const ColorPtr& playerColor, const std::string& challengeId);
    void isPlayerInLobby(const ColorPtr& playerColor, const std::string& challengeId);
    void isPlayerOnline(const ColorPtr& playerColor, const std::string& challengeId);
    void sendRequests(const ColorPtr& playerColor, const std::string& challengeId, int32_t firstIndex,
                      const std::vector<RequestPtr>& requests);
    void sendChalengeChatMessage(const std::string& text, const std::string& challengeId);
    void finishChallenge(const std::string& challengeId, const ColorPtr& playerColor,
                         const runtime::PlainObjectPtr& outcome);
    void createPublicChallenge(int32_t playerCount);
    void createPrivateChallenge(int32_t playerCount, const std::vector<std::string>& challengedPlayerIds);
    void findAvailablePublicChallenges(int32_t offset = 0, int32_t count = 50);
    void findAvailablePrivateChallenges(int32_t offset = 0, int32_t count = 50);
    void listPlayerPublicChallenges(int32_t offset = 0, int32_t count = 50);
    void listPlayerPrivateChallenges(int32_t offset = 0, int32_t count = 50);
    void joinChallenge(const std::string& challengeId, bool privateChallenge = false);
    void getChallenge(const std::string& challengeId);

    // 23.102: readers of a challenge record (as BackendResponse gives it).
    std::vector<ColorPtr> parseReadyPlayerColors(const runtime::Value& challenge) const;
    std::vector<ColorPtr> parseSetUpPlayerColors(const runtime::Value& challenge,
                                                 std::vector<ColorPtr>* result = nullptr) const;
    // The player row ("type", "name", "color", "species", "playerId" and,
    // for "ai", "aiDifficulty"), or null when the seat is not taken.
    runtime::PlainObjectPtr parsePlayerData(const ColorPtr& playerColor, const runtime::Value& challenge) const;
    std::optional<std::string> parsePlayerId(const ColorPtr& playerColor, const runtime::Value& challenge) const;
    ColorPtr parseConnectedPlayerColor(const runtime::Value& challenge) const;
    runtime::Value parsePlayerOutcome(const ColorPtr& playerColor, const runtime::Value& challenge) const;
    std::shared_ptr<orvik::collection::HashSet> parseGameOptions(const runtime::Value& challenge) const;
    int32_t parseTurnTimer(const runtime::Value& challenge) const;
    // The argument error of the reader for a document without a request.
    RequestPtr parseRequestData(const std::string& data) const;
    static void setPlayerOutcome(const ColorPtr& playerColor, int32_t vp, runtime::PlainObject& outcome);

    // 23.103: achievements.
    void addAchievement(const std::string& achievementID) override;
    const std::vector<std::string>& universalAchievements() const override { return _universalAchievements; }
    const std::vector<std::string>& offlineAchievements() const override { return _offlineAchievements; }
    const std::vector<std::string>& platformAchievements() const noexcept { return _platformAchievements; }
    const GooglePlayAchievementMap& achievementMap() const noexcept { return _achievementMap; }

    // The handler of the push node's reference; only the framework calls it.
    void onPushNotificationsChanged(bool set);

    // What the menus ask: authenticated().
    bool signedIn() const override { return authenticated(); }

private:
    // A run of the automatic sign-in: the records' times newest first.
    struct AutoSignIn {
        std::vector<double> order;
        size_t next = 0;
        std::vector<double> tried;
    };
    using Handler = std::function<void(const BackendResponsePtr&)>;

    void onAvailability(bool available);
    void onMessage(const protocol::WireMessage& message);
    void onAddedToScene();
    void onRemovedFromScene();
    void onStep();
    void onFirstConnected();
    void onDeviceToken();

    void send(const std::string& kind, protocol::WireMessage request, Handler handler);
    void sendAndDispatch(const std::string& kind, protocol::WireMessage request, std::optional<std::string> key);
    void logEvent(const std::string& key, protocol::WireMessage attributes);
    void challengeEvent(const std::string& key, const std::string& challengeId, protocol::WireMessage attributes);
    void dispatchResponse(std::optional<std::string> key, const BackendResponsePtr& response);
    void dispatchBackendEvent(const std::shared_ptr<BackendEvent>& own, std::optional<std::string> playerId);

    // The sign-in sequence of every kind.
    void signIn(std::function<void()> again, protocol::WireMessage authentication,
                runtime::PlainObjectPtr record);
    void afterAuthentication(runtime::PlainObjectPtr record);
    // False when an unhandled kind stopped the update.
    bool updateAccountDetails(const BackendResponsePtr& details, const BackendResponsePtr& friends);
    void storeRecord(const runtime::PlainObjectPtr& record);
    void loadRecords();
    void saveRecords();
    void tryNextRecord();
    void onAutoAuthentication(const BackendResponsePtr& response);
    void startGameServicesSignIn();
    void afterGameServicesSignIn();
    void googlePlusSilentSignIn();

    void takeOverAchievements(const BackendResponsePtr& details);
    void mergeAchievements();
    void flushOfflineAchievements();
    void loadOfflineAchievements();
    void saveOfflineAchievements();

    runtime::Value scriptData(const runtime::Value& challenge) const;
    runtime::Value playerDataEntry(const ColorPtr& playerColor, const runtime::Value& challenge) const;

    BackendSettings _settings;
    StorageFolder _storage;
    std::unique_ptr<ProtectedFile> _loginFile;
    Platform _platform;
    std::unique_ptr<client::BackendClient> _client;
    std::shared_ptr<orvik::collection::TreeMap> _records;
    bool _setupActive = false;
    bool _connected = false;
    std::optional<std::string> _playerId;
    std::optional<std::string> _displayedName;
    std::function<void()> _onConnected;
    bool _gameServicesStarted = false;
    std::optional<std::string> _googlePlayToken;
    std::optional<std::string> _googlePlayName;
    std::vector<std::string> _socialIDs;
    std::vector<Friend> _friends;
    std::vector<std::string> _universalAchievements;
    std::vector<std::string> _platformAchievements;
    std::vector<std::string> _offlineAchievements;
    GooglePlayAchievementMap _achievementMap;
    std::unique_ptr<AutoSignIn> _auto;
    bool _deviceRegistered = false;
    bool _waitingForToken = false;
    std::weak_ptr<notifications::PushNotificationsNode> _pushNotifications;

    std::shared_ptr<BackendEvent> _connectedEvent;
    std::shared_ptr<BackendEvent> _disconnectedEvent;
    std::shared_ptr<BackendEvent> _networkEvent;
    std::shared_ptr<BackendMessageEvent> _messageEvent;
    std::shared_ptr<BackendResponseEvent> _responseEvent;
};

using BackendNodePtr = std::shared_ptr<BackendNode>;

}  // namespace tavimore::backend
