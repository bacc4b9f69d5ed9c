/*
 * Keeps six seat slots and a set of game options, and turns them into a running local game. Both
 * are read from a file when the node joins the scene and written back after each change. Editing a
 * seat runs in steps tied together by _selectedIndex: a pressed card opens the player popup, its
 * answer opens the species popup, and the chosen species builds the row and moves any other seat
 * of that colour. Popup answers come as navigator events and presses as sprite notices, both heard
 * only while the screen is active.
 */
#include "tavimore/menus/SetupLocalGameScreenNode.h"

#include "orvik/collection/HashSet.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/display/ScreenEvent.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassBuilder.h"
#include "runtime/PlainObject.h"
#include "runtime/Trace.h"
#include "runtime/error/Error.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/events/NavigatorPlayerTypeSelectedPopupEvent.h"
#include "tavimore/display/navigation/events/NavigatorSpeciesSelectedPopupEvent.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/menus/GameOptionScreenNode.h"
#include "tavimore/menus/GameRootFactory.h"
#include "tavimore/menus/MenuSupport.h"
#include "tavimore/menus/ScreenNames.h"
#include "tavimore/menus/SetupLocalGameScreenSprite.h"
#include "tavimore/model/GameOption.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/player/AICharacter.h"

namespace tavimore::menus {

ORVIK_DEFINE_CLASS(SetupLocalGameScreenNode, "com.veltrane.display.navigation.screens.menu::SetupLocalGameScreenNode",
                   display::navigation::screens::menu::BaseMenuScreenNode)

using display::navigation::events::NavigatorPlayerTypeSelectedPopupEvent;
using display::navigation::events::NavigatorSpeciesSelectedPopupEvent;
using model::Species;
using SpeciesPtr = std::shared_ptr<Species>;

// The options set is created up front because saving, the settings screen and the start all walk
// it without a null check.
SetupLocalGameScreenNode::SetupLocalGameScreenNode(double maxScale, double maxGameUIScale,
                                                   std::shared_ptr<engine::audio::SoundManager> audioManager)
    : BaseMenuScreenNode(maxScale, maxGameUIScale, std::move(audioManager), NODE_NAME),
      _gameOptions(orvik::collection::HashSet::create()) {
    // The file is read when the screen joins the scene, where the storage
    // folder (the game root factory's) is found.
    addEventListener(quandrel::event::Event::ADDED_TO_SCENE,
                     quandrel::event::Listener::keyed(this, [this] { loadPlayerData(); }));
}

SetupLocalGameScreenNode::~SetupLocalGameScreenNode() = default;

// Reads the whole file into local values and moves them into the members only at the end, so a
// file that fails halfway never leaves some seats loaded and others not.
void SetupLocalGameScreenNode::loadPlayerData() {
    const StorageFolder& storage = support::gameRootsOf(*this)->storage();
    // Clearing comes first, so both early returns, for no file and for an unreadable one, leave
    // six empty slots and an empty options set.
    for (auto& slot : _playerData) slot.reset();
    _gameOptions = orvik::collection::HashSet::create();
    if (!storage.contains(FILE_NAME)) return;
    std::array<std::optional<PlayerRow>, SLOTS> rows;
    std::shared_ptr<orvik::collection::HashSet> options;
    try {
        auto input = orvik::object::ObjectInputStream::readFromFile(storage.file(FILE_NAME));
        for (int32_t i = 0; i < SLOTS; ++i) {
            const runtime::Value value = input->readObject(std::to_string(i));
            // A null value is how savePlayerData writes an empty slot, so it is skipped and not
            // treated as an error.
            if (value.isNull()) continue;
            PlayerRow row = PlayerRow::fromValue(value, static_cast<size_t>(i));
            const SpeciesPtr species = Species::getSpeciesByFullName(row.species);
            // The row stores the colour beside the species, and the two must agree because
            // availability goes by species while displace goes by colour. One bad row rejects the
            // whole file, not just that seat.
            if (!species || !row.color || species->playerColor != row.color) {
                throw runtime::error::Error("player row " + std::to_string(i) + ": no seat of species '" +
                                            row.species + "'");
            }
            rows[static_cast<size_t>(i)] = std::move(row);
        }
        options = input->readObject(GAME_OPTIONS_KEY).as<orvik::collection::HashSet>();
        // The cast gives null for a value of another type, which would break the iteration below
        // and every later use of the set.
        if (!options) throw runtime::error::Error("\"gameOptions\" is not a set");
        // Each element is checked here because onStart casts the elements to GameOption again and
        // passes the results on without a test.
        for (auto it = options->iterator(); it->hasNext();) {
            if (!it->next().as<model::GameOption>()) throw runtime::error::Error("\"gameOptions\" holds no GameOption");
        }
    } catch (const runtime::error::Error& error) {
        // The file is moved out of the way before the return, so the next save writes under the
        // usual name without overwriting the unreadable one.
        const std::string kept = storage.setAside(FILE_NAME);
        runtime::Trace::line(std::string("local set-up: ") + FILE_NAME + " cannot be read (kept as " + kept +
                             "): " + error.toString());
        return;
    }
    // Reached only when every row and option has passed its check.
    _playerData = std::move(rows);
    _gameOptions = std::move(options);
}

// Writes one entry per slot under the keys "0" to "5", then the options, which is the layout
// loadPlayerData expects. The position of a seat is carried by its key alone: with slots 0 and 3
// taken, "1", "2", "4" and "5" hold null.
void SetupLocalGameScreenNode::savePlayerData() const {
    orvik::object::ObjectOutputStream output;
    for (int32_t i = 0; i < SLOTS; ++i) {
        const auto& slot = _playerData[static_cast<size_t>(i)];
        output.writeObject(slot ? runtime::Value(slot->toPlainObject()) : runtime::Value(nullptr), std::to_string(i));
    }
    output.writeObject(runtime::Value(_gameOptions), GAME_OPTIONS_KEY);
    const StorageFolder& storage = support::gameRootsOf(*this)->storage();
    // The folder has to be there before the file is written into it.
    storage.create();
    output.saveToFile(storage.file(FILE_NAME));
}

// Fills the new sprite through the overload that takes a reference, so the cards already show the
// loaded seats when the sprite is handed over.
std::shared_ptr<display::navigation::screens::BaseScreenSprite> SetupLocalGameScreenNode::createSprite() {
    auto sprite = std::make_shared<SetupLocalGameScreenSprite>(maxScale(), assetManager(), localeService());
    updateSprite(*sprite);
    return sprite;
}

// Passes every slot to the sprite again, empty ones included, so a seat that was cleared or moved
// by displace is redrawn as well as the edited one.
void SetupLocalGameScreenNode::updateSprite(SetupLocalGameScreenSprite& sprite) {
    int32_t occupied = 0;
    for (int32_t i = 0; i < SLOTS; ++i) {
        const auto& slot = _playerData[static_cast<size_t>(i)];
        if (slot) {
            ++occupied;
            sprite.setPlayerAvatar(i, slot->name, Species::getSpeciesByFullName(slot->species));
        } else {
            sprite.setPlayerAvatar(i, std::nullopt, nullptr);
        }
    }
    // A game needs at least two occupied seats. This button state is the only place here that
    // keeps the rule, as onStart does not count them.
    sprite.startButton()->setEnabled(occupied >= 2);
}

// Does nothing while there is no sprite of this type, so the handlers can change seats before one
// exists; createSprite shows the state later.
void SetupLocalGameScreenNode::updateSprite() {
    if (auto sprite = std::dynamic_pointer_cast<SetupLocalGameScreenSprite>(this->sprite())) updateSprite(*sprite);
}

// Starts from all species and strikes out what the occupied seats block. A seat with a non-human
// species blocks that species and the human variant of its colour, while a seat with a human
// variant blocks only itself. The non-human species of that colour therefore stays on offer, and
// choosing it is what makes displace necessary.
std::vector<SpeciesPtr> SetupLocalGameScreenNode::createAvailableSpecies(const SpeciesPtr& kept) const {
    std::vector<SpeciesPtr> offer = Species::all();
    auto drop = [&offer](const SpeciesPtr& species) {
        for (auto it = offer.begin(); it != offer.end(); ++it) {
            if (*it == species) {
                offer.erase(it);
                return;
            }
        }
    };
    for (const auto& slot : _playerData) {
        if (!slot) continue;
        const SpeciesPtr species = Species::getSpeciesByFullName(slot->species);
        // The edited seat's own species must not block itself, or it could not be chosen again.
        if (!species || species == kept) continue;
        drop(species);
        // The second test keeps the edited seat's human variant on offer even when another seat
        // holds the non-human species of the same colour.
        if (!species->terran() && species->correspondingSpecies() != kept) drop(species->correspondingSpecies());
    }
    return offer;
}

// Passes null as the kept species, so every occupied seat counts as taken. A caller looking for a
// new place for a seat must empty that seat first.
std::vector<SpeciesPtr> SetupLocalGameScreenNode::createAvailableTerranSpecies() const {
    std::vector<SpeciesPtr> terran;
    for (const SpeciesPtr& species : createAvailableSpecies(nullptr)) {
        if (species->terran()) terran.push_back(species);
    }
    return terran;
}

// Joins the popup events of the navigator and the notices of the sprite to the handlers. The
// sprite's listeners sit on the sprite and its three fixed buttons, not on the cards, so they
// survive the rebuilding of cards in updateSprite.
void SetupLocalGameScreenNode::onActivated() {
    auto& navigator = support::navigatorOf(*this);
    navigator.addEventListener(NavigatorPlayerTypeSelectedPopupEvent::SELECTED,
                               quandrel::event::Listener::of(this, &SetupLocalGameScreenNode::onPlayerTypeEvent));
    navigator.addEventListener(NavigatorSpeciesSelectedPopupEvent::SELECTED,
                               quandrel::event::Listener::of(this, &SetupLocalGameScreenNode::onSpeciesEvent));
    navigator.addEventListener(NavigatorSpeciesSelectedPopupEvent::INFO,
                               quandrel::event::Listener::of(this, &SetupLocalGameScreenNode::onSpeciesInfoEvent));
    // Set before the sprite is looked at, so the navigator listeners are removed later even when
    // there is no sprite.
    _listening = true;
    auto sprite = std::dynamic_pointer_cast<SetupLocalGameScreenSprite>(this->sprite());
    if (!sprite) return;
    using engine::ui::Button;
    // The order of these five entries matters: onDeactivated removes them by position, 0 back, 1
    // start, 2 settings, 3 card press, 4 info press. A new listener needs a matching removal there
    // and a change to the count it tests.
    _spriteListeners.push_back(
        sprite->backButton()->addNoticeListener(Button::TRIGGERED, [this](engine::notice::Notice&) { onBack(); }));
    _spriteListeners.push_back(
        sprite->startButton()->addNoticeListener(Button::TRIGGERED, [this](engine::notice::Notice&) { onStart(); }));
    _spriteListeners.push_back(sprite->settingsButton()->addNoticeListener(
        Button::TRIGGERED, [this](engine::notice::Notice&) { onSettings(); }));
    _spriteListeners.push_back(sprite->addNoticeListener(
        SetupLocalGameScreenSprite::PLAYER_TRIGGERED_EVENT, [this](engine::notice::Notice& n) {
            if (auto* seat = dynamic_cast<SetupLocalGameScreenSprite::SeatNotice*>(&n)) onPlayerTriggered(seat->index);
        }));
    _spriteListeners.push_back(sprite->addNoticeListener(
        SetupLocalGameScreenSprite::INFO_TRIGGERED_EVENT, [this](engine::notice::Notice& n) {
            if (auto* seat = dynamic_cast<SetupLocalGameScreenSprite::SeatNotice*>(&n)) onInfoTriggered(seat->species);
        }));
}

void SetupLocalGameScreenNode::onDeactivated() {
    if (_listening) {
        _listening = false;
        // The pointer cast accepts a missing navigator, in which case there is nothing to unhook
        // from.
        if (auto* navigator = dynamic_cast<display::navigation::TavimoreScreenNavigatorNode*>(this->navigator())) {
            navigator->removeEventListener(
                NavigatorPlayerTypeSelectedPopupEvent::SELECTED,
                quandrel::event::Listener::of(this, &SetupLocalGameScreenNode::onPlayerTypeEvent));
            navigator->removeEventListener(
                NavigatorSpeciesSelectedPopupEvent::SELECTED,
                quandrel::event::Listener::of(this, &SetupLocalGameScreenNode::onSpeciesEvent));
            navigator->removeEventListener(
                NavigatorSpeciesSelectedPopupEvent::INFO,
                quandrel::event::Listener::of(this, &SetupLocalGameScreenNode::onSpeciesInfoEvent));
        }
    }
    auto sprite = std::dynamic_pointer_cast<SetupLocalGameScreenSprite>(this->sprite());
    // The ids are matched to their senders by position, so they are used only when all five were
    // registered. Without a sprite at activation the list is empty and this is skipped.
    if (sprite && _spriteListeners.size() == 5) {
        sprite->backButton()->removeNoticeListener(_spriteListeners[0]);
        sprite->startButton()->removeNoticeListener(_spriteListeners[1]);
        sprite->settingsButton()->removeNoticeListener(_spriteListeners[2]);
        sprite->removeNoticeListener(_spriteListeners[3]);
        sprite->removeNoticeListener(_spriteListeners[4]);
    }
    _spriteListeners.clear();
}

void SetupLocalGameScreenNode::onPlayerTypeEvent(quandrel::event::Event& event) {
    if (auto* e = dynamic_cast<NavigatorPlayerTypeSelectedPopupEvent*>(&event)) {
        onPlayerTypeSelected(e->playerName(), e->playerType(), e->aiDifficulty());
    }
}

void SetupLocalGameScreenNode::onSpeciesEvent(quandrel::event::Event& event) {
    if (auto* e = dynamic_cast<NavigatorSpeciesSelectedPopupEvent*>(&event)) onSpeciesSelected(e->species());
}

void SetupLocalGameScreenNode::onSpeciesInfoEvent(quandrel::event::Event& event) {
    if (auto* e = dynamic_cast<NavigatorSpeciesSelectedPopupEvent*>(&event)) onSpeciesInfo(e->species());
}

// Remembers which slot was pressed, since the popup answers carry no slot of their own into the
// handlers. The popup opens with the seat's present name, or none for an empty seat.
void SetupLocalGameScreenNode::onPlayerTriggered(int32_t index) {
    playClickSound();
    _selectedIndex = index;
    const auto& slot = _playerData.at(static_cast<size_t>(index));
    support::navigatorOf(*this).showPlayerSelectionPopup(true, index, slot ? slot->name : std::nullopt);
}

void SetupLocalGameScreenNode::onInfoTriggered(const SpeciesPtr& species) {
    playClickSound();
    showSpeciesViewer(species);
}

// A null species, as an empty card has, is ignored. The factory is looked up first so that a
// missing viewer ends in a trace line and not in a failed push.
void SetupLocalGameScreenNode::showSpeciesViewer(const SpeciesPtr& species) {
    if (!species) return;
    if (!support::navigatorOf(*this).hasScreenFactory(ScreenNames::SPECIES_VIEWER_SCREEN)) {
        runtime::Trace::line("local set-up: no species viewer for " + species->fullName);
        return;
    }
    support::pushNamedScreen(*this, ScreenNames::SPECIES_VIEWER_SCREEN, runtime::Value(species));
}

// Handles the answer of the first popup. No player type means the seat is emptied and the edit
// ends; otherwise name and difficulty are held until onSpeciesSelected builds the row, and nothing
// is saved yet.
void SetupLocalGameScreenNode::onPlayerTypeSelected(const std::optional<std::string>& playerName,
                                                    const std::optional<std::string>& playerType,
                                                    const std::shared_ptr<model::player::AICharacter>& aiDifficulty) {
    auto& navigator = support::navigatorOf(*this);
    // A negative index means no seat is being edited, and as an array position it would be out of
    // range.
    if (_selectedIndex < 0) return;
    if (!playerType) {
        // The slot is emptied before resetSelection, which sets the index to -1.
        _playerData.at(static_cast<size_t>(_selectedIndex)).reset();
        resetSelection();
        savePlayerData();
        updateSprite();
        navigator.hidePlayerSelectionPopup(true);
        return;
    }
    _selectedName = playerName.value_or("");
    // The type itself is not kept. A null difficulty is what tells onSpeciesSelected to build a
    // human row.
    _selectedDifficulty = *playerType == PlayerRow::AI ? aiDifficulty : nullptr;
    navigator.hidePlayerSelectionPopup(true);
    const auto& slot = _playerData.at(static_cast<size_t>(_selectedIndex));
    // The INFO buttons lead to the species viewer, when there is one.
    navigator.showSpeciesSelectionPopup(
        true, createAvailableSpecies(slot ? Species::getSpeciesByFullName(slot->species) : nullptr),
        navigator.hasScreenFactory(ScreenNames::SPECIES_VIEWER_SCREEN));
}

// Finishes the edit. A null species only closes the popup: the seat stays as it was, and the held
// selection remains until the next card press replaces it.
void SetupLocalGameScreenNode::onSpeciesSelected(const SpeciesPtr& species) {
    playClickSound();
    auto& navigator = support::navigatorOf(*this);
    navigator.hideSpeciesSelectionPopup(true);
    if (_selectedIndex < 0 || !species) return;
    PlayerRow row;
    if (!_selectedDifficulty) {
        row.type = PlayerRow::HUMAN;
        row.name = _selectedName;
    } else {
        row.type = PlayerRow::AI;
        row.aiDifficulty = _selectedDifficulty;
        // A computer player has no typed name, so it takes the localised name of its species.
        row.name = localeService()->getString("species_ui", species->fullName);
    }
    row.color = species->playerColor;
    row.species = species->fullName;
    _playerData.at(static_cast<size_t>(_selectedIndex)) = row;
    // The new row must be stored first, because displace reads its colour. Saving waits until
    // afterwards so that the file holds both the edited and the moved seat.
    displace(_selectedIndex);
    resetSelection();
    savePlayerData();
    updateSprite();
}

// Moves every other seat of the kept slot's colour to the first free human variant. For example,
// if slot 0 holds the human variant of a colour and slot 3 takes that colour's non-human species,
// displace(3) gives slot 0 another species and colour and leaves slot 3 alone. The kept slot must
// be occupied, as its row is read without a test.
void SetupLocalGameScreenNode::displace(int32_t keptSlot) {
    const auto color = _playerData.at(static_cast<size_t>(keptSlot))->color;
    for (int32_t j = 0; j < SLOTS; ++j) {
        auto& slot = _playerData[static_cast<size_t>(j)];
        if (j == keptSlot || !slot || slot->color != color) continue;
        // Copied before the slot is emptied, so the type and the other fields carry over while
        // species and colour are replaced.
        PlayerRow row = *slot;
        slot.reset();
        // At most five seats are held while this one is empty, so a human
        // variant of a free colour is always left.
        const SpeciesPtr free = createAvailableTerranSpecies().front();
        row.species = free->fullName;
        row.color = free->playerColor;
        slot = std::move(row);
    }
}

void SetupLocalGameScreenNode::resetSelection() {
    _selectedIndex = -1;
    _selectedName.clear();
    _selectedDifficulty = nullptr;
}

void SetupLocalGameScreenNode::onSpeciesInfo(const SpeciesPtr& species) {
    playClickSound();
    support::navigatorOf(*this).hideSpeciesSelectionPopup(true);
    showSpeciesViewer(species);
}

// Gives the options screen a copy of the set and takes a copy back when that screen is
// deactivated, so the two screens never share one set and changes reach the file in a single save.
void SetupLocalGameScreenNode::onSettings() {
    playClickSound();
    auto options = quandrel::core::Node::create<GameOptionScreenNode>(maxScale(), maxGameUIScale(), audioManager());
    // Cleared so that the screen shows exactly this node's options, whatever it was created with.
    options->gameOptions()->clear();
    for (auto it = _gameOptions->iterator(); it->hasNext();) options->gameOptions()->add(it->next());
    // Shared through a pointer because the captures of a non-mutable lambda cannot be changed; it
    // limits the copying back to the first deactivation.
    auto once = std::make_shared<bool>(false);
    // The listener belongs to the options screen, so capturing a strong pointer to that screen
    // would make it keep itself alive.
    std::weak_ptr<GameOptionScreenNode> weak = options;
    options->addEventListener(quandrel::display::ScreenEvent::DEACTIVATED,
                              quandrel::event::Listener::keyed(this, [this, weak, once] {
                                  auto screen = weak.lock();
                                  if (*once || !screen) return;
                                  *once = true;
                                  _gameOptions = orvik::collection::HashSet::create();
                                  for (auto it = screen->gameOptions()->iterator(); it->hasNext();) {
                                      _gameOptions->add(it->next());
                                  }
                                  savePlayerData();
                              }));
    support::navigatorOf(*this).pushScreen(options, true);
}

// Builds the game root from the options and seats, saves its players, adds it to the scene and
// only then shows the game screen.
void SetupLocalGameScreenNode::onStart() {
    playClickSound();
    auto factory = support::gameRootsOf(*this);
    // Made first: without a game screen no root joins the scene.
    auto screen = support::navigatorOf(*this).createScreen(ScreenNames::GAME_SCREEN);
    std::vector<std::shared_ptr<model::GameOption>> options;
    for (auto it = _gameOptions->iterator(); it->hasNext();) options.push_back(it->next().as<model::GameOption>());
    std::shared_ptr<UIGameRootNode> root = factory->createLocalRoot(maxGameUIScale(), options);
    // Empty slots are left out, so the rows close up: slots 0, 3 and 5 are added one after the
    // other as three rows, and slot numbers are not passed on.
    for (const auto& slot : _playerData) {
        if (slot) root->playerData().push_back(*slot);
    }
    root->savePlayerData();
    support::sceneOf(*this).addNode(root);
    support::navigatorOf(*this).pushScreen(screen, true);
}

// Nothing needs saving here, because each change to seats or options has been written when it was
// made.
void SetupLocalGameScreenNode::onBack() {
    playClickSound();
    support::navigatorOf(*this).popScreen(true);
}

}  // namespace tavimore::menus
