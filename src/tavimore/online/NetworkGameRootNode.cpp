/*
 * Runs an online game from one challenge record, with a second, hidden game root as its check.
 * Start-up turns the record into rows, options, seed and log, and plays the log on the referee
 * before the live recorder gets a copy. From then on recorded answers pass refereeTake and go out
 * through sendPending, while incoming messages pass readMessage and take, which append to the
 * recorder after the referee agreed. Both directions share one index sequence, the recorder's
 * request count, and that count decides whether a batch is old, due or must wait in _held. Errors
 * on these paths end in stopGame, after which later messages, responses and recorded answers are
 * ignored.
 */
#include "tavimore/online/NetworkGameRootNode.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "orvik/collection/CollectionUtil.h"
#include "orvik/collection/HashSet.h"
#include "orvik/collection/TypedList.h"
#include "orvik/collection/iterator/Iterator.h"
#include "orvik/object/ObjectUtil.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/arbiter/request/RequestRecorderEvent.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Listener.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/PlainObject.h"
#include "runtime/Trace.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/IllegalOperationError.h"
#include "tavimore/PlayerModelComparator.h"
#include "tavimore/RefereeGameRootNode.h"
#include "tavimore/backend/BackendEvent.h"
#include "tavimore/backend/BackendMessageEvent.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/backend/BackendResponseEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/TavimoreRequestPlaybackProxyNode.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/player/PlayerAvatar.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/RemotePlayerProfile.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/online/InGameChatUpdaterNode.h"
#include "tavimore/online/RemotePlayerNode.h"

