/*
 * Turns the arbiter's request and state events into what the game screen shows: panel refreshes
 * and a begin-turn popup when the seat changes, a thinking bar and replays for seats no person
 * plays, and the popup or screen at the end of a game. A reference group drives the set-up: once
 * it is complete, the updater registers on the arbiter and builds its replay handlers, and
 * tearDown undoes both. Displays that hold the game follow one order: pause the arbiter, register
 * a one-shot listener on the controller, then start the display, whose event resumes the engine.
 */
#include "tavimore/display/navigation/screens/game/updaters/PlayerUpdaterNode.h"

#include <algorithm>
#include <utility>

#include "engine/audio/SoundManager.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/ArbiterPlayerEvent.h"
#include "quandrel/arbiter/ArbiterStateEvent.h"
#include "quandrel/arbiter/player/PlayerContainerNode.h"
#include "quandrel/arbiter/player/PlayerNode.h"
#include "quandrel/arbiter/request/RequestPlaybackProxyNode.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Listener.h"
#include "quandrel/tween/JugglerNode.h"
#include "quandrel/tween/TweenEvent.h"
#include "quandrel/tween/TweenNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/PlainObject.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "runtime/error/TypeError.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/screens/game/GameScreenNode.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarController.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupController.h"
#include "tavimore/display/navigation/screens/game/controllers/IUIController.h"
#include "tavimore/display/navigation/screens/game/controllers/event/ActionBarControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/BuildHandler.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/ColonizationHandler.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/DiplomacyHandler.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/DiscoveryHandler.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/ExploreHandler.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/InfluenceHandler.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/MoveHandler.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/ResearchHandler.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/TradeHandler.h"
#include "tavimore/display/navigation/screens/game/updaters/handlers/UpgradeDowngradeHandler.h"
#include "tavimore/display/util/TextCase.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/PlayerHelper.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"
#include "tavimore/logic/player/auto/AutoPlayerProxyNode.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/request/action/BuildRequest.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ColonizeRequest.h"
#include "tavimore/logic/request/action/DiplomacyReplyRequest.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"
#include "tavimore/logic/request/action/ExploreRequest.h"
#include "tavimore/logic/request/action/InfluenceRequest.h"
#include "tavimore/logic/request/action/MoveRequest.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/logic/request/cleanup/CleanupPopulationRequest.h"
#include "tavimore/logic/request/combat/TakeControlRequest.h"
#include "tavimore/logic/request/discovery/ChooseShipPartFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/ChooseTechnologyFromDiscoveryRequest.h"
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"
#include "tavimore/logic/request/upkeep/BankruptcyRequest.h"
#include "tavimore/logic/state/game/GameOverStateNode.h"
#include "tavimore/logic/state/game/GameStateNode.h"
#include "tavimore/logic/state/game/phase/UpkeepPhaseStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/HumanPlayerProfile.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

