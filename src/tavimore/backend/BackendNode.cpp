/*
 * Links the node tree to the back-end client. While the node is in a scene, each scene step polls
 * the client, whose callbacks report availability and push messages; these become state changes
 * and events here. Requests all leave through send, and most answers come back as a response event
 * carrying the key of the request. The node also keeps the sign-in records in a protected file and
 * registers the device for push messages once. Event objects are reused, with a fresh one made
 * whenever the shared one is still being dispatched.
 */
#include "tavimore/backend/BackendNode.h"

#include <chrono>
#include <utility>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TreeMap.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/core/SceneStepEvent.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "tavimore/backend/BackendEvent.h"
#include "tavimore/backend/BackendMessageEvent.h"
#include "tavimore/backend/BackendResponseEvent.h"
#include "tavimore/backend/LoginDataTimeComparator.h"
#include "tavimore/backend/ProtectedFile.h"
#include "tavimore/backend/client/BackendClient.h"
#include "tavimore/backend/platform/GameServices.h"
#include "tavimore/backend/platform/GooglePlusSignIn.h"
#include "tavimore/backend/platform/NetworkMonitor.h"
#include "tavimore/backend/protocol/Wire.h"
#include "tavimore/notifications/PushNotificationsEvent.h"
#include "tavimore/notifications/PushNotificationsNode.h"

