/*
 * Runs the set-up of one online game from the challenge record in `_challenge`, which is null
 * until a new game has been created. Button and popup events start requests on the back-end node,
 * and the answers come back through two separate listeners. onFlowResponse steps a species pick
 * through its requests and is hung only while a pick runs; onResponse takes refreshed records
 * while the screen is active and redraws the cards. Messages from the back-end either cause such a
 * refresh or start the game. The settings chosen before creation are held here until the create
 * flow sends them.
 */
#include "tavimore/online/screens/SetupOnlineGameScreenNode.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "orvik/collection/HashSet.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/display/ScreenEvent.h"
#include "quandrel/display/ScreenTransitionEvent.h"
#include "quandrel/event/Listener.h"
#include "runtime/Array.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Trace.h"
#include "runtime/error/ArgumentError.h"
#include "tavimore/backend/BackendEvent.h"
#include "tavimore/backend/BackendMessageEvent.h"
#include "tavimore/backend/BackendResponse.h"
#include "tavimore/backend/BackendResponseEvent.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/events/NavigatorSpeciesSelectedPopupEvent.h"
#include "tavimore/menus/GameOptionScreenNode.h"
#include "tavimore/menus/GameRootFactory.h"
#include "tavimore/menus/MenuSupport.h"
#include "tavimore/menus/PlayMenuScreenNode.h"
#include "tavimore/menus/ScreenNames.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/Species.h"
#include "tavimore/online/NetworkGameRootNode.h"
#include "tavimore/online/SetupOnlineGameScreenSprite.h"
#include "tavimore/online/screens/OnlineSpeciesChoice.h"