namespace tavimore::display::navigation::screens::game::updaters {

using quandrel::arbiter::ArbiterPlayerEvent;
using quandrel::arbiter::ArbiterStateEvent;
using quandrel::arbiter::player::PlayerNode;
using quandrel::event::Listener;
namespace req = logic::request;
namespace events = controllers::event;

// Two of the references are left out of the group in the method entry at the end. gameRules may be
// missing without keeping the updater from starting, and uiGameModel comes and goes with each
// cloned model, so listing it would tear the updater down whenever a replay clone is added or
// removed.
ORVIK_DEFINE_CLASS(
    PlayerUpdaterNode, "com.veltrane.display.navigation.screens.game.updaters::PlayerUpdaterNode",
    quandrel::core::Node,
    .creator([] { return runtime::ObjectPtr(Node::create<PlayerUpdaterNode>()); })
        .field("localeService", "ObjectReference", "LocaleService", &PlayerUpdaterNode::_localeService)
        .field("gameModel", "GlobalReference", "GameRoot://GameModel", &PlayerUpdaterNode::_gameModel)
        .field("gameRules", "GlobalReference", "GameRoot://GameRules", &PlayerUpdaterNode::_gameRules)
        .field("arbiter", "GlobalReference", "GameRoot://Arbiter", &PlayerUpdaterNode::_arbiter)
        .field("boardController", "GlobalReference", "GameRoot://Controllers/BoardController",
               &PlayerUpdaterNode::_boardController)
        .field("uiController", "GlobalReference", "GameRoot://Controllers/UIController",
               &PlayerUpdaterNode::_uiController)
        .field("popupController", "GlobalReference", "GameRoot://Controllers/PopupController",
               &PlayerUpdaterNode::_popupController)
        .field("actionBarController", "GlobalReference", "GameRoot://Controllers/ActionBarController",
               &PlayerUpdaterNode::_actionBarController)
        .field("juggler", "GlobalReference", "Juggler", &PlayerUpdaterNode::_juggler)
        .field("uiClones", "GlobalReference", "GameRoot://UIClones", &PlayerUpdaterNode::_uiClones)
        .field("uiGameModel", "GlobalReference", "GameRoot://UIClones/GameModel", &PlayerUpdaterNode::_uiGameModel)
        .field("navigator", "GlobalReference", "TavimoreScreenNavigator", &PlayerUpdaterNode::_navigator)
        .method("onNodePropertiesChanged", "OnReferenceChanged",
                "localeService, gameModel, arbiter, boardController, uiController, popupController, "
                "actionBarController, juggler, uiClones, navigator",
                &PlayerUpdaterNode::onNodePropertiesChanged))

namespace {

// Name under which the model is written to the stream and read back; both sides must use the same
// one.
constexpr const char* kCloneKey = "gm";
// The final scores, made by the navigator's factory of that name.
constexpr const char* GAME_FINISHED_SCREEN = "GameFinishedScreen";

// Never returns, so code after a check that calls it can use the checked pointers without testing
// them again.
[[noreturn]] void nullReference() {
    throw runtime::error::TypeError::nullReference();
}

// The seat behind the automatic-combat and playback proxies.
std::shared_ptr<PlayerNode> unwrap(std::shared_ptr<PlayerNode> seat) {
    // Proxies may be nested, so the search goes down one layer per pass. A playback proxy around
    // an automatic one around a human seat takes two passes and yields the human seat. A null
    // seat, or a proxy with no player inside, ends the loop and gives null.
    while (seat && (dynamic_cast<logic::player::auto_::AutoPlayerProxyNode*>(seat.get()) ||
                    dynamic_cast<quandrel::arbiter::request::RequestPlaybackProxyNode*>(seat.get()))) {
        seat = seat->getNodeByClass<PlayerNode>();
    }
    return seat;
}

}  // namespace

PlayerUpdaterNode::PlayerUpdaterNode() : Node(NAME) {}

// The arbiter's listeners are bound to this object and have to be gone before it is.
PlayerUpdaterNode::~PlayerUpdaterNode() { tearDown(); }

// Null both when the reference is empty and when the node is of another class; callers have to
// test for it.
std::shared_ptr<controllers::BoardControllerNode> PlayerUpdaterNode::boardController() const {
    return std::dynamic_pointer_cast<controllers::BoardControllerNode>(_boardController.lock());
}

std::shared_ptr<TavimoreScreenNavigatorNode> PlayerUpdaterNode::navigator() const {
    return std::dynamic_pointer_cast<TavimoreScreenNavigatorNode>(_navigator.lock());
}

// The node is cast sideways to the interface it implements. The locked pointer is released on
// return, so the raw result does not keep the controller alive: fetch it again for each use
// instead of storing it, above all in a callback that runs later. The two accessors below work the
// same way.
controllers::IUIController* PlayerUpdaterNode::ui() const {
    return dynamic_cast<controllers::IUIController*>(_uiController.lock().get());
}

controllers::IPopupController* PlayerUpdaterNode::popups() const {
    return dynamic_cast<controllers::IPopupController*>(_popupController.lock().get());
}

controllers::IActionBarController* PlayerUpdaterNode::actionBar() const {
    return dynamic_cast<controllers::IActionBarController*>(_actionBarController.lock().get());
}

// Runs for a complete group as well as for a broken one. Starting from a torn-down state in both
// cases means that a changed reference never leaves a second set of listeners on the arbiter or
// handlers that belong to the previous set-up.
void PlayerUpdaterNode::onNodePropertiesChanged(bool allSet) {
    tearDown();
    if (!allSet) return;
    if (auto* scene = sceneNode()) {
        _audioManager = scene->getObjectByName("AudioManager").as<engine::audio::SoundManager>();
    }
    // Not tested for null: the arbiter belongs to the group, and allSet has just confirmed the
    // group.
    auto arbiter = _arbiter.lock();
    arbiter->addEventListener(ArbiterPlayerEvent::WILL_PROCESS_REQUEST,
                              Listener::of(this, &PlayerUpdaterNode::onWillProcessRequest));
    arbiter->addEventListener(ArbiterPlayerEvent::DID_PROCESS_REQUEST,
                              Listener::of(this, &PlayerUpdaterNode::onDidProcessRequest));
    arbiter->addEventListener(ArbiterStateEvent::WILL_SWITCH_STATE,
                              Listener::of(this, &PlayerUpdaterNode::onWillSwitchState));
    // Remembered separately, because tearDown has to reach the arbiter that holds the listeners
    // even when the reference is already empty or names another one.
    _listenedArbiter = arbiter;
    // A new flag for each set-up. Delayed calls hold it weakly, so those started under an earlier
    // set-up stay silent even after the updater is ready again.
    _readyFlag = std::make_shared<bool>(true);
    _tradeHandler = std::make_unique<handlers::TradeHandler>(*this);
    _diplomacyHandler = std::make_unique<handlers::DiplomacyHandler>(*this);
    _influenceHandler = std::make_unique<handlers::InfluenceHandler>(*this);
    _colonizationHandler = std::make_unique<handlers::ColonizationHandler>(*this);
    _buildHandler = std::make_unique<handlers::BuildHandler>(*this);
    _researchHandler = std::make_unique<handlers::ResearchHandler>(*this);
    _moveHandler = std::make_unique<handlers::MoveHandler>(*this);
    _exploreHandler = std::make_unique<handlers::ExploreHandler>(*this);
    _upgradeDowngradeHandler = std::make_unique<handlers::UpgradeDowngradeHandler>(*this);
    _discoveryHandler = std::make_unique<handlers::DiscoveryHandler>(*this);
    // Set last, when the listeners and all ten handlers are in place.
    _ready = true;
}

// Brings the updater back to the state before set-up. Each step tests for what it takes down, so
// it may run twice, or before any set-up, as it does on the first group change and in the
// destructor after a broken group.
void PlayerUpdaterNode::tearDown() {
    _ready = false;
    // Written before the pointer is dropped: a delayed call that has already locked the flag still
    // sees false.
    if (_readyFlag) *_readyFlag = false;
    _readyFlag.reset();
    // Pending one-shots go before the handlers, so no controller event can start an action of this
    // updater while the handlers are being taken apart.
    _oneShots.clear();
    // Each handler is disposed while it still exists and destroyed afterwards. The trade and
    // diplomacy handlers are both disposed before either is destroyed.
    if (_tradeHandler) _tradeHandler->dispose();
    if (_diplomacyHandler) _diplomacyHandler->dispose();
    _tradeHandler.reset();
    _diplomacyHandler.reset();
    if (_influenceHandler) _influenceHandler->dispose();
    _influenceHandler.reset();
    if (_colonizationHandler) _colonizationHandler->dispose();
    _colonizationHandler.reset();
    if (_buildHandler) _buildHandler->dispose();
    _buildHandler.reset();
    if (_researchHandler) _researchHandler->dispose();
    _researchHandler.reset();
    if (_moveHandler) _moveHandler->dispose();
    _moveHandler.reset();
    if (_exploreHandler) _exploreHandler->dispose();
    _exploreHandler.reset();
    if (_upgradeDowngradeHandler) _upgradeDowngradeHandler->dispose();
    _upgradeDowngradeHandler.reset();
    if (_discoveryHandler) _discoveryHandler->dispose();
    _discoveryHandler.reset();
    if (auto arbiter = _listenedArbiter.lock()) {
        // The identity has to name the same object and method as the registration; a listener
        // added in the set-up needs its counterpart here.
        arbiter->removeEventListener(ArbiterPlayerEvent::WILL_PROCESS_REQUEST,
                                     Listener::identity(this, &PlayerUpdaterNode::onWillProcessRequest));
        arbiter->removeEventListener(ArbiterPlayerEvent::DID_PROCESS_REQUEST,
                                     Listener::identity(this, &PlayerUpdaterNode::onDidProcessRequest));
        arbiter->removeEventListener(ArbiterStateEvent::WILL_SWITCH_STATE,
                                     Listener::identity(this, &PlayerUpdaterNode::onWillSwitchState));
    }
    _listenedArbiter.reset();
}

// Ends a hold. With the arbiter gone or already running it does nothing, so a display that reports
// its end late changes nothing.
void PlayerUpdaterNode::resume() {
    if (auto arbiter = _arbiter.lock(); arbiter && arbiter->isPaused()) arbiter->resumeExecution();
}

// Null means that no person plays the seat, which also covers a null seat. The request handlers
// use exactly this to decide between waiting for a person and showing a replay.
std::shared_ptr<logic::player::human::HumanPlayerNode> PlayerUpdaterNode::toHumanPlayer(
    const std::shared_ptr<PlayerNode>& seat) {
    return std::dynamic_pointer_cast<logic::player::human::HumanPlayerNode>(unwrap(seat));
}

// Accepts human and other seats of this game alike; used where only the seat's player model
// matters.
std::shared_ptr<logic::player::TavimorePlayerNode> PlayerUpdaterNode::toTavimorePlayer(
    const std::shared_ptr<PlayerNode>& seat) {
    return std::dynamic_pointer_cast<logic::player::TavimorePlayerNode>(unwrap(seat));
}

// --- Helpers for the replays -------------------------------------------------

void PlayerUpdaterNode::cloneGameModel() {
    // Copies the live model by writing it to a JSON string and reading that back, so the copy
    // shares no objects with the original and can be changed step by step for display. Throws when
    // the container or the live model is missing, or when the text does not yield a game model.
    auto container = _uiClones.lock();
    auto live = _gameModel.lock();
    if (!container || !live) nullReference();
    // The earlier copy goes first: the clone is found by its path below the container, and two
    // nodes of the same name there would leave it open which one is meant.
    removeClonedGameModel();
    orvik::object::ObjectOutputStream output;
    output.writeObject(runtime::Value(live), kCloneKey);
    auto input = orvik::object::ObjectInputStream::readFromJSONString(output.saveToJSONString());
    auto copy = input->readObject(kCloneKey).cast<model::GameModelNode>();
    if (!copy) nullReference();
    // Being added to the container is what makes the copy reachable through the uiGameModel
    // reference.
    container->addNode(copy);
}

// Common start of a replay: holds the engine, makes a fresh clone and returns the current player
// of that clone, not of the live model. Whoever calls it has to see to it that the engine is
// resumed once the replay is over.
std::shared_ptr<model::player::PlayerModel> PlayerUpdaterNode::beginReplay() {
    auto arbiter = _arbiter.lock();
    if (!arbiter) nullReference();
    // Paused before copying, so that the engine does not move on while the replay shows the state
    // the copy was taken from.
    arbiter->pauseExecution();
    cloneGameModel();
    auto clone = uiGameModel();
    if (!clone) nullReference();
    auto player = clone->playerModelForColor(clone->currentPlayerColor());
    if (!player) throw runtime::error::Error("no current player");
    return player;
}

// Does nothing without a clone, so it can be called before the first replay and again after the
// last.
void PlayerUpdaterNode::removeClonedGameModel() {
    if (auto clone = _uiGameModel.lock()) clone->removeFromParent();
}

// Puts a text on the action bar and holds the engine until the bar reports that it ran the update
// while hidden. The text is changed in that hidden moment, so the old message is not seen turning
// into the new one.
void PlayerUpdaterNode::showActionBar(const std::string& textID, const std::vector<runtime::Value>& textParams,
                                      const ColorPtr& playerColor, const ColorPtr& otherPlayerColor) {
    auto arbiter = _arbiter.lock();
    if (!arbiter) nullReference();
    arbiter->pauseExecution();
    auto barNode = _actionBarController.lock();
    // Registered before the bar is asked to do anything, since a bar that is already hidden might
    // dispatch the event during the call itself.
    _oneShots.listenOnce(barNode, events::ActionBarControllerEvent::CALL_WHILE_HIDDEN, [this] {
        if (!actionBar()) {
            runtime::Trace::line(ACTION_BAR_GONE);
            return;
        }
        resume();
    });
    // Whatever the bar said before is about to be replaced. showIsThinking sets the flag again
    // after its own call, so the order there matters.
    _isThinkingVisible = false;
    auto* bar = actionBar();
    if (!bar) {
        // No bar to wait for: the hold ends at once rather than never.
        runtime::Trace::line(ACTION_BAR_GONE);
        resume();
        return;
    }
    // The callable may run after this method has returned. It therefore owns copies of the texts
    // and colors, and holds the bar weakly so that waiting does not keep the node alive.
    std::weak_ptr<quandrel::core::Node> weakBar = barNode;
    bar->callWhileHidden(true, [weakBar, textID, textParams, playerColor, otherPlayerColor] {
        auto* target = dynamic_cast<controllers::IActionBarController*>(weakBar.lock().get());
        if (!target) {
            runtime::Trace::line(ACTION_BAR_GONE);
            return;
        }
        target->updateBasicInfoAction(textID, textParams, playerColor, otherPlayerColor);
    });
}

// Holds the engine until the bar has gone. Without a bar there is no closing event to wait for, so
// the engine is resumed at once.
void PlayerUpdaterNode::hideActionBar() {
    auto arbiter = _arbiter.lock();
    if (!arbiter) nullReference();
    arbiter->pauseExecution();
    _oneShots.listenOnce(_actionBarController.lock(), events::ActionBarControllerEvent::HIDE, [this] { resume(); });
    // Lets the next request of an automatic seat bring the thinking message back.
    _isThinkingVisible = false;
    if (auto* bar = actionBar()) {
        bar->hideActionBar(true);
    } else {
        resume();
    }
}

// Runs the call after delayTime by means of a tween on an empty object, which serves purely as a
// timer. Needs a finished set-up: without the ready flag or the juggler it throws. The call is
// dropped silently if the updater is torn down in the meantime.
void PlayerUpdaterNode::delayCall(double delayTime, std::function<void()> call) {
    auto juggler = _juggler.lock();
    if (!juggler || !_readyFlag) nullReference();
    auto timer = Node::create<quandrel::tween::TweenNode>(std::make_shared<runtime::PlainObject>(), delayTime);
    std::weak_ptr<bool> ready = _readyFlag;
    // Weak, because the listener is stored in the timer itself: a strong pointer would make the
    // timer own itself and never be freed.
    std::weak_ptr<quandrel::tween::TweenNode> weakTimer = timer;
    timer->addEventListener(quandrel::tween::TweenEvent::FINISHED,
                            Listener::keyed(timer.get(), [ready, weakTimer, call = std::move(call)] {
                                auto keep = call;
                                if (auto t = weakTimer.lock()) {
                                    t->removeEventListener(quandrel::tween::TweenEvent::FINISHED,
                                                           Listener::keyed(t.get(), [] {}));
                                }
                                auto flag = ready.lock();
                                if (flag && *flag) keep();
                            }));
    // The timer starts to matter only here: the juggler takes it on, and the local pointer ends
    // with this method. The listener must therefore be attached beforehand.
    juggler->addNode(timer);
}

// Raises the first character of every blank-separated word and leaves the rest as it is, so
// capitals inside a word survive. Blanks are kept one for one: "red  fox" splits into "red", an
// empty piece and "fox" and becomes "Red  Fox". Empty text stays empty.
std::string PlayerUpdaterNode::stringNameToTitleCase(const std::string& txt) {
    std::string result;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = txt.find(' ', start);
        const std::string piece = txt.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
        if (!piece.empty()) {
            // The first character, one UTF-8 sequence long.
            std::size_t length = 1;
            const auto lead = static_cast<unsigned char>(piece[0]);
            // The lead byte tells the length of the sequence. A word starting with the bytes C3 A9
            // has lead C3, so two bytes are raised together; cutting after one would split the
            // character.
            if (lead >= 0xF0) length = 4;
            else if (lead >= 0xE0) length = 3;
            else if (lead >= 0xC0) length = 2;
            // Text that breaks off inside a character must not be read past its end: a lead of E2
            // asks for three bytes, but a piece of two gives two.
            length = std::min(length, piece.size());
            result += util::TextCase::upperCase(piece.substr(0, length)) + piece.substr(length);
        }
        // The last word has no blank after it, so the loop ends before another one is added.
        if (blank == std::string::npos) break;
        result += ' ';
        start = blank + 1;
    }
    return result;
}