namespace tavimore::online {

using backend::BackendEvent;
using backend::BackendMessageEvent;
using backend::BackendResponseEvent;
using quandrel::core::Node;
using quandrel::event::Listener;

// The property list names what must be present before the game can be set up; "backend" belongs to
// it because rows, options and log entries are parsed through that node.
ORVIK_DEFINE_CLASS(
    NetworkGameRootNode, "com.veltrane.online::NetworkGameRootNode", UIGameRootNode,
    .field("backend", "GlobalReference", "Backend", &NetworkGameRootNode::_backend)
        // Not the locale service: an online game needs no species names.
        .method("onNodePropertiesChanged", "OnReferenceChanged",
                "backend, recorder, players, states, gameModelFactory, playerProfileFactory, technologyFactory, "
                "shipPartFactory, shipFactory, speciesFactory",
                &NetworkGameRootNode::onNodePropertiesChanged))

namespace {

// REQUESTS_SENT is compared with the extCode of an incoming script message, SEND_REQUESTS with the
// event key of the response to this device's own sends.
constexpr const char* REQUESTS_SENT = "requestsSent";
constexpr const char* SEND_REQUESTS = "sendRequests";

// Yields an empty value when the object is not a plain object, so lookups can be nested, as in
// scriptData and then requests, and checked once at the end.
runtime::Value member(const runtime::Value& object, const std::string& key) {
    auto plain = object.as<runtime::PlainObject>();
    return plain ? plain->get(key) : runtime::Value();
}

// Accepts whole numbers from 0 to 1e9: 7 gives 7, while 2.5, -1 and a non-number give none. NaN
// fails the floor comparison and infinity the upper bound. The bound also leaves room in int32_t
// for adding a batch offset to an index.
std::optional<int32_t> integer(const runtime::Value& value) {
    if (!value.isNumber()) return std::nullopt;
    const double number = value.number();
    if (std::floor(number) != number || number < 0 || number > 1e9) return std::nullopt;
    return static_cast<int32_t>(number);
}

std::shared_ptr<model::PlayerColor> seatColor(const std::string& name) {
    // "Ancient" gives null just like an unknown name, so readLog and readMessage reject it as a
    // seat that answers, even when the game has such a row.
    if (name == "Ancient") return nullptr;
    for (const auto& color : model::PlayerColor::all()) {
        if (color->toString() == name) return color;
    }
    return nullptr;
}

// Whether the back-end refused the answers themselves (they differ from
// its log, or the seat was not this device's to answer), not their delivery
// (connection, time-out, sign-in, a gap left by a lost message): those are
// sent again from what the back-end's log then holds.
bool refusedAnswers(const backend::BackendResponse& response) {
    auto errors = response.errors().as<runtime::PlainObject>();
    // A response whose errors are no plain object counts as a delivery problem, which leads to a
    // fetch and a resend rather than to a stopped game.
    if (!errors) return false;
    for (const char* key : {"requestsData", "playerName"}) {
        if (errors->has(key)) return true;
    }
    return false;
}

// Builds "key: text" pairs joined by commas, for example "playerName: unknown, requestsData: ?",
// where "?" stands in for a value that is no string. Without entries the text is "refused", so the
// stop reason does not end in nothing.
std::string errorsText(const backend::BackendResponse& response) {
    auto errors = response.errors().as<runtime::PlainObject>();
    std::string text;
    if (errors) {
        for (const auto& [key, value] : errors->entries()) {
            if (!text.empty()) text += ", ";
            text += key + ": " + (value.isString() ? value.toString() : std::string("?"));
        }
    }
    return text.empty() ? std::string("refused") : text;
}

}  // namespace

NetworkGameRootNode::NetworkGameRootNode(runtime::Value challenge, double uiScale, bool async, StorageFolder storage,
                                         model::CataloguePtr catalogue)
    : UIGameRootNode(uiScale, async, {}, std::move(storage), std::move(catalogue)),
      _challenge(std::move(challenge)),
      _stoppedEvent(std::make_shared<quandrel::event::Event>(GAME_STOPPED)),
      _connectionEvent(std::make_shared<quandrel::event::Event>(CONNECTION_CHANGED)),
      _appendedEvent(std::make_shared<quandrel::event::Event>(REQUESTS_APPENDED)) {
    // The id is needed early: it filters messages and responses, addresses what is sent and
    // prefixes the error texts. A record without one is refused here, before anything listens or
    // plays.
    const runtime::Value id = member(_challenge, "challengeId");
    if (!id.isString() || id.toString().empty()) {
        throw runtime::error::ArgumentError("the challenge record has no \"challengeId\"");
    }
    _challengeId = id.toString();
}

NetworkGameRootNode::~NetworkGameRootNode() {
    // _listened holds the back-end node strongly, and the listeners registered there point at this
    // object, so they are taken off before it goes. After removeFromParent this call finds nothing
    // left to remove.
    listen(false);
}

void NetworkGameRootNode::onNodePropertiesChanged(bool allSet) {
    // When a property goes missing the root stops listening as well, since handling a message
    // needs the back-end's parser and the recorder.
    if (!allSet) {
        UIGameRootNode::onNodePropertiesChanged(false);
        listen(false);
        return;
    }
    // With a game model in place, a further notification must not rebuild the rows or start
    // another referee under a running game.
    if (gameModel()) return;
    // The order matters: readLog checks seat names against the rows, and the referee is built from
    // rows, options and seed. Listening starts after the referee has the log, because take needs
    // it, and the base class continues last, when playerData, gameOptions and the seed are filled.
    rebuildRows();
    gameOptions()->clear();
    auto options = logic::RulesSupport::present(backend()).parseGameOptions(_challenge);
    for (auto it = options->iterator(); it->hasNext();) {
        const runtime::Value option = it->next();
        // The failed cast is caught here so that the error names the game; startReferee later
        // casts the same entries without checking them.
        if (!option.as<model::GameOption>()) throw runtime::error::Error("online game " + _challengeId + ": its flags hold no game option");
        gameOptions()->add(option);
    }
    startReferee();
    listen(true);
    // Opened offline, it catches up once signed in again.
    _connectionLost = !_listened || !_listened->authenticated();
    UIGameRootNode::onNodePropertiesChanged(true);
}

void NetworkGameRootNode::onGameModelChanged(bool ready) {
    if (!ready) return;
    try {
        UIGameRootNode::onGameModelChanged(true);
    } catch (const runtime::error::Error& error) {
        // Wraps the error to tell which online game failed; a call with ready false does nothing
        // at all, not even in the base class.
        throw runtime::error::Error("online game " + _challengeId + " cannot be opened: " + error.toString());
    }
}

void NetworkGameRootNode::removeFromParent() {
    listen(false);
    UIGameRootNode::removeFromParent();
}

// Old registrations are removed first, so calling this twice with true does not make a handler run
// twice. Removal goes to _listened, the node that was registered with, because the weak _backend
// may by then be empty or refer to another node.
void NetworkGameRootNode::listen(bool on) {
    const Listener message = Listener::of(this, &NetworkGameRootNode::onMessage);
    const Listener response = Listener::of(this, &NetworkGameRootNode::onResponse);
    const Listener connected = Listener::of(this, &NetworkGameRootNode::onConnected);
    const Listener disconnected = Listener::of(this, &NetworkGameRootNode::onDisconnected);
    if (_listened) {
        _listened->removeEventListener(BackendMessageEvent::MESSAGE, message);
        _listened->removeEventListener(BackendResponseEvent::RESPONSE, response);
        _listened->removeEventListener(BackendEvent::CONNECTED, connected);
        _listened->removeEventListener(BackendEvent::DISCONNECTED, disconnected);
        _listened.reset();
    }
    if (!on) return;
    _listened = backend();
    if (!_listened) return;
    _listened->addEventListener(BackendMessageEvent::MESSAGE, message);
    _listened->addEventListener(BackendResponseEvent::RESPONSE, response);
    _listened->addEventListener(BackendEvent::CONNECTED, connected);
    _listened->addEventListener(BackendEvent::DISCONNECTED, disconnected);
}

void NetworkGameRootNode::rebuildRows() {
    auto& backendNode = logic::RulesSupport::present(backend());
    playerData().clear();
    // Rows follow the order of PlayerColor::all(), and colours for which the record has no player
    // data are skipped. The position handed to fromValue is therefore the row's own place, not the
    // colour's.
    for (const auto& color : model::PlayerColor::all()) {
        auto row = backendNode.parsePlayerData(color, _challenge);
        if (!row) continue;
        try {
            playerData().push_back(PlayerRow::fromValue(runtime::Value(row), playerData().size()));
        } catch (const runtime::error::Error& error) {
            throw runtime::error::Error("online game " + _challengeId + ": seat " + color->toString() + ": " +
                                        error.toString());
        }
    }
    // Runs once the list is complete, as a check of the rows together cannot be done while they
    // are being added.
    PlayerRow::checkRows(playerData());
}

// Turns the per-seat lists of the record into one list ordered by index, with one answer per
// batch. With count 3, seat A holding indexes 0 and 2 and seat B holding 1, the result is A0, B1,
// A2. It changes no member, so onResponse can also use it on a freshly fetched record.
std::vector<NetworkGameRootNode::Batch> NetworkGameRootNode::readLog(const runtime::Value& challenge) const {
    const std::string what = "online game " + _challengeId + ": the back-end's log ";
    auto requests = member(member(challenge, "scriptData"), "requests").as<runtime::PlainObject>();
    if (!requests) throw runtime::error::Error(what + "is missing");
    const auto count = integer(requests->get("requestCount"));
    if (!count) throw runtime::error::Error(what + "has no answer count");
    auto& backendNode = logic::RulesSupport::present(backend());
    std::map<int32_t, Batch> byIndex;
    for (const auto& [seat, entries] : requests->entries()) {
        // The count sits among the seat lists under its own key, so it has to be passed over here.
        if (seat == "requestCount") continue;
        auto color = seatColor(seat);
        bool inGame = false;
        // The match alone is not enough, since a null colour could equal the colour of a row that
        // has none; the next condition therefore tests the colour too.
        for (const PlayerRow& row : playerData()) inGame = inGame || row.color == color;
        if (!color || !inGame) throw runtime::error::Error(what + "names \"" + seat + "\", no seat of the game");
        auto list = entries.as<runtime::Array>();
        if (!list) throw runtime::error::Error(what + "holds no list for " + seat);
        for (const auto& entry : list->items()) {
            const auto index = integer(member(entry, "index"));
            const runtime::Value text = member(entry, "request");
            if (!index || !text.isString()) throw runtime::error::Error(what + "holds an entry of " + seat + " without index or answer");
            // Indexes are shared by the seats, so the same index under two seats is refused like a
            // repeat within one list. Without this test the later entry would silently replace the
            // earlier one in the map.
            if (byIndex.count(*index)) throw runtime::error::Error(what + "holds answer " + std::to_string(*index) + " twice");
            RequestPtr request;
            try {
                request = backendNode.parseRequestData(text.toString());
            } catch (const runtime::error::Error& error) {
                throw runtime::error::Error(what + "answer " + std::to_string(*index) + " does not read: " + error.toString());
            }
            byIndex[*index] = Batch{seat, *index, {std::move(request)}};
        }
    }
    int32_t expected = 0;
    std::vector<Batch> log;
    for (auto& [index, entry] : byIndex) {
        // The map iterates in ascending order, so the first index that differs from the running
        // number marks a gap: indexes 0, 1 and 3 stop at 3 with "lacks answer 2".
        if (index != expected) throw runtime::error::Error(what + "lacks answer " + std::to_string(expected));
        ++expected;
        log.push_back(std::move(entry));
    }
    // The loop above cannot notice a missing tail. Indexes 0 and 1 with a stated count of 3 have
    // no gap, yet the log is incomplete.
    if (expected != *count) {
        throw runtime::error::Error(what + "holds " + std::to_string(expected) + " answers, its count says " +
                                    std::to_string(*count));
    }
    return log;
}

void NetworkGameRootNode::startReferee() {
    std::vector<std::shared_ptr<model::GameOption>> options;
    for (auto it = gameOptions()->iterator(); it->hasNext();) options.push_back(it->next().as<model::GameOption>());
    const runtime::Value seed = member(member(_challenge, "scriptData"), "logicRandomSeed");
    // The range keeps the cast to uint32_t below from overflowing and rules out 0. Live game and
    // referee both use this seed; with different ones their own computed answers would not agree.
    if (!seed.isNumber() || seed.number() < 1 || seed.number() > 4294967295.0) {
        throw runtime::error::Error("online game " + _challengeId + ": its seed is not a number from 1 to 2^32 - 1");
    }
    setSeed(static_cast<uint32_t>(seed.number()));
    const std::vector<Batch> log = readLog(_challenge);
    std::vector<RefereeGameRootNode::Answer> answers;
    // front() is the whole batch here, because readLog puts exactly one answer in each.
    for (const Batch& entry : log) answers.push_back({entry.seat, entry.firstIndex, entry.requests.front()});
    // The referee lives in a scene of its own, apart from this root's node tree. _refereeScene is
    // a member so that the scene stays alive as long as the referee is asked.
    _refereeScene = Node::create<quandrel::core::SceneNode>();
    _refereeScene->start();
    _referee = Node::create<RefereeGameRootNode>(playerData(), options, this->seed());
    _refereeScene->addNode(_referee);
    try {
        _referee->start(answers);
    } catch (const runtime::error::Error& error) {
        // Clearing the referee makes a later refereeTake throw instead of continuing on a
        // half-played log.
        _referee.reset();
        throw runtime::error::Error("online game " + _challengeId + ": the back-end's log does not play: " +
                                    error.toString());
    }
    _refereeOwn.clear();
    // Answers the referee worked out by itself beyond the given log are parked by index.
    // refereeTake compares them when the same indexes arrive from this device or from the
    // back-end.
    for (auto& own : _referee->takeOwnAnswers()) _refereeOwn[own.index] = Batch{own.seat, own.index, {own.request}};
}

// Checks one answer against the referee and throws if it does not fit. Suppose the referee's count
// is 12 and it computed 10 and 11 itself: answer 10 must equal its own, 12 is played as new, and
// 13 is refused because 12 is missing. Callers catch the error and stop the game.
void NetworkGameRootNode::refereeTake(const std::string& seat, int32_t index, const RequestPtr& answer) {
    if (!_referee) throw runtime::error::Error("the game's check is gone");
    if (index < _referee->requestCount()) {
        auto own = _refereeOwn.find(index);
        // An index below the count with no parked answer is refused too. Since a matching answer
        // is erased, each parked one can be used up once.
        if (own == _refereeOwn.end() || own->second.seat != seat ||
            !orvik::object::ObjectUtil::equals(runtime::Value(own->second.requests.front()), runtime::Value(answer))) {
            throw runtime::error::ArgumentError("answer " + std::to_string(index) + " for seat " + seat +
                                                " differs from the game's own");
        }
        _refereeOwn.erase(own);
        return;
    }
    if (index > _referee->requestCount()) {
        throw runtime::error::ArgumentError("answer " + std::to_string(index) + " comes after a gap");
    }
    // Playing this answer may let the referee compute further ones, which raises its count. They
    // are collected right away so that the next index finds them.
    _referee->append(seat, {answer});
    for (auto& own : _referee->takeOwnAnswers()) _refereeOwn[own.index] = Batch{own.seat, own.index, {own.request}};
}

void NetworkGameRootNode::restoreSavedGameCore(const std::string&) {
    // The referee read and played the whole log already: copy it.
    auto& recorder = logic::RulesSupport::present(this->recorder());
    // Entries arrive from index 0 without gaps, as readLog guarantees, so they can be appended one
    // after another. The file name is ignored: the record is the source.
    for (Batch& entry : readLog(_challenge)) recorder.appendRequest(entry.seat, entry.firstIndex, entry.requests.front());
}

// Gives the number of log entries to replay at start-up, or -1 to set no limit. If the local
// seat's last answer has index 11 and another seat answered after it, the result is 12: entries 0
// to 11 are replayed and the rest play out live.
int32_t NetworkGameRootNode::getRequestToProcessCount(logic::player::TavimoreRequestRecorderNode& recorder) {
    if (_disableLastTurnReplay) return -1;
    auto local = logic::RulesSupport::present(backend()).parseConnectedPlayerColor(_challenge);
    const std::optional<std::string> last = recorder.getLastPlayerName();
    if (!last || (local && *last == local->toString())) return -1;
    if (!local) return -1;
    // -1 for a seat without an entry: the count is then 0.
    return recorder.getLastRequestIndexForPlayer(local->toString()) + 1;
}

// The profile type chosen here decides in setupPlayers which kind of seat a player gets: AI, human
// on this device, or remote. A row that is neither AI nor HUMAN becomes remote.
GameRootNode::PlayerModelList NetworkGameRootNode::createPlayerModels() {
    auto playerModels = orvik::collection::TypedList<model::player::PlayerModel>::create(6);
    for (size_t i = 0; i < playerData().size(); ++i) {
        const PlayerRow& row = playerData()[i];
        const std::string name = row.name.value_or(std::string());
        model::player::PlayerProfilePtr profile;
        if (row.isAI()) {
            // A departed player's seat keeps the player's name.
            profile = std::make_shared<model::player::AIPlayerProfile>(name, model::player::AICharacter::Medium(),
                                                                        model::player::PlayerAvatar::Beginner());
        } else if (row.type == PlayerRow::HUMAN) {
            profile = std::make_shared<model::player::HumanPlayerProfile>(name);
        } else {
            profile = std::make_shared<model::player::RemotePlayerProfile>(name);
        }
        auto species = std::dynamic_pointer_cast<model::species::PlayerSpeciesProfile>(
            catalogue()->species().speciesProfileForName(row.species));
        // The species name comes from the record, so a name the catalogue does not know, or one
        // that is no player species, has to fail here rather than as a null in the model.
        if (!species) {
            throw runtime::error::ArgumentError("online game " + _challengeId + ": no species profile \"" + row.species + "\"");
        }
        auto player = std::make_shared<model::player::PlayerModel>();
        player->initialize(std::move(profile), row.color, std::move(species));
        playerModels->add(player);
    }
    // From here on the comparator's order counts, not that of the rows, so a row index must not be
    // used to find a player model.
    orvik::collection::CollectionUtil::sort(*playerModels, std::make_shared<PlayerModelComparator>());
    return playerModels;
}

void NetworkGameRootNode::setupPlayers(quandrel::arbiter::player::PlayerContainerNode& players) {
    const bool autoCombat = hasGameOption(model::GameOption::AutoCombat());
    for (const auto& playerModel : *logic::RulesSupport::present(gameModel()).playerModels()) {
        const auto& profile = playerModel->profile();
        SeatPtr seat;
        if (std::dynamic_pointer_cast<model::player::AIPlayerProfile>(profile)) {
            seat = setupAIPlayer(playerModel);
        } else if (std::dynamic_pointer_cast<model::player::RemotePlayerProfile>(profile)) {
            seat = setupRemotePlayer(playerModel);
        } else {
            seat = setupHumanPlayer(playerModel);
        }
        if (!seat) logic::RulesSupport::throwNullReference();
        // Each seat is registered inside a playback proxy that knows the recorder, which lets
        // logged answers be replayed through the same seat that later answers live.
        players.registerPlayer(
            logic::player::TavimoreRequestPlaybackProxyNode::wrapSeat(recorder(), seat, autoCombat));
    }
}

NetworkGameRootNode::SeatPtr NetworkGameRootNode::setupRemotePlayer(const PlayerModelPtr& playerModel) {
    return Node::create<RemotePlayerNode>(playerModel);
}

std::shared_ptr<quandrel::core::Node> NetworkGameRootNode::undoLastActionForScreen() {
    throw runtime::error::IllegalOperationError("an online game has no undo");
}

std::shared_ptr<UIGameRootNode> NetworkGameRootNode::createFreshRoot() const {
    throw runtime::error::IllegalOperationError("an online game has no undo");
}

// Checks, groups and sends one answer recorded on this device. If seat A chooses an action at
// index 20, it waits; A's answer 21 then sends 20 and 21 as one message with first index 20. The
// referee comes first, so an answer it refuses is not sent.
void NetworkGameRootNode::onRequestRecordedCore(const std::string&, quandrel::arbiter::request::RequestRecorderEvent& event) {
    if (_stopReason) return;
    const std::string seat = event.playerName();
    const int32_t index = event.requestIndex();
    RequestPtr answer = event.request();
    auto color = seatColor(seat);
    try {
        refereeTake(seat, index, answer);
    } catch (const runtime::error::Error& error) {
        stopGame("answer " + std::to_string(index) + " of this device does not fit the game: " + error.toString());
        return;
    }
    // A message carries one seat and consecutive indexes. If A's choice 20 is still waiting when B
    // answers 21, A's run goes out now and B's starts afresh at 21; mixed together, 20 would be
    // sent under B's name.
    if (_recordingColor && _recordingColor != color && !_requestsToSend.empty()) {
        sendPending(_recordingColor, _pendingFirstIndex);
    }
    _recordingColor = color;
    if (_requestsToSend.empty()) _pendingFirstIndex = index;
    _requestsToSend.push_back(answer);
    bool waits = false;
    if (auto choice = std::dynamic_pointer_cast<logic::request::action::ChooseActionRequest>(answer)) {
        auto model = gameModel();
        auto player = color && model ? model->playerModelForColor(color) : nullptr;
        if (player && player->availableActions()) {
            // The choice is a position in the player's available actions, so passing is recognised
            // by looking up where the pass ability stands in that list. If player or actions
            // cannot be found, the answer does not wait.
            const int32_t pass = player->availableActions()->indexOfClass(
                &model::speciesability::coreability::PassSpeciesAbility::staticClass());
            waits = choice->choseActionIndex() != pass;
        }
    }
    if (!waits) sendPending(color, _pendingFirstIndex);
    // This answer may have raised the log's count to the first index of a message that arrived
    // early.
    takeHeld();
}

void NetworkGameRootNode::sendHeldAnswers() {
    if (!_requestsToSend.empty()) sendPending(_recordingColor, _pendingFirstIndex);
}

void NetworkGameRootNode::sendPending(const ColorPtr& seat, int32_t firstIndex) {
    // The waiting list is emptied before sending, so that anything recorded or flushed meanwhile
    // starts a new run. A moved-from vector has no specified content, hence the explicit clear.
    std::vector<RequestPtr> answers = std::move(_requestsToSend);
    _requestsToSend.clear();
    if (answers.empty() || !seat) return;
    for (size_t i = 0; i < answers.size(); ++i) {
        const int32_t index = firstIndex + static_cast<int32_t>(i);
        // Noted before the send and regardless of whether a back-end node exists, so that
        // resendUnconfirmed can repeat the answer if delivery fails. With first index 20, three
        // answers are kept under 20, 21 and 22.
        _localAnswers[index] = Batch{seat->toString(), index, {answers[i]}};
    }
    if (auto node = backend()) node->sendRequests(seat, _challengeId, firstIndex, answers);
}

// Forgets the local answers the back-end's log already covers and sends the others again. With
// local indexes 3, 7, 8 and 10 of one seat and a server count of 7, answer 3 is dropped, then 7
// and 8 go as one message and 10 as another. Resent answers stay in _localAnswers until a later
// log contains them.
void NetworkGameRootNode::resendUnconfirmed(int32_t serverCount) {
    for (auto it = _localAnswers.begin(); it != _localAnswers.end();) {
        if (it->first < serverCount) {
            it = _localAnswers.erase(it);
        } else {
            ++it;
        }
    }
    auto node = backend();
    if (!node) return;
    // Runs of one seat at consecutive indexes, each as one message.
    for (auto it = _localAnswers.begin(); it != _localAnswers.end();) {
        const std::string seat = it->second.seat;
        const int32_t first = it->first;
        std::vector<RequestPtr> run;
        int32_t next = first;
        // The first pass is true by construction, so the outer loop moves on by at least one
        // entry. A gap in the indexes or a change of seat ends the run.
        while (it != _localAnswers.end() && it->first == next && it->second.seat == seat) {
            run.push_back(it->second.requests.front());
            ++next;
            ++it;
        }
        node->sendRequests(seatColor(seat), _challengeId, first, run);
    }
}

// Checks form and seat but not whether the answers are legal or due; take decides that. One
// unreadable answer fails the whole message, so no part of it is used.
NetworkGameRootNode::Batch NetworkGameRootNode::readMessage(const runtime::Value& data) const {
    const std::string what = "online game " + _challengeId + ": a message of the back-end ";
    const runtime::Value seat = member(data, "playerName");
    auto color = seat.isString() ? seatColor(seat.toString()) : nullptr;
    bool inGame = false;
    for (const PlayerRow& row : playerData()) inGame = inGame || (color && row.color == color);
    if (!inGame) throw runtime::error::Error(what + "names no seat of the game");
    const auto first = integer(member(data, "firstIndex"));
    if (!first) throw runtime::error::Error(what + "has no first index");
    auto list = member(data, "requests").as<runtime::Array>();
    if (!list) throw runtime::error::Error(what + "holds no answers");
    Batch batch{seat.toString(), *first, {}};
    auto& backendNode = logic::RulesSupport::present(backend());
    for (size_t i = 0; i < list->length(); ++i) {
        const runtime::Value text = list->get(i);
        try {
            // Thrown inside the try on purpose: the handler adds the answer's index, which is the
            // first index plus the position in the list.
            if (!text.isString()) throw runtime::error::Error("it is no text");
            batch.requests.push_back(backendNode.parseRequestData(text.toString()));
        } catch (const runtime::error::Error& error) {
            throw runtime::error::Error(what + "holds answer " + std::to_string(*first + static_cast<int32_t>(i)) +
                                        " that does not read: " + error.toString());
        }
    }
    return batch;
}

void NetworkGameRootNode::onMessage(BackendMessageEvent& event) {
    const auto& message = event.message();
    if (!message || _stopReason || message->extCode() != REQUESTS_SENT) return;
    const runtime::Value data = message->data();
    const runtime::Value id = member(data, "challengeInstanceId");
    // The back-end node also reports messages of other games, and those must not stop or change
    // this one.
    if (!id.isString() || id.toString() != _challengeId) return;
    try {
        take(readMessage(data));
    } catch (const runtime::error::Error& error) {
        stopGame(error.toString());
    }
}

// Sorts a batch by its place in the log: ahead of it is held, wholly behind it is ignored, and the
// rest is checked and appended. With a count of 10, a batch of four starting at 8 loses 8 and 9
// and continues as 10 and 11. A repeated message therefore changes nothing.
bool NetworkGameRootNode::take(Batch batch) {
    auto& recorder = logic::RulesSupport::present(this->recorder());
    const int32_t count = recorder.requestCount();
    if (batch.firstIndex > count) {
        // Ahead of the log: answers this device computes itself come first.
        _held.emplace(batch.firstIndex, std::move(batch));
        return true;
    }
    Batch fresh{batch.seat, count, {}};
    for (size_t i = 0; i < batch.requests.size(); ++i) {
        if (batch.firstIndex + static_cast<int32_t>(i) >= count) fresh.requests.push_back(batch.requests[i]);
    }
    if (fresh.requests.empty()) return true;
    // The referee takes the whole run before the recorder gets any of it. Appending one by one
    // would leave the first answers of a bad batch in the live log.
    try {
        for (size_t i = 0; i < fresh.requests.size(); ++i) {
            refereeTake(fresh.seat, count + static_cast<int32_t>(i), fresh.requests[i]);
        }
    } catch (const runtime::error::Error& error) {
        // The referee took part of it: it goes with the game.
        _referee.reset();
        stopGame("online game " + _challengeId + ": answers of " + fresh.seat + " from the back-end do not fit: " +
                 error.toString());
        return false;
    }
    appendChecked(fresh);
    takeHeld();
    return true;
}

// Expects answers the referee has accepted, starting at the recorder's count. Listeners get one
// event for the batch, after its last answer is in the log.
void NetworkGameRootNode::appendChecked(const Batch& batch) {
    auto& recorder = logic::RulesSupport::present(this->recorder());
    for (size_t i = 0; i < batch.requests.size(); ++i) {
        recorder.appendRequest(batch.seat, batch.firstIndex + static_cast<int32_t>(i), batch.requests[i]);
    }
    dispatchOwn(REQUESTS_APPENDED);
}

void NetworkGameRootNode::takeHeld() {
    auto rec = recorder();
    // The count is read anew on each pass because take raises it, and a stopped game ends the
    // loop. The condition also ensures that take does not put the batch back into _held.
    while (!_stopReason && rec && !_held.empty() && _held.begin()->first <= rec->requestCount()) {
        // The batch leaves the map before take runs, since take may call this method again or,
        // through stopGame, clear the map.
        Batch batch = std::move(_held.begin()->second);
        _held.erase(_held.begin());
        if (!take(std::move(batch))) return;
    }
}

// Handles two kinds of response. A failed send either stops the game or asks for the challenge
// again; a fetched challenge brings in what was missed and then triggers the resend. A successful
// send needs no action, and its answers stay unconfirmed until a log is read.
void NetworkGameRootNode::onResponse(BackendResponseEvent& event) {
    const auto& response = event.response();
    if (!response || _stopReason) return;
    if (event.requestEventKey() == std::string(SEND_REQUESTS)) {
        if (!response->hasErrors()) return;
        if (refusedAnswers(*response)) {
            stopGame("online game " + _challengeId + ": the back-end refused answers of this device: " +
                     errorsText(*response));
            return;
        }
        // Sent again from what the back-end's log then holds.
        if (!_fetching && !_connectionLost) {
            _fetching = true;
            if (auto node = backend()) node->getChallenge(_challengeId);
        }
        return;
    }
    // Responses to other events carry a key and other requests have another kind, so what remains
    // are challenge fetches, including ones for other challenges; the id is compared below.
    if (event.requestEventKey() || response->kind() != "getChallenge") return;
    if (response->hasErrors()) {
        // Whosever it was: the next lost send may ask again.
        _fetching = false;
        return;
    }
    const runtime::Value record = response->get("challenge");
    const runtime::Value id = member(record, "challengeId");
    if (!id.isString() || id.toString() != _challengeId) return;
    _fetching = false;
    try {
        const std::vector<Batch> log = readLog(record);
        const int32_t count = logic::RulesSupport::present(recorder()).requestCount();
        std::vector<Batch> missed;
        for (const Batch& entry : log) {
            // Entries below the recorder's count are already here. With count 5 and new entries
            // A5, A6 and B7, the list becomes one batch of A from 5 with two answers and one of B
            // from 7. readLog leaves no gaps, so joining neighbours of one seat keeps the indexes
            // right.
            if (entry.firstIndex < count) continue;
            if (!missed.empty() && missed.back().seat == entry.seat) {
                missed.back().requests.push_back(entry.requests.front());
            } else {
                missed.push_back(entry);
            }
        }
        for (Batch& batch : missed) {
            if (!take(std::move(batch))) return;
        }
        // Comes after the missed answers were taken, so a game stopped by them sends nothing more.
        // The log's size serves as the count because its indexes run from 0 without gaps.
        resendUnconfirmed(static_cast<int32_t>(log.size()));
    } catch (const runtime::error::Error& error) {
        stopGame(error.toString());
    }
}

void NetworkGameRootNode::onConnected(BackendEvent&) {
    // A connected event without a preceding loss needs no catching up. After a stop the flag and
    // event are still updated, but nothing is fetched.
    if (!_connectionLost) return;
    setConnectionLost(false);
    if (_stopReason) return;
    _fetching = true;
    if (auto node = backend()) node->getChallenge(_challengeId);
}

void NetworkGameRootNode::onDisconnected(BackendEvent&) {
    setConnectionLost(true);
}

void NetworkGameRootNode::setConnectionLost(bool lost) {
    // Repeated reports of the same state end here, so listeners hear about changes alone.
    if (_connectionLost == lost) return;
    _connectionLost = lost;
    runtime::Trace::line("online game " + _challengeId + (lost ? ": connection lost" : ": connection back"));
    dispatchOwn(CONNECTION_CHANGED);
}

void NetworkGameRootNode::stopGame(const std::string& reason) {
    // The first reason is kept. It is set before the pause, notice and event, so a fault raised
    // during those returns here, and a listener of GAME_STOPPED can already read stopReason.
    if (_stopReason) return;
    _stopReason = reason;
    _held.clear();
    runtime::Trace::line("online game stopped: " + reason);
    // For good: nothing more of this game plays on this device.
    if (auto live = arbiter()) live->pauseExecution();
    showNotice("ONLINE_GAME_STOPPED_TEXT", {});
    dispatchOwn(GAME_STOPPED);
}

// Finds the action bar by node names. When the container, the bar or its interface is absent, the
// notice is left out and the stop still takes effect.
void NetworkGameRootNode::showNotice(const std::string& textID, const std::vector<runtime::Value>& params) {
    auto controllers = std::dynamic_pointer_cast<quandrel::core::ContainerNode>(getNodeByName("Controllers"));
    auto node = controllers ? controllers->getNodeByName("ActionBarController") : nullptr;
    auto* bar = dynamic_cast<display::navigation::screens::game::controllers::IActionBarController*>(node.get());
    if (!bar) return;
    bar->callWhileHidden(true, [bar, textID, params] { bar->updateBasicInfoAction(textID, params); });
}

void NetworkGameRootNode::dispatchOwn(const char* type) {
    // Comparing through std::string looks at the characters, not at pointer values. A type other
    // than the first two selects the appended event.
    std::shared_ptr<quandrel::event::Event> own = type == std::string(GAME_STOPPED)        ? _stoppedEvent
                                                  : type == std::string(CONNECTION_CHANGED) ? _connectionEvent
                                                                                            : _appendedEvent;
    // The three events are reused, but one still being dispatched must not be reset under its
    // listeners. A listener that causes the same event again therefore gets a new object.
    auto event = own->isDispatching() ? std::make_shared<quandrel::event::Event>(type) : own;
    event->reset();
    dispatchEvent(*event);
}

std::shared_ptr<quandrel::core::Node> NetworkGameRootNode::createInGameChatUpdater() {
    return Node::create<InGameChatUpdaterNode>(_challenge);
}

bool NetworkGameRootNode::reportResult() {
    auto node = backend();
    auto model = gameModel();
    if (!node || !model) return false;
    const ColorPtr seat = node->parseConnectedPlayerColor(_challenge);
    // A seat that already has an outcome in the record is not reported again. False means nothing
    // was sent; true means the request was handed to the back-end node, not that it was accepted.
    if (!seat || !node->parsePlayerOutcome(seat, _challenge).isNullish()) return false;
    auto outcome = std::make_shared<runtime::PlainObject>();
    for (const auto& player : *model->playerModels()) {
        backend::BackendNode::setPlayerOutcome(player->color(), player->victoryPoints(), *outcome);
    }
    node->finishChallenge(_challengeId, seat, outcome);
    return true;
}

std::shared_ptr<quandrel::core::Node> NetworkGameRootNode::connectionSource() const {
    // Users of the interface listen for its own event name, while the returned node dispatches the
    // back-end's. If the two strings drifted apart, those listeners would stay silent, so the
    // build fails instead.
    static_assert(std::string_view(menus::IOnlineGameResult::DISCONNECTED_EVENT) ==
                  std::string_view(backend::BackendEvent::DISCONNECTED));
    return backend();
}

}  // namespace tavimore::online