namespace tavimore::backend {

namespace wire = protocol::wire;
using protocol::WireMessage;
using quandrel::event::Listener;

ORVIK_DEFINE_CLASS(BackendNode, "com.veltrane.backend::BackendNode", quandrel::core::Node,
                   .field("pushNotifications", "GlobalReference", "PushNotifications", &BackendNode::_pushNotifications)
                       .method("onPushNotificationsChanged", "OnReferenceChanged", "pushNotifications",
                               &BackendNode::onPushNotificationsChanged))

namespace {

// Loading and saving share this key; under another one, the records already stored would no longer
// be found.
constexpr const char* kRecordsKey = "socialLoginDataByTime";
constexpr const char* kOfflineKey = "offlineAchievements";

// No game services on this platform: never signed in, sign-in fails.
class AbsentGameServices : public platform::GameServices {
public:
    bool signedIn() const override { return false; }
    // Runs the callback before returning, so a caller waiting for the result always goes on.
    // Callers must therefore have their own state ready before the call.
    void initialise(const std::string&, std::function<void()> done) override { done(); }
    void signIn(std::function<void(bool)> done) override { done(false); }
    void requestToken(std::function<void(std::string)> done) override { done({}); }
    std::string playerName() const override { return {}; }
    void loadAchievements(std::function<void(std::vector<Achievement>)> done) override { done({}); }
    void unlock(const std::string&) override {}
};

class AbsentGooglePlus : public platform::GooglePlusSignIn {
public:
    void setup(const std::string&, std::function<void()> done) override { done(); }
    void silentSignIn(std::function<void(bool, std::string, std::string)> done) override { done(false, {}, {}); }
    void disconnect() override {}
};

class AlwaysReachable : public platform::NetworkMonitor {
public:
    bool available() const override { return true; }
    // The callback is dropped, so with this monitor no network status event is ever sent.
    void start(std::function<void()>) override {}
};

// Wall-clock time, which jumps when the device's clock is set; it suits time stamps but not the
// measuring of intervals.
int64_t epochMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// The login file is built from the _storage member, as the parameter has already been moved from,
// so _storage has to be initialised first. An empty key folder selects the default one.
BackendNode::BackendNode(BackendSettings settings, StorageFolder storage, std::filesystem::path keyFolder,
                         Platform platform)
    : Node("Backend"),
      _settings(std::move(settings)),
      _storage(std::move(storage)),
      _loginFile(std::make_unique<ProtectedFile>(_storage,
                                                 keyFolder.empty() ? ProtectedFile::defaultKeyFolder() : keyFolder)),
      _platform(std::move(platform)),
      _records(orvik::collection::TreeMap::create(std::make_shared<LoginDataTimeComparator>())),
      _connectedEvent(std::make_shared<BackendEvent>(BackendEvent::CONNECTED)),
      _disconnectedEvent(std::make_shared<BackendEvent>(BackendEvent::DISCONNECTED)),
      _networkEvent(std::make_shared<BackendEvent>(BackendEvent::NETWORK_STATUS_CHANGED)),
      _messageEvent(std::make_shared<BackendMessageEvent>()),
      _responseEvent(std::make_shared<BackendResponseEvent>()) {
    // Fills the gaps with inert versions, so the rest of the class can call these four without
    // null checks. The steady clock and the transport go to the client just as they were given.
    if (!_platform.gameServices) _platform.gameServices = std::make_shared<AbsentGameServices>();
    if (!_platform.googlePlus) _platform.googlePlus = std::make_shared<AbsentGooglePlus>();
    if (!_platform.network) _platform.network = std::make_shared<AlwaysReachable>();
    if (!_platform.wallClock) _platform.wallClock = epochMs;
    // Reads _playerId when the report arrives, so the event names the player signed in at that
    // moment, or none.
    _platform.network->start([this] { dispatchBackendEvent(_networkEvent, _playerId); });

    client::BackendClient::Settings clientSettings;
    clientSettings.endpoint = _settings.endpoint;
    clientSettings.apiSecret = _settings.apiSecret;
    clientSettings.certificateFile = _settings.certificateFile;
    clientSettings.requestTimeoutMs = _settings.requestTimeoutMs;
    _client = std::make_unique<client::BackendClient>(
        clientSettings, [this](bool available) { onAvailability(available); },
        [this](const WireMessage& message) { onMessage(message); }, _platform.steadyClock, _platform.transport);

    loadRecords();
    loadOfflineAchievements();
    addEventListener(BackendEvent::CONNECTED, Listener::of(this, &BackendNode::onFirstConnected));
    addEventListener(quandrel::event::Event::ADDED_TO_SCENE, Listener::of(this, &BackendNode::onAddedToScene));
    addEventListener(quandrel::event::Event::REMOVED_FROM_SCENE, Listener::of(this, &BackendNode::onRemovedFromScene));
}

BackendNode::~BackendNode() = default;

bool BackendNode::networkAvailable() const {
    return _platform.network->available();
}

// Polling is tied to the scene: a node outside one gets no steps, and its client is not polled
// from here.
void BackendNode::onAddedToScene() {
    if (auto* scene = sceneNode()) {
        scene->addEventListener(quandrel::core::SceneStepEvent::STEP, Listener::of(this, &BackendNode::onStep));
    }
}

void BackendNode::onRemovedFromScene() {
    if (auto* scene = sceneNode()) {
        // Removal relies on Listener::of giving an equal listener for the same object and method,
        // so both calls must name the same pair.
        scene->removeEventListener(quandrel::core::SceneStepEvent::STEP, Listener::of(this, &BackendNode::onStep));
    }
}

void BackendNode::onStep() {
    _client->poll();
}

// Acts on changes only. The reports true, true, false run the connect action once and send one
// disconnected event. The player and social IDs are cleared before that event, so its listeners
// already see the signed-out state.
void BackendNode::onAvailability(bool available) {
    if (!available && _connected) {
        _playerId.reset();
        _connected = false;
        _socialIDs.clear();
        dispatchBackendEvent(_disconnectedEvent, std::nullopt);
    } else if (available && !_connected) {
        _connected = true;
        // Kept: it runs again after every later reconnection.
        if (_onConnected) {
            // Runs a copy, so an action that replaces or clears _onConnected does not destroy the
            // function being executed.
            auto action = _onConnected;
            action();
        }
    }
}

void BackendNode::onMessage(const WireMessage& message) {
    // If a listener's work leads to another message during the dispatch, refilling the shared
    // event would change the message under the listeners still to be called.
    auto event = _messageEvent->isDispatching() ? std::make_shared<BackendMessageEvent>() : _messageEvent;
    dispatchEvent(event->resetMessage(std::make_shared<BackendResponse>(message)));
}

void BackendNode::dispatchBackendEvent(const std::shared_ptr<BackendEvent>& own, std::optional<std::string> playerId) {
    auto event = own->isDispatching() ? std::make_shared<BackendEvent>(own->type()) : own;
    dispatchEvent(event->resetPlayerId(std::move(playerId)));
}

// Listeners hear an authentication answer before the automatic sign-in acts on it, and _auto is
// read after they have run, so a change they make to it counts.
void BackendNode::dispatchResponse(std::optional<std::string> key, const BackendResponsePtr& response) {
    auto event = _responseEvent->isDispatching() ? std::make_shared<BackendResponseEvent>() : _responseEvent;
    dispatchEvent(event->resetResponse(std::move(key), response));
    if (_auto && response->kind() == wire::AUTHENTICATION) onAutoAuthentication(response);
}

// The handler may be empty, for requests whose answer does not matter. The weak pointer drops an
// answer that arrives after the node is gone and does not keep the node alive while a request is
// pending.
void BackendNode::send(const std::string& kind, WireMessage request, Handler handler) {
    std::weak_ptr<BackendNode> weak = selfAs<BackendNode>();
    _client->send(kind, std::move(request), [weak, handler = std::move(handler)](const WireMessage& response) {
        if (weak.lock() && handler) handler(std::make_shared<BackendResponse>(response));
    });
}

void BackendNode::sendAndDispatch(const std::string& kind, WireMessage request, std::optional<std::string> key) {
    // Capturing the plain pointer depends on send, which checks that the node still exists before
    // it calls the handler.
    send(kind, std::move(request), [this, key](const BackendResponsePtr& response) { dispatchResponse(key, response); });
}

// The key goes into the request and also comes back with the response event, so listeners can tell
// the answers to different events apart.
void BackendNode::logEvent(const std::string& key, WireMessage attributes) {
    WireMessage request;
    request.set(wire::EVENT_KEY, key);
    request.setValue(wire::ATTRIBUTES, attributes.root());
    sendAndDispatch(wire::LOG_EVENT, std::move(request), key);
}

void BackendNode::challengeEvent(const std::string& key, const std::string& challengeId, WireMessage attributes) {
    WireMessage request;
    request.set(wire::EVENT_KEY, key).set(wire::CHALLENGE_INSTANCE_ID, challengeId);
    request.setValue(wire::ATTRIBUTES, attributes.root());
    // Dispatched under the event key, not the challenge id: answers for two challenges with the
    // same key have to be told apart by their content.
    sendAndDispatch(wire::CHALLENGE_EVENT, std::move(request), key);
}

// Leaves the state alone: onAvailability clears it when the client reports the loss, so the
// disconnected event has a single source.
void BackendNode::disconnect() {
    if (!_connected) return;
    _client->disconnect();
}

// Starts from an empty sorted map, so a missing or unreadable file still leaves one that can be
// used. A missing file is a normal first start and is not traced.
void BackendNode::loadRecords() {
    _records = orvik::collection::TreeMap::create(std::make_shared<LoginDataTimeComparator>());
    try {
        const auto text = _loginFile->read(LOGIN_FILE);
        if (!text) return;
        const std::string& document = *text;
        auto map = orvik::object::ObjectInputStream::readFromJSONString(document)->readObject(kRecordsKey)
                       .as<orvik::collection::TreeMap>();
        // The comparator is stored with the map. One with a different comparator would keep its
        // records in another order, so it is refused like a damaged file.
        if (!map || !std::dynamic_pointer_cast<LoginDataTimeComparator>(map->comparator())) {
            throw runtime::error::Error("no sorted map");
        }
        _records = map;
    } catch (const runtime::error::Error&) {
        runtime::Trace::line("could not load, file corrupted");
    }
}

// A failed write is only traced: the records in memory stay as they are and the caller is not
// told.
void BackendNode::saveRecords() {
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(_records), kRecordsKey);
    try {
        _loginFile->write(LOGIN_FILE, output.saveToJSONString());
    } catch (const runtime::error::Error& error) {
        runtime::Trace::line("could not save the sign-in records: " + error.message());
    }
}

// Removes itself first, so a later reconnection does not register the device again. If the token
// is not there yet, registration is left to the token event.
void BackendNode::onFirstConnected() {
    removeEventListener(BackendEvent::CONNECTED, Listener::of(this, &BackendNode::onFirstConnected));
    auto push = pushNotifications();
    if (!push) return;
    if (push->deviceToken()) {
        onDeviceToken();
    } else {
        _waitingForToken = true;
        push->addEventListener(notifications::PushNotificationsEvent::DEVICE_TOKEN_RECEIVED,
                               Listener::of(this, &BackendNode::onDeviceToken));
    }
}

// Reached directly when the token is already known, or through the token event. The
// _deviceRegistered check makes a second call harmless.
void BackendNode::onDeviceToken() {
    auto push = pushNotifications();
    if (!push || _deviceRegistered) return;
    if (_waitingForToken) {
        push->removeEventListener(notifications::PushNotificationsEvent::DEVICE_TOKEN_RECEIVED,
                                  Listener::of(this, &BackendNode::onDeviceToken));
        _waitingForToken = false;
    }
    if (!push->deviceToken()) return;
    // Set before sending, so it means that a registration was requested, not that the back-end
    // accepted it.
    _deviceRegistered = true;
    WireMessage request;
    request.set(wire::PUSH_ID, *push->deviceToken()).set(wire::DEVICE_OS, "android");
    // Its answer is not dispatched.
    send(wire::PUSH_REGISTRATION, std::move(request), {});
}

// Nothing to do on a change, because the methods above fetch the push node each time they need it.
void BackendNode::onPushNotificationsChanged(bool) {}

}  // namespace tavimore::backend