// Name as shown in messages. An AI player goes by its species, translated if the locale service is
// there and by the plain species name otherwise; other players go by their profile name in title
// case. Without a species or a profile the result is empty, not an error.
std::string PlayerUpdaterNode::getProcessedPlayerName(const model::player::PlayerModel& playerModel) const {
    if (std::dynamic_pointer_cast<model::player::AIPlayerProfile>(playerModel.profile())) {
        auto locale = _localeService.lock();
        const auto& species = playerModel.species();
        if (!locale || !species) return species ? species->name() : std::string();
        return locale->getString("species_ui", species->name());
    }
    return playerModel.profile() ? stringNameToTitleCase(playerModel.profile()->name()) : std::string();
}

// Replaces the models in the list itself, so the caller's list changes. Entries that are not hex
// models stay as they are, which makes a second pass over the same list harmless.
void PlayerUpdaterNode::convertHexModelsToHexIdxes(orvik::collection::ArrayList& models) {
    for (int32_t i = 0; i < models.size(); ++i) {
        if (auto hex = models.get(i).as<model::board::HexModel>()) models.set(i, runtime::Value(hex->idx()));
    }
}

// --- The engine's events -------------------------------------------------------

void PlayerUpdaterNode::initialRefresh() {
    // Brings the display in line with a game that is already running when no request event has
    // announced the current player yet. Throws without a model or an arbiter.
    auto live = _gameModel.lock();
    auto arbiter = _arbiter.lock();
    if (!live || !arbiter) nullReference();
    if (auto* controller = ui()) controller->setUndoEnabled(false);
    auto players = arbiter->players();
    // After a game that ended with fewer than two players nobody is current:
    // nobody is thinking.
    if (!players || !live->currentPlayerColor()) return;
    // A seat that is not found is left alone; only a seat that exists and is not human counts as
    // thinking.
    auto seat = logic::PlayerHelper::playerForPlayerColor(live->currentPlayerColor(), *players, *live);
    if (seat && !toHumanPlayer(seat)) showIsThinking();
}