namespace tavimore::online::screens {

// The handler is tied to the reference field by the name "backend", so the string in .field and
// the one in .method have to change together.
ORVIK_DEFINE_CLASS(SetupOnlineGameScreenNode,
                   "com.veltrane.display.navigation.screens.menu::SetupOnlineGameScreenNode",
                   display::navigation::screens::menu::BaseMenuScreenNode,
                   .field("backend", "GlobalReference", "Backend", &SetupOnlineGameScreenNode::_backend)
                       .method("onBackendChanged", "OnReferenceChanged", "backend",
                               &SetupOnlineGameScreenNode::onBackendChanged))

using backend::BackendEvent;
using backend::BackendMessageEvent;
using backend::BackendResponseEvent;
using display::navigation::events::NavigatorSpeciesSelectedPopupEvent;
using model::Species;
using quandrel::event::Listener;

namespace {

// The first two are compared with a response's request event key, the next two with a response's
// kind, and the last with a message's kind.
constexpr const char* SET_CHALLENGE_FLAGS = "setChallengeFlags";
constexpr const char* SETUP_PLAYER = "setupPlayer";
constexpr const char* CREATE_CHALLENGE = "createChallenge";
constexpr const char* GET_CHALLENGE = "getChallenge";
constexpr const char* CHALLENGE_STARTED = "challengeStarted";

// Anything that is not a plain object gives an empty Value, so callers can go straight to a type
// test such as isString() without checking the object first.
runtime::Value member(const runtime::Value& object, const char* key) {
    auto plain = object.as<runtime::PlainObject>();
    return plain ? plain->get(key) : runtime::Value();
}

// An empty id counts as none. Callers compare the optional directly, so a record without an id is
// unequal to every real id.
std::optional<std::string> idOf(const runtime::Value& record) {
    const runtime::Value id = member(record, "challengeId");
    if (!id.isString() || id.string().empty()) return std::nullopt;
    return id.string();
}

std::string text(const runtime::PlainObject& row, const char* key) {
    const runtime::Value value = row.get(key);
    return value.isString() ? value.string() : std::string();
}

}  // namespace

// A nullish challenge is stored as null, because the rest of the class tests for a new game with
// isNull() alone. A negative opponent count becomes 0, so -2 still asks for one seat when the game
// is created. Of the selected friends only the ids are kept.
SetupOnlineGameScreenNode::SetupOnlineGameScreenNode(runtime::Value challenge, int32_t opponentCount, bool publicGame,
                                                     double maxScale, double maxGameUIScale,
                                                     std::shared_ptr<engine::audio::SoundManager> audioManager,
                                                     const std::vector<backend::BackendNode::Friend>& selectedFriends)
    : BaseMenuScreenNode(maxScale, maxGameUIScale, std::move(audioManager), NODE_NAME),
      _challenge(challenge.isNullish() ? runtime::Value(nullptr) : std::move(challenge)),
      _opponentCount(std::max(opponentCount, 0)),
      _publicGame(publicGame),
      _gameOptions(orvik::collection::HashSet::create()) {
    for (const auto& friendOf : selectedFriends) _selectedFriendIds.push_back(friendOf.id);
}

// The flow's listener needs its own removal here: onDeactivated takes off just the ones hung by
// listen() and leaves a running pick alone.
SetupOnlineGameScreenNode::~SetupOnlineGameScreenNode() {
    listen(false);
    endFlow();
}

// The keys and value types written here are the ones the factory in registerScreenFactory reads
// back, so a change to one side needs the same change on the other.
runtime::Value SetupOnlineGameScreenNode::screenArgument(const runtime::Value& challenge, int32_t opponentCount,
                                                         bool publicGame,
                                                         const std::vector<backend::BackendNode::Friend>& selectedFriends) {
    auto ids = std::make_shared<runtime::Array>();
    for (const auto& friendOf : selectedFriends) ids->push(runtime::Value(friendOf.id));
    auto argument = std::make_shared<runtime::PlainObject>();
    argument->set("challenge", challenge.isNullish() ? runtime::Value(nullptr) : challenge);
    argument->set("opponentCount", runtime::Value(static_cast<double>(opponentCount)));
    argument->set("publicGame", runtime::Value(publicGame));
    argument->set("selectedFriendIds", runtime::Value(ids));
    return runtime::Value(argument);
}

void SetupOnlineGameScreenNode::registerScreenFactory(display::navigation::TavimoreScreenNavigatorNode& navigator,
                                                      double maxScale, double maxGameUIScale,
                                                      std::weak_ptr<engine::audio::SoundManager> audioManager) {
    // The factory holds the sound manager weakly and so does not prolong its life; if it is gone
    // by the time a screen is made, lock() passes null on.
    navigator.setScreenFactory(
        menus::ScreenNames::SETUP_ONLINE_GAME_SCREEN,
        [maxScale, maxGameUIScale, audioManager](const runtime::Value& argument) -> quandrel::display::ScreenNodePtr {
            auto plain = argument.as<runtime::PlainObject>();
            const runtime::Value count = plain ? plain->get("opponentCount") : runtime::Value();
            const runtime::Value publicGame = plain ? plain->get("publicGame") : runtime::Value();
            auto ids = plain ? plain->get("selectedFriendIds").as<runtime::Array>() : nullptr;
            // An argument that is no plain object leaves `count` empty and fails here as well,
            // which is why `plain` can be used without a further check below.
            if (!count.isNumber() || !publicGame.isBoolean() || !ids) {
                throw runtime::error::ArgumentError("not a set-up argument");
            }
            std::vector<backend::BackendNode::Friend> friends;
            for (const runtime::Value& id : ids->items()) {
                if (!id.isString()) throw runtime::error::ArgumentError("not a set-up argument");
                // The name is left blank because the constructor reads only the id.
                friends.push_back({id.string(), ""});
            }
            return quandrel::core::Node::create<SetupOnlineGameScreenNode>(
                plain->get("challenge"), static_cast<int32_t>(count.number()), publicGame.boolean(), maxScale,
                maxGameUIScale, audioManager.lock(), friends);
        });
}

std::optional<std::string> SetupOnlineGameScreenNode::challengeId() const {
    return idOf(_challenge);
}

// Losing the back-end keeps the last timer and options. Gaining it fills them from the record, or
// with the defaults for a new game. A record needs the node for this, since the node does the
// parsing, so it cannot happen in the constructor.
void SetupOnlineGameScreenNode::onBackendChanged(bool set) {
    if (!set) return;
    auto node = backend();
    _gameOptions = orvik::collection::HashSet::create();
    if (_challenge.isNull()) {
        _gameOptions->add(runtime::Value(model::GameOption::AutoCombat()));
        _turnTimer = DEFAULT_TURN_TIMER;
        return;
    }
    auto options = node->parseGameOptions(_challenge);
    for (auto it = options->iterator(); it->hasNext();) _gameOptions->add(it->next());
    const int32_t timer = node->parseTurnTimer(_challenge);
    // A negative timer means the record has none: -1 becomes UNSET_TURN_TIMER, while 0 is kept as
    // 0.
    _turnTimer = timer < 0 ? UNSET_TURN_TIMER : timer;
}

// Returns the first row in seat order whose type is "human", and null while there is no back-end
// or no record yet.
runtime::PlainObjectPtr SetupOnlineGameScreenNode::ownRow() const {
    auto node = backend();
    if (!node || _challenge.isNull()) return nullptr;
    for (const ColorPtr& color : node->parseSetUpPlayerColors(_challenge)) {
        runtime::PlainObjectPtr row = node->parsePlayerData(color, _challenge);
        if (row && text(*row, "type") == "human") return row;
    }
    return nullptr;
}

SetupOnlineGameScreenNode::ColorPtr SetupOnlineGameScreenNode::ownColor() const {
    if (runtime::PlainObjectPtr row = ownRow()) {
        // A row whose "color" is not a PlayerColor falls through to the accepted pick's colour,
        // just as a missing row does. The result is null when neither exists, which onBack takes
        // to mean that no seat was chosen.
        if (auto color = row->get("color").as<model::PlayerColor>()) return color;
    }
    return _acceptedColor;
}

std::vector<SetupOnlineGameScreenNode::SpeciesPtr> SetupOnlineGameScreenNode::availableSpecies() const {
    auto node = backend();
    // Without a record there are no other participants to take anything away, so the whole list is
    // offered.
    if (!node || _challenge.isNull()) return Species::all();
    return OnlineSpeciesChoice::available(OnlineSpeciesChoice::othersOf(*node, _challenge));
}

std::shared_ptr<SetupOnlineGameScreenSprite> SetupOnlineGameScreenNode::setupSprite() const {
    return std::dynamic_pointer_cast<SetupOnlineGameScreenSprite>(sprite());
}

std::shared_ptr<display::navigation::screens::BaseScreenSprite> SetupOnlineGameScreenNode::createSprite() {
    auto sprite = std::make_shared<SetupOnlineGameScreenSprite>(maxScale(), assetManager(), localeService());
    auto node = backend();
    sprite->setPlayerAvatar(node ? node->displayedName().value_or("") : "", nullptr);
    // The opponent cards have to exist before fillSprite runs, because it fills and blanks cards
    // up to opponentCount() and adds none itself.
    for (int32_t i = 0; i < _opponentCount; ++i) sprite->addOpponentAvatar("", nullptr);
    if (!_challenge.isNull()) fillSprite(*sprite);
    return sprite;
}

// Redraws every card from the record. The sprite is a parameter because createSprite calls this
// before it has returned the new sprite. Example with three opponent cards and a record of one own
// row and one other: the own row goes to the player card, the other to card 0, and cards 1 and 2
// are blanked.
void SetupOnlineGameScreenNode::fillSprite(SetupOnlineGameScreenSprite& sprite) {
    auto node = backend();
    if (!node || _challenge.isNull()) return;
    bool own = false;
    int32_t slot = 0;
    for (const ColorPtr& color : node->parseSetUpPlayerColors(_challenge)) {
        runtime::PlainObjectPtr row = node->parsePlayerData(color, _challenge);
        if (!row) continue;
        const SpeciesPtr species = Species::getSpeciesByFullName(text(*row, "species"));
        // Only the first "human" row is taken as the own one; a further one would be drawn as an
        // opponent, which matches ownRow() returning the first.
        if (!own && text(*row, "type") == "human") {
            own = true;
            sprite.setPlayerAvatar(text(*row, "name"), species);
            continue;
        }
        if (slot >= sprite.opponentCount()) {
            // A record with more seats than this screen was opened for.
            runtime::Trace::line("online set-up: seat " + color->value() + " has no card");
            continue;
        }
        // The slot advances only for a drawn opponent, so skipped rows and the own row leave no
        // gap between the cards.
        sprite.setOpponentAvatar(slot++, text(*row, "name"), species);
    }
    // Without an own row the player card shows the account's name and no species, which also
    // clears a species drawn from an earlier record.
    if (!own) sprite.setPlayerAvatar(node->displayedName().value_or(""), nullptr);
    for (; slot < sprite.opponentCount(); ++slot) sprite.setOpponentAvatar(slot, "", nullptr);
}

// Without a signed-in back-end the screen leaves for the play menu and hangs none of its usual
// listeners. During a screen change that step has to wait for the transition's end, so a single
// listener is hung for it and `_waitingForTransition` remembers to take it off.
void SetupOnlineGameScreenNode::onActivated() {
    auto node = backend();
    if (!node || !node->authenticated()) {
        auto& navigator = menus::support::navigatorOf(*this);
        if (navigator.inTransition()) {
            _waitingForTransition = true;
            navigator.addEventListener(quandrel::display::ScreenTransitionEvent::TRANSITION_COMPLETE,
                                       Listener::of(this, &SetupOnlineGameScreenNode::onTransitionComplete));
        } else {
            popToPlayMenu(false);
        }
        return;
    }
    // Hung before the check for a sprite, so records and messages are followed even when there are
    // no buttons to listen to.
    listen(true);
    auto& navigator = menus::support::navigatorOf(*this);
    navigator.addEventListener(NavigatorSpeciesSelectedPopupEvent::SELECTED,
                               Listener::of(this, &SetupOnlineGameScreenNode::onSpeciesEvent));
    navigator.addEventListener(NavigatorSpeciesSelectedPopupEvent::INFO,
                               Listener::of(this, &SetupOnlineGameScreenNode::onSpeciesInfoEvent));
    _listeningToNavigator = true;
    auto sprite = setupSprite();
    if (!sprite) return;
    using engine::ui::Button;
    // The five listener ids are stored in this order, and onDeactivated takes them off by index. A
    // listener added, dropped or moved here needs the same change there, including the count of 5.
    _spriteListeners.push_back(
        sprite->backButton()->addNoticeListener(Button::TRIGGERED, [this](engine::notice::Notice&) { onBack(); }));
    _spriteListeners.push_back(sprite->settingsButton()->addNoticeListener(
        Button::TRIGGERED, [this](engine::notice::Notice&) { onSettings(); }));
    _spriteListeners.push_back(
        sprite->readyButton()->addNoticeListener(Button::TRIGGERED, [this](engine::notice::Notice&) { onReady(); }));
    _spriteListeners.push_back(sprite->addNoticeListener(SetupOnlineGameScreenSprite::PLAYER_TRIGGERED_EVENT,
                                                         [this](engine::notice::Notice&) { onPlayerTriggered(); }));
    _spriteListeners.push_back(
        sprite->addNoticeListener(SetupOnlineGameScreenSprite::INFO_TRIGGERED_EVENT, [this](engine::notice::Notice& n) {
            if (auto* info = dynamic_cast<SetupOnlineGameScreenSprite::InfoNotice*>(&n)) onInfoTriggered(info->index);
        }));
}

// Undoes either path of onActivated, which is why each group has its own flag or count to test. A
// running pick is not ended here, so its answers are still handled while another screen covers
// this one.
void SetupOnlineGameScreenNode::onDeactivated() {
    listen(false);
    auto* navigator = dynamic_cast<display::navigation::TavimoreScreenNavigatorNode*>(this->navigator());
    if (navigator && _waitingForTransition) {
        _waitingForTransition = false;
        navigator->removeEventListener(quandrel::display::ScreenTransitionEvent::TRANSITION_COMPLETE,
                                       Listener::of(this, &SetupOnlineGameScreenNode::onTransitionComplete));
    }
    if (navigator && _listeningToNavigator) {
        navigator->removeEventListener(NavigatorSpeciesSelectedPopupEvent::SELECTED,
                                       Listener::of(this, &SetupOnlineGameScreenNode::onSpeciesEvent));
        navigator->removeEventListener(NavigatorSpeciesSelectedPopupEvent::INFO,
                                       Listener::of(this, &SetupOnlineGameScreenNode::onSpeciesInfoEvent));
    }
    _listeningToNavigator = false;
    auto sprite = setupSprite();
    if (sprite && _spriteListeners.size() == 5) {
        sprite->backButton()->removeNoticeListener(_spriteListeners[0]);
        sprite->settingsButton()->removeNoticeListener(_spriteListeners[1]);
        sprite->readyButton()->removeNoticeListener(_spriteListeners[2]);
        sprite->removeNoticeListener(_spriteListeners[3]);
        sprite->removeNoticeListener(_spriteListeners[4]);
    }
    // Cleared even without a sprite, so that the next activation starts again at index 0.
    _spriteListeners.clear();
}

void SetupOnlineGameScreenNode::onRemoveFromScene() {
    // A pick still waiting for the back-end is dropped with the screen.
    endFlow();
    listen(false);
    BaseMenuScreenNode::onRemoveFromScene();
}

void SetupOnlineGameScreenNode::onTransitionComplete(quandrel::event::Event& event) {
    auto* navigator = dynamic_cast<display::navigation::TavimoreScreenNavigatorNode*>(this->navigator());
    if (!navigator || !_waitingForTransition) return;
    // The flag and the listener go first, so the pop below, which may start a transition of its
    // own, does not lead back into this handler.
    _waitingForTransition = false;
    navigator->removeEventListener(quandrel::display::ScreenTransitionEvent::TRANSITION_COMPLETE,
                                   Listener::of(this, &SetupOnlineGameScreenNode::onTransitionComplete));
    auto* transition = dynamic_cast<quandrel::display::ScreenTransitionEvent*>(&event);
    // The pop is animated only if the transition that just ended was; an event of another type
    // counts as not animated.
    popToPlayMenu(transition && transition->animated());
}

void SetupOnlineGameScreenNode::popToPlayMenu(bool animated) {
    auto* navigator = this->navigator();
    // By the time a delayed call arrives another screen may be on top, and popping then would take
    // that one away, so this acts only while this screen is current.
    if (!navigator || navigator->currentScreen().get() != this) return;
    navigator->popToScreen<menus::PlayMenuScreenNode>(animated);
}

// Old listeners come off before new ones go on, so calling listen(true) twice still leaves one
// set. Removal goes through `_listened` rather than backend(), because the reference may by then
// be empty or name another node.
void SetupOnlineGameScreenNode::listen(bool on) {
    const Listener response = Listener::of(this, &SetupOnlineGameScreenNode::onResponse);
    const Listener message = Listener::of(this, &SetupOnlineGameScreenNode::onMessage);
    const Listener disconnected = Listener::of(this, &SetupOnlineGameScreenNode::onDisconnected);
    if (_listened) {
        _listened->removeEventListener(BackendResponseEvent::RESPONSE, response);
        _listened->removeEventListener(BackendMessageEvent::MESSAGE, message);
        _listened->removeEventListener(BackendEvent::DISCONNECTED, disconnected);
        _listened = nullptr;
    }
    if (!on) return;
    _listened = backend();
    // With no back-end `_listened` stays null, and a later listen(false) has nothing to remove.
    if (!_listened) return;
    _listened->addEventListener(BackendEvent::DISCONNECTED, disconnected);
    _listened->addEventListener(BackendResponseEvent::RESPONSE, response);
    _listened->addEventListener(BackendMessageEvent::MESSAGE, message);
}

void SetupOnlineGameScreenNode::onDisconnected(BackendEvent&) {
    auto* navigator = this->navigator();
    // Does nothing while screens are changing or another screen is on top; unlike popToPlayMenu it
    // has to test the transition as well, since a disconnection can come at any moment.
    if (!navigator || navigator->inTransition() || navigator->currentScreen().get() != this) return;
    navigator->popToScreen<menus::PlayMenuScreenNode>(true);
}

void SetupOnlineGameScreenNode::onSpeciesEvent(quandrel::event::Event& event) {
    if (auto* e = dynamic_cast<NavigatorSpeciesSelectedPopupEvent*>(&event)) onSpeciesSelected(e->species());
}

void SetupOnlineGameScreenNode::onSpeciesInfoEvent(quandrel::event::Event& event) {
    if (auto* e = dynamic_cast<NavigatorSpeciesSelectedPopupEvent*>(&event)) onSpeciesInfo(e->species());
}

void SetupOnlineGameScreenNode::onPlayerTriggered() {
    // A second pick would overwrite `_picked` while the first still waits for its answer, so the
    // popup stays shut during a flow.
    if (picking()) return;
    playClickSound();
    auto& navigator = menus::support::navigatorOf(*this);
    // The last argument tells the popup whether a species viewer is registered; without one
    // showSpeciesViewer could only write a trace line.
    navigator.showSpeciesSelectionPopup(true, availableSpecies(),
                                        navigator.hasScreenFactory(menus::ScreenNames::SPECIES_VIEWER_SCREEN));
}

void SetupOnlineGameScreenNode::onInfoTriggered(int32_t index) {
    auto sprite = setupSprite();
    if (!sprite) return;
    playClickSound();
    // The own card is told apart by the special index OWN_AVATAR; other values are used as
    // opponent card numbers.
    if (index == SetupOnlineGameScreenSprite::OWN_AVATAR) {
        showSpeciesViewer(sprite->playerSpecies());
    } else {
        showSpeciesViewer(sprite->opponentSpecies(index));
    }
}

void SetupOnlineGameScreenNode::showSpeciesViewer(const SpeciesPtr& species) {
    // A card without a species has nothing to show and is ignored.
    if (!species) return;
    if (!menus::support::navigatorOf(*this).hasScreenFactory(menus::ScreenNames::SPECIES_VIEWER_SCREEN)) {
        runtime::Trace::line("online set-up: no species viewer for " + species->fullName);
        return;
    }
    menus::support::pushNamedScreen(*this, menus::ScreenNames::SPECIES_VIEWER_SCREEN, runtime::Value(species));
}

void SetupOnlineGameScreenNode::onSpeciesInfo(const SpeciesPtr& species) {
    playClickSound();
    // The popup is closed before the viewer is pushed, so it does not stay open over the new
    // screen.
    menus::support::navigatorOf(*this).hideSpeciesSelectionPopup(true);
    showSpeciesViewer(species);
}

void SetupOnlineGameScreenNode::onSpeciesSelected(const SpeciesPtr& species) {
    // The popup closes even when the pick is then refused for want of a species or a back-end, or
    // because another pick is running.
    menus::support::navigatorOf(*this).hideSpeciesSelectionPopup(true);
    auto node = backend();
    if (!species || !node || picking()) return;
    _picked = species;
    // Cleared for each pick; otherwise setupPlayer would send the substitute of an earlier pick
    // again and move a participant whom this one does not touch.
    _substitute = nullptr;
    _displacedName.clear();
    if (!_challenge.isNull()) {
        const auto others = OnlineSpeciesChoice::othersOf(*node, _challenge);
        if (const OnlineSpeciesChoice::Taken* displaced = OnlineSpeciesChoice::displaced(species, others)) {
            // Example: another player holds the Terran species of a colour and the alien of that
            // colour is picked. That player then gets the first Terran still on offer. If none is
            // left the substitute is null, and setupPlayer sends the short form without a
            // displaced player.
            _substitute = OnlineSpeciesChoice::substitute(species, others, OnlineSpeciesChoice::available(others));
            _displacedName = displaced->name;
        }
    }
    if (auto sprite = setupSprite()) sprite->setTouchable(false);
    if (!_challenge.isNull()) {
        // The flow starts before the request goes out, so its listener is already in place
        // whenever the answer comes.
        startFlow(Step::Setup);
        setupPlayer();
        return;
    }
    startFlow(Step::Create);
    if (_publicGame) {
        // The seat count includes the creator: three opponents make a game of four.
        node->createPublicChallenge(_opponentCount + 1);
    } else {
        node->createPrivateChallenge(_opponentCount + 1, _selectedFriendIds);
    }
}

// Sends the pick stored by onSpeciesSelected. `_picked` must be set and the back-end present; both
// callers have checked the node just before. The id comes from the record if it has one, else from
// the create answer.
void SetupOnlineGameScreenNode::setupPlayer() {
    auto node = backend();
    const std::string id = challengeId().value_or(_newChallengeId);
    const std::string name = node->displayedName().value_or("");
    if (_substitute) {
        node->setupPlayer(id, _picked->playerColor, name, _picked->fullName, _substitute->playerColor, _displacedName,
                          _substitute->fullName);
    } else {
        node->setupPlayer(id, _picked->playerColor, name, _picked->fullName);
    }
}

// Sets the step and hangs the flow's listener once. The node is kept in `_flowOn` so that endFlow
// removes the listener from the same node even if the back-end reference has changed meanwhile.
void SetupOnlineGameScreenNode::startFlow(Step step) {
    _step = step;
    if (_flowOn) return;
    _flowOn = backend();
    if (_flowOn) {
        _flowOn->addEventListener(BackendResponseEvent::RESPONSE,
                                  Listener::of(this, &SetupOnlineGameScreenNode::onFlowResponse));
    }
}

// The one way out of a flow, for success, failure and removal of the screen alike. It may be
// called with no flow running, since each part tests for its own leftovers. `_picked` is left as
// it is.
void SetupOnlineGameScreenNode::endFlow() {
    _step = Step::None;
    if (_flowOn) {
        _flowOn->removeEventListener(BackendResponseEvent::RESPONSE,
                                     Listener::of(this, &SetupOnlineGameScreenNode::onFlowResponse));
        _flowOn = nullptr;
    }
    if (auto sprite = setupSprite()) sprite->setTouchable(true);
}

// Every response of the node arrives here, so each step lets through only the answer it waits for
// and ignores the rest. Create and get answers carry no request event key and are known by their
// kind; the flags and set-up answers are known by their key, and a missing key matches neither.
void SetupOnlineGameScreenNode::onFlowResponse(BackendResponseEvent& event) {
    const auto& response = event.response();
    auto node = backend();
    if (!response || !node) return;
    const auto& key = event.requestEventKey();
    switch (_step) {
        case Step::None:
            return;
        case Step::Create: {
            if (key || response->kind() != CREATE_CHALLENGE) return;
            const runtime::Value id = response->get("challengeInstanceId");
            if (response->hasErrors() || !id.isString() || id.string().empty()) {
                endFlow();
                return;
            }
            _newChallengeId = id.string();
            // The step moves on before the next request is sent, so that the answer is judged
            // against the right step.
            _step = Step::Flags;
            node->setupChallenge(_newChallengeId, _turnTimer, _gameOptions);
            return;
        }
        case Step::Flags:
            if (key != std::string(SET_CHALLENGE_FLAGS)) return;
            _step = Step::Get;
            node->getChallenge(_newChallengeId);
            return;
        case Step::Get: {
            if (key || response->kind() != GET_CHALLENGE) return;
            const runtime::Value record = response->challenge();
            // A record without an id gives an empty optional, which is unequal to the new id and
            // therefore ends the flow too.
            if (response->hasErrors() || idOf(record) != _newChallengeId) {
                endFlow();
                return;
            }
            // From here on the game is no longer new: challengeId() has a value, so onResponse and
            // onMessage begin to act for it, and the settings screen opens with its buttons
            // disabled.
            _challenge = record;
            _step = Step::Setup;
            setupPlayer();
            return;
        }
        case Step::Setup: {
            if (key != std::string(SETUP_PLAYER)) return;
            const bool accepted = !response->hasErrors();
            const ColorPtr color = _picked ? _picked->playerColor : nullptr;
            endFlow();
            // A refused pick leaves `_acceptedColor` and the ready button as they were, and since
            // endFlow has given touches back the player can pick again.
            if (!accepted) return;
            _acceptedColor = color;
            if (auto sprite = setupSprite()) sprite->readyButton()->setEnabled(true);
            return;
        }
    }
}

void SetupOnlineGameScreenNode::onResponse(BackendResponseEvent& event) {
    const auto& response = event.response();
    // Takes only a successful get answer without a request event key, the same kind that Step::Get
    // waits for. During that step a new game has no id yet, so the check below leaves the record
    // to the flow.
    if (!response || event.requestEventKey() || response->kind() != GET_CHALLENGE || response->hasErrors()) return;
    const runtime::Value record = response->challenge();
    const auto id = challengeId();
    if (!id || idOf(record) != id) return;
    _challenge = record;
    if (auto sprite = setupSprite()) fillSprite(*sprite);
}

// Until the challenge has an id no message can concern it. A start message is matched by the id
// inside the record it carries, the other two by "challengeInstanceId" in their data.
void SetupOnlineGameScreenNode::onMessage(BackendMessageEvent& event) {
    const auto& message = event.message();
    const auto id = challengeId();
    if (!message || !id) return;
    if (message->kind() == CHALLENGE_STARTED) {
        if (idOf(message->challenge()) == id) startGame(message->challenge());
        return;
    }
    const std::string code = message->extCode();
    if (code != "playerReady" && code != "playerDataChanged") return;
    const runtime::Value named = member(message->data(), "challengeInstanceId");
    if (!named.isString() || named.string() != *id) return;
    // The message's own data is not drawn; the full record is fetched and reaches the cards
    // through onResponse.
    if (auto node = backend()) node->getChallenge(*id);
}

void SetupOnlineGameScreenNode::startGame(const runtime::Value& challenge) {
    auto& navigator = menus::support::navigatorOf(*this);
    if (navigator.inTransition()) {
        runtime::Trace::line("online set-up: the game " + challengeId().value_or("") + " started during a screen change");
        return;
    }
    auto factory = menus::support::gameRootsOf(*this);
    // Made first: without a game screen no root joins the scene.
    auto screen = navigator.createScreen(menus::ScreenNames::GAME_SCREEN);
    // The root is built from the record in the start message, not from `_challenge`, which may be
    // older.
    auto root = quandrel::core::Node::create<NetworkGameRootNode>(challenge, maxGameUIScale(), factory->async(),
                                                                  factory->storage());
    menus::support::sceneOf(*this).addNode(root);
    navigator.pushScreen(screen, true);
}

// The colour comes from ownColor(), so readiness can be declared right after an accepted pick,
// before a refreshed record shows the own row. Disabling the button afterwards is what makes a
// second call return early.
void SetupOnlineGameScreenNode::onReady() {
    auto node = backend();
    const auto id = challengeId();
    const ColorPtr color = ownColor();
    auto sprite = setupSprite();
    // READY counts once, and only after an accepted pick.
    if (!node || !id || !color || (sprite && !sprite->readyButton()->isEnabled())) return;
    playClickSound();
    node->readyPlayer(color, *id);
    if (sprite) {
        sprite->readyButton()->setEnabled(false);
        sprite->setPlayerEnabled(false);
    }
}

void SetupOnlineGameScreenNode::onBack() {
    playClickSound();
    auto node = backend();
    const auto id = challengeId();
    // A new game without a record has nothing to tell the back-end, so the screen just closes.
    if (node && id) {
        const ColorPtr color = ownColor();
        // No colour means no seat was taken, and the challenge is left; with a colour the player
        // stays in the game.
        if (!color) {
            node->leaveChallenge(*id);
        } else {
            // The search compares pointers, so it finds the own colour only when both sides use
            // the same PlayerColor object. If it is found, readiness is not declared a second
            // time.
            const auto ready = node->parseReadyPlayerColors(_challenge);
            // Leaving after choosing a species counts as ready.
            if (std::find(ready.begin(), ready.end(), color) == ready.end()) node->readyPlayer(color, *id);
        }
    }
    menus::support::navigatorOf(*this).popScreen(true);
}

void SetupOnlineGameScreenNode::onSettings() {
    playClickSound();
    auto options =
        quandrel::core::Node::create<menus::GameOptionScreenNode>(maxScale(), maxGameUIScale(), audioManager());
    options->setOnlineGame(true);
    // The settings can be changed only before the challenge exists, because the create flow is
    // what sends them; afterwards the screen merely shows them.
    options->setButtonsEnabled(_challenge.isNull());
    options->setTurnTimer(_turnTimer);
    // Whatever the new screen starts with is dropped, so that it shows exactly this game's
    // options.
    options->gameOptions()->clear();
    for (auto it = _gameOptions->iterator(); it->hasNext();) options->gameOptions()->add(it->next());
    auto once = std::make_shared<bool>(false);
    // The listener is stored on the options screen itself, so capturing that screen strongly would
    // form a cycle and keep it alive. `once` is shared so that any copies of the callback see the
    // same flag, and only the first deactivation copies values back.
    std::weak_ptr<menus::GameOptionScreenNode> weak = options;
    options->addEventListener(quandrel::display::ScreenEvent::DEACTIVATED, Listener::keyed(this, [this, weak, once] {
                                  auto screen = weak.lock();
                                  if (*once || !screen) return;
                                  *once = true;
                                  _turnTimer = screen->turnTimer();
                                  // A fresh set is made instead of clearing the old one, so
                                  // whoever still holds the earlier set from gameOptions() does
                                  // not see it change.
                                  _gameOptions = orvik::collection::HashSet::create();
                                  for (auto it = screen->gameOptions()->iterator(); it->hasNext();) {
                                      _gameOptions->add(it->next());
                                  }
                              }));
    menus::support::navigatorOf(*this).pushScreen(options, true);
}

}  // namespace tavimore::online::screens