// Repeated calls return at the flag, so a seat that answers several requests in a row does not
// pause the engine and redraw the bar for each of them.
void PlayerUpdaterNode::showIsThinking() {
    if (_isThinkingVisible) return;
    auto live = _gameModel.lock();
    if (!live) return;
    auto player = live->playerModelForColor(live->currentPlayerColor());
    if (!player) return;
    showActionBar(IS_THINKING_TEXT, {runtime::Value(getProcessedPlayerName(*player))}, player->color());
    // Has to follow showActionBar, which clears the flag; set earlier, it would be lost and the
    // message would be shown again on the next request.
    _isThinkingVisible = true;
}

// Decides whether a begin-turn popup is worth interrupting a person for. The action phase always
// is; combat only for taking control or cleaning up population; upkeep only if a step is still
// open that the seat can really take; other phases never.
bool PlayerUpdaterNode::hasSomethingToDo(const logic::player::human::HumanPlayerNode& seat,
                                         const RequestPtr& request) const {
    auto live = _gameModel.lock();
    if (!live) return false;
    const auto& phase = live->gamePhase();
    if (phase == model::GamePhaseType::Action()) return true;
    if (phase == model::GamePhaseType::Combat()) {
        return dynamic_cast<const req::combat::TakeControlRequest*>(request.get()) ||
               dynamic_cast<const req::cleanup::CleanupPopulationRequest*>(request.get());
    }
    if (phase != model::GamePhaseType::Upkeep()) return false;
    if (!seat.upkeepColonizationProcessed() && seat.canColonize()) return true;
    if (!seat.upkeepDiplomacyProcessed() && seat.canFormDiplomaticRelations()) return true;
    // From here on only trading is left, so a trade step already dealt with settles the answer.
    if (seat.upkeepTradeProcessed()) return false;
    // Either resource being tradable for money is enough to go on; only when both are ruled out is
    // there nothing to offer.
    if (!seat.canTradeFromTo(model::ResourceType::Science(), model::ResourceType::Money()) &&
        !seat.canTradeFromTo(model::ResourceType::Materials(), model::ResourceType::Money())) {
        return false;
    }
    const auto& player = seat.playerModel();
    if (!player || !player->influenceTrack() || !player->populationTrack()) return false;
    // The three amounts are simply added, in 64 bits so that the sum cannot overflow. With -10, 4
    // and 5 the balance is -1 and the player has to act; with -10, 4 and 6 it is 0 and the turn
    // goes on without a popup.
    const int64_t balance = int64_t{player->influenceTrack()->influenceCost()} +
                            player->populationTrack()->moneyIncome() +
                            player->resourcesForType(*model::ResourceType::Money());
    return balance < 0;
}

// Called when a request goes to another seat than the one before. Redraws the panels from the new
// seat's point of view and, for a person with something to do, holds the engine behind the
// begin-turn popup until it is closed.
void PlayerUpdaterNode::handOver(const std::shared_ptr<PlayerNode>& seat, const RequestPtr& request) {
    // Noted first, so that later requests to the same seat skip the hand-over even if one of the
    // exits below is taken.
    _lastPlayer = seat;
    auto player = toTavimorePlayer(seat);
    auto human = toHumanPlayer(seat);
    auto* controller = ui();
    if (controller && player && player->playerModel()) {
        const auto& color = player->playerModel()->color();
        auto active = controller->activeGameModel();
        // Read from the model the UI is showing; without one the round order is drawn as outside
        // the action phase.
        const bool actionPhase = active && active->gamePhase() == model::GamePhaseType::Action();
        controller->updateResourcesAndInfluence(color, true, true);
        controller->updateAvailableActions(color);
        controller->updateRoundOrder(color, actionPhase);
        controller->updateResearchPanel(color);
        controller->updateTechnologyPanel(color);
        // The last argument is true only when a person takes over in a single-player game.
        controller->updateDiplomacyPanel(color, true, controller->singlePlayerGame() && human != nullptr);
        controller->updateShipPanel(color);
    }
    // Automatic seats end here with their panels redrawn: a popup would hold the engine until
    // somebody closes it.
    if (!human || !hasSomethingToDo(*human, request)) return;
    auto* popupController = popups();
    if (!popupController) return;
    _arbiter.lock()->pauseExecution();
    // Listening starts before the popup is shown, so that its closing cannot be missed and leave
    // the engine paused.
    _oneShots.listenOnce(_popupController.lock(), events::PopupControllerEvent::HIDE, [this] { resume(); });
    popupController->showBeginTurnPopup(true);
}

// Runs before a seat answers. The hand-over comes first, so the panels already belong to the new
// seat when the thinking message appears.
void PlayerUpdaterNode::onWillProcessRequest(ArbiterPlayerEvent& event) {
    if (!_enabled) return;
    const auto seat = event.player();
    // Compares the seats as the arbiter passes them, proxies included; unwrapping happens later,
    // inside the hand-over.
    if (seat != _lastPlayer.lock()) handOver(seat, event.request());
    if (auto* controller = ui()) controller->setUndoEnabled(false);
    if (toHumanPlayer(seat)) return;
    showIsThinking();
}

// Runs after a seat has answered. People have seen their own move, so only answers of other seats
// are shown: a choice of action at most as a text on the bar, the other known requests as a
// replay.
void PlayerUpdaterNode::onDidProcessRequest(ArbiterPlayerEvent& event) {
    if (!_enabled) return;
    if (auto* controller = ui()) controller->setUndoEnabled(false);
    if (toHumanPlayer(event.player())) return;
    const auto& answer = event.request();
    const auto* raw = answer.get();
    auto live = _gameModel.lock();
    auto player = live ? live->playerModelForColor(live->currentPlayerColor()) : nullptr;
    // Only a pass is announced here. With the actions upgrade, build and pass, the pass index is
    // 2: choice 2 shows a message, choice 1 shows none, since that action follows in a request of
    // its own.
    if (const auto* choice = dynamic_cast<const req::action::ChooseActionRequest*>(raw)) {
        if (!player || !player->availableActions()) return;
        const auto& actions = *player->availableActions();
        int32_t passIndex = -1;
        bool upgradeOpen = false;
        for (int32_t i = 0; i < actions.size(); ++i) {
            const auto* ability = actions.at(i).get();
            // The first pass ability counts; the test on passIndex keeps a later one from
            // replacing it.
            if (passIndex < 0 && dynamic_cast<const model::speciesability::coreability::PassSpeciesAbility*>(ability))
                passIndex = i;
            if (dynamic_cast<const model::speciesability::UpgradeSpeciesAbility*>(ability)) upgradeOpen = true;
        }
        // Without a pass ability passIndex is still -1, which a choice could equal by accident, so
        // that case is ruled out separately.
        if (passIndex < 0 || choice->choseActionIndex() != passIndex) return;
        // An upgrade ability anywhere in the list, before or after the pass, selects the text for
        // having passed; without one the turn is reported as finished.
        showActionBar(upgradeOpen ? HAS_PASSED_TEXT : HAS_FINISHED_TURN_TEXT,
                      {runtime::Value(getProcessedPlayerName(*player))}, player->color());
        return;
    }
    // The first matching type wins, so a request class derived from another one in this chain has
    // to be tested before its base. The request is handed over together with its Replay value, and
    // the two must agree. Types not listed, and a null answer, show nothing.
    if (dynamic_cast<const req::discovery::DiscoveryRequest*>(raw)) return replayAnswer(Replay::DiscoveryPopup, answer);
    if (dynamic_cast<const req::discovery::ChooseShipPartFromDiscoveryRequest*>(raw))
        return replayAnswer(Replay::DiscoveryUpgrade, answer);
    if (dynamic_cast<const req::discovery::ChooseTechnologyFromDiscoveryRequest*>(raw))
        return replayAnswer(Replay::DiscoveryResearch, answer);
    if (dynamic_cast<const req::action::ExploreRequest*>(raw)) return replayAnswer(Replay::Explore, answer);
    if (dynamic_cast<const req::action::MoveRequest*>(raw)) return replayAnswer(Replay::Move, answer);
    if (dynamic_cast<const req::action::BuildRequest*>(raw)) return replayAnswer(Replay::Build, answer);
    if (dynamic_cast<const req::action::InfluenceRequest*>(raw)) return replayAnswer(Replay::Influence, answer);
    if (dynamic_cast<const req::combat::TakeControlRequest*>(raw)) return replayAnswer(Replay::TakeControl, answer);
    if (dynamic_cast<const req::upkeep::BankruptcyRequest*>(raw)) return replayAnswer(Replay::Bankruptcy, answer);
    if (dynamic_cast<const req::action::ResearchRequest*>(raw)) return replayAnswer(Replay::Research, answer);
    if (dynamic_cast<const req::action::UpgradeRequest*>(raw)) return replayAnswer(Replay::Upgrade, answer);
    if (dynamic_cast<const req::action::TradeRequest*>(raw)) return replayAnswer(Replay::Trade, answer);
    if (dynamic_cast<const req::action::ColonizeRequest*>(raw)) return replayAnswer(Replay::Colonization, answer);
    if (dynamic_cast<const req::action::DiplomacyReplyRequest*>(raw))
        return replayAnswer(Replay::DiplomacyReply, answer);
    if (dynamic_cast<const req::action::DiplomacyRequest*>(raw)) return replayAnswer(Replay::DiplomacyProposal, answer);
}

// Passes the answer to the handler in charge. The static casts rest on the type test made in
// onDidProcessRequest: calling this with a Replay value that does not fit the request is undefined
// behavior. A new Replay value needs a case here and a test there.
void PlayerUpdaterNode::replayAnswer(Replay replay, const RequestPtr& answer) {
    // The rules are the one reference the updater may lack; the replays that
    // apply steps on the clone show nothing without them.
    const bool rules = gameRules() != nullptr;
    // Trade, diplomacy and the three influence replays run without the rules; all other cases ask
    // for them as well as for their handler.
    switch (replay) {
        case Replay::Trade:
            if (_tradeHandler) _tradeHandler->animate(static_cast<const req::action::TradeRequest&>(*answer));
            return;
        case Replay::DiplomacyProposal:
            if (_diplomacyHandler)
                _diplomacyHandler->animateProposal(static_cast<const req::action::DiplomacyRequest&>(*answer));
            return;
        case Replay::DiplomacyReply:
            if (_diplomacyHandler)
                _diplomacyHandler->animateReply(static_cast<const req::action::DiplomacyReplyRequest&>(*answer));
            return;
        case Replay::Influence:
            if (_influenceHandler)
                _influenceHandler->animateInfluence(static_cast<const req::action::InfluenceRequest&>(*answer));
            return;
        case Replay::TakeControl:
            if (_influenceHandler)
                _influenceHandler->animateTakeControl(static_cast<const req::combat::TakeControlRequest&>(*answer));
            return;
        case Replay::Bankruptcy:
            if (_influenceHandler)
                _influenceHandler->animateBankruptcy(static_cast<const req::upkeep::BankruptcyRequest&>(*answer));
            return;
        case Replay::Build:
            if (_buildHandler && rules) _buildHandler->animate(static_cast<const req::action::BuildRequest&>(*answer));
            return;
        case Replay::Research:
            if (_researchHandler && rules)
                _researchHandler->animate(static_cast<const req::action::ResearchRequest&>(*answer));
            return;
        case Replay::Colonization:
            if (_colonizationHandler && rules)
                _colonizationHandler->animate(static_cast<const req::action::ColonizeRequest&>(*answer));
            return;
        case Replay::Move:
            if (_moveHandler && rules) _moveHandler->animate(static_cast<const req::action::MoveRequest&>(*answer));
            return;
        case Replay::Explore:
            // Unlike the other handlers, this one receives shared ownership of the request rather
            // than a reference.
            if (_exploreHandler && rules)
                _exploreHandler->animate(std::static_pointer_cast<req::action::ExploreRequest>(answer));
            return;
        case Replay::Upgrade:
            if (_upgradeDowngradeHandler && rules)
                _upgradeDowngradeHandler->animateUpgrade(static_cast<const req::action::UpgradeRequest&>(*answer));
            return;
        case Replay::DiscoveryPopup:
            if (_discoveryHandler && rules)
                _discoveryHandler->animatePopup(static_cast<const req::discovery::DiscoveryRequest&>(*answer));
            return;
        case Replay::DiscoveryUpgrade:
            if (_discoveryHandler && rules)
                _discoveryHandler->animateUpgrade(
                    static_cast<const req::discovery::ChooseShipPartFromDiscoveryRequest&>(*answer));
            return;
        case Replay::DiscoveryResearch:
            if (_discoveryHandler && rules)
                _discoveryHandler->animateResearch(
                    static_cast<const req::discovery::ChooseTechnologyFromDiscoveryRequest&>(*answer));
            return;
    }
}

// Watches for two transitions and ignores all others: the game state ending with no successor,
// which leads to the final scores, and upkeep going straight to game over, which is presented as
// total bankruptcy.
void PlayerUpdaterNode::onWillSwitchState(ArbiterStateEvent& event) {
    const auto& current = event.currentState();
    const auto& next = event.newState();
    // The missing successor is essential: a change from the game state to some other state is not
    // the end.
    if (dynamic_cast<const logic::state::game::GameStateNode*>(current.get()) && !next) {
        showGameFinished();
    } else if (dynamic_cast<const logic::state::game::phase::UpkeepPhaseStateNode*>(current.get()) &&
               dynamic_cast<const logic::state::game::GameOverStateNode*>(next.get())) {
        // Both are fetched before anything is paused; without a popup controller nothing could end
        // the hold, so the switch simply goes on.
        auto* popupController = popups();
        auto arbiter = _arbiter.lock();
        if (!popupController || !arbiter) return;
        auto live = _gameModel.lock();
        auto player = live ? live->playerModelForColor(live->currentPlayerColor()) : nullptr;
        // Tells the popup whether the player concerned is a person. It is judged by the profile of
        // the model's current player, not by the seat, and an unknown player counts as not human.
        const bool toPlayer =
            player && std::dynamic_pointer_cast<model::player::HumanPlayerProfile>(player->profile()) != nullptr;
        arbiter->pauseExecution();
        _oneShots.listenOnce(_popupController.lock(), events::PopupControllerEvent::HIDE, [this] { resume(); });
        popupController->showTotalBankruptcyPopup(true, toPlayer);
    }
}

// Marks the game screen as finished and puts the final scores on top of it. Without a navigator
// nothing happens; without either factory the mark is still set, but no screen is pushed.
void PlayerUpdaterNode::showGameFinished() {
    auto navigator = this->navigator();
    if (!navigator) return;
    // Null when another kind of screen is in front; the navigator's own factory can still provide
    // the scores then.
    auto* screen = dynamic_cast<GameScreenNode*>(navigator->currentScreen().get());
    if (screen) screen->setGameFinished(true);
    quandrel::display::ScreenNodePtr finished;
    // The factory registered with the navigator takes precedence; the one carried by the game
    // screen is used only if none is registered.
    if (navigator->hasScreenFactory(GAME_FINISHED_SCREEN)) {
        finished = navigator->createScreen(GAME_FINISHED_SCREEN);
    } else if (screen && screen->gameFinishedScreenFactory) {
        finished = screen->gameFinishedScreenFactory();
    }
    // A factory may return nothing, in which case the current screen stays.
    if (finished) navigator->pushScreen(finished, true);
}

}  // namespace tavimore::display::navigation::screens::game::updaters
