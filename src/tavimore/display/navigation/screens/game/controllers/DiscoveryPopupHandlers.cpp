// The handlers of the popups in which a player gains or loses something
// outside the main actions: a discovery tile taken (victory points or its
// bonus, and the blink that replays another seat's choice), the population
// and ambassador cubes going back to the tracks, and the artifacts' resources.

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/SoundManager.h"
#include "engine/notice/Notice.h"
#include "orvik/collection/TypedList.h"
#include "runtime/Value.h"
#include "runtime/error/Error.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/components/HighlightedImage.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/PopupModalityMode.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/popups/ArtifactPopupDisplay.h"
#include "tavimore/display/game/ui/popups/DiscoveryPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/PopupParts.h"
#include "tavimore/display/game/ui/popups/RemoveAmbassadorsPopupDisplay.h"
#include "tavimore/display/game/ui/popups/RemovePopulationPopupDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupData.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupHandlers.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipCardFill.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerArtifactEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerCleanupEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerDiscoveryEvent.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"
#include "tavimore/model/discovery/Discovery.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/PlayerProfile.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::display::navigation::screens::game::controllers::popuphandlers {

namespace {

namespace ui = ::tavimore::display::game::ui;
namespace popups = ::tavimore::display::game::ui::popups;
using Kind = PopupControllerNode::Kind;
using PopupPtr = std::shared_ptr<ui::PopupDisplay>;
using model::ResourceType;
using ResourceTypePtr = std::shared_ptr<ResourceType>;
using Amounts = std::array<int32_t, 3>;

// The artifact tally and its events count packets, and only the displayed figure is multiplied:
// two packets of a type are shown as 10.
constexpr int32_t ARTIFACT_PACKET = 5;

// Turns a resource type into its position in a tally. The tallies have three entries, so this
// relies on the index being 0, 1 or 2.
size_t slot(const ResourceType& type) { return static_cast<size_t>(type.index()); }

// The resource type a track row's or column's press carries.
ResourceTypePtr pressedType(engine::notice::Notice& notice) {
    auto* popupNotice = dynamic_cast<popups::PopupNotice*>(&notice);
    auto type = popupNotice ? popupNotice->data().as<ResourceType>() : nullptr;
    // A notice of another class and one without a resource type both end here, so callers can
    // dereference the result without a test.
    if (!type) throw runtime::error::Error("a resource press without its resource type");
    return type;
}

// Sends one of the handler's own events, or a fresh copy while that one is
// still being read by a listener that started this change.
template <class E>
void dispatchOwn(PopupControllerNode& controller, const std::shared_ptr<E>& own, ResourceTypePtr type, int32_t amount,
                 bool done) {
    auto event = own->isDispatching() ? std::make_shared<E>(own->type()) : own;
    // The amount is the running total for this type, not the size of one press: a second minus on
    // the same type in a cleanup popup sends -2. The flag tells listeners whether the whole choice
    // is now complete.
    controller.dispatchEvent(event->resetResourceTypeAndAmount(std::move(type), amount, done));
}

// Base of the four handlers below. Its lookups throw instead of returning null, so the code that
// builds a popup can use the model and the player directly.
class ChoiceHandler : public PopupVisibilityHandler {
public:
    explicit ChoiceHandler(PopupControllerNode& c)
        : PopupVisibilityHandler(c, c.uiLayer(), c.animationClock(), c.audioManager()) {}

protected:
    std::shared_ptr<model::GameModelNode> model() const {
        auto m = controller().activeGameModel();
        if (!m) throw runtime::error::Error("no game model");
        return m;
    }
    // Asks the model anew on each call, so the result is whoever is current when the popup is
    // built. The popups then keep only what they need from that player.
    std::shared_ptr<model::player::PlayerModel> currentPlayer() const {
        auto m = model();
        auto player = m->playerModelForColor(m->currentPlayerColor());
        if (!player) throw runtime::error::Error("no current player");
        return player;
    }
};

// Offers victory points or the tile's bonus, and can also blink one of the two buttons. The
// popup's listeners capture the controller and the shared event objects but not this handler, so
// they do not depend on its lifetime. The controller, held as a plain pointer, must outlive them.
class DiscoveryPopupHandler : public ChoiceHandler {
public:
    explicit DiscoveryPopupHandler(PopupControllerNode& c)
        : ChoiceHandler(c),
          _vpEvent(std::make_shared<event::PopupControllerDiscoveryEvent>(event::PopupControllerDiscoveryEvent::VP)),
          _bonusEvent(
              std::make_shared<event::PopupControllerDiscoveryEvent>(event::PopupControllerDiscoveryEvent::BONUS)),
          _flashFinished(std::make_shared<event::PopupControllerDiscoveryEvent>(
              event::PopupControllerDiscoveryEvent::FLASH_FINISHED)) {}

    void animateVP() { blink(true); }
    void animateDiscovery() { blink(false); }

protected:
    PopupPtr createPopupDisplay() override {
        // The data must hold exactly an int32_t, the position in the model's list of discoveries;
        // another type makes the cast throw. The check below also refuses a missing list and an
        // index equal to its size.
        const int32_t index = std::any_cast<int32_t>(data);
        auto m = model();
        const auto& discoveries = m->discoveries();
        if (!discoveries || index < 0 || index >= discoveries->size()) {
            throw runtime::error::Error("no discovery at index " + std::to_string(index));
        }
        auto discovery = discoveries->at(index);
        auto player = currentPlayer();
        auto species = speciesOfPlayer(*player);
        auto texts = controller().localeService();
        auto art = controller().assetManager();
        const auto text = [&texts](std::string_view key) {
            return texts->getString(ui::UIConst::GAME_UI_BUNDLE, key);
        };

        std::string label;
        engine::displaylist::DisplayObjectPtr icon;
        // Stays true for a ship part and for resources. Only the ship and the technology cases
        // have a condition under which the bonus cannot be taken.
        bool enabled = true;
        if (model::discovery::AncientShipDiscovery::staticClass().isInstance(*discovery)) {
            label = text(ui::UIConst::DISCOVERY_POPUP_SHIP_LABEL);
            const auto& cruiser = *model::ship::ShipType::Cruiser();
            icon = popups::PopupParts::image(*art, "ui/popup/discovery/ships/" + species->name + "/" + cruiser.name);
            const auto& profile = player->species();
            // One more cruiser must fit under the species' limit: with a limit of 4, three
            // cruisers leave the bonus enabled and four disable it. A player without a species
            // profile gets it disabled as well.
            enabled = profile && player->shipsForType(cruiser) < profile->shipsLimitForType(cruiser);
        } else if (auto part = std::dynamic_pointer_cast<model::discovery::AncientShipPartDiscovery>(discovery)) {
            label = text(ui::UIConst::DISCOVERY_POPUP_PART_LABEL);
            const auto& parts = m->shipPartsFromDiscoveries();
            // This index points into the model's separate list of discovery ship parts, not into
            // the discoveries, and so gets its own range check.
            const int32_t at = part->shipPartFromDiscoveryIdx();
            if (!parts || at < 0 || at >= parts->size()) {
                throw runtime::error::Error("no ship part from discoveries at index " + std::to_string(at));
            }
            icon = popups::PopupParts::image(*art, "ui/popup/discovery/parts/" + parts->at(at)->name());
        } else if (model::discovery::AncientTechnologyDiscovery::staticClass().isInstance(*discovery)) {
            label = text(ui::UIConst::DISCOVERY_POPUP_TECH_LABEL);
            icon = popups::PopupParts::image(*art, "ui/popup/discovery/technologies/frame");
            const auto& track = player->technologyTrack();
            // All three tracks need a further place, so a single full one disables the bonus. For
            // a track of size 8, index 6 passes because 7 < 8, while index 7 fails.
            enabled = track && track->gridIndex() + 1 < track->gridTrackSize() &&
                      track->militaryIndex() + 1 < track->militaryTrackSize() &&
                      track->nanoIndex() + 1 < track->nanoTrackSize();
        } else if (auto resource = std::dynamic_pointer_cast<model::discovery::ResourceDiscovery>(discovery)) {
            label = text(ui::UIConst::DISCOVERY_POPUP_RESOURCES_LABEL);
            icon = resourceTile(*resource);
        } else {
            // A new class of discovery needs a branch of its own above, or its popup cannot be
            // built.
            throw runtime::error::Error("unhandled discovery: " + discovery->toString());
        }

        auto popup = std::make_shared<popups::DiscoveryPopupDisplay>(label, icon, art, texts);
        popup->setBonusEnabled(enabled);
        // Copies for the listeners to capture. Sharing the event objects keeps them valid for as
        // long as the popup can still report a press.
        PopupControllerNode* owner = &controller();
        auto vp = _vpEvent;
        auto bonus = _bonusEvent;
        popup->addNoticeListener(popups::DiscoveryPopupDisplay::VP_TRIGGERED_EVENT,
                                 [owner, vp](engine::notice::Notice&) { choose(*owner, vp); });
        popup->addNoticeListener(popups::DiscoveryPopupDisplay::BONUS_TRIGGERED_EVENT,
                                 [owner, bonus](engine::notice::Notice&) { choose(*owner, bonus); });
        return popup;
    }

private:
    // Static, like the function after it, because the listeners call them without having a
    // handler. With no audio manager the press is simply silent.
    static void click(PopupControllerNode& owner) {
        if (const auto& audio = owner.audioManager()) audio->playEffect("click");
    }
    // Also used when a blink ends, so a replayed choice makes the same click as a pressed one. If
    // the event is still being dispatched, a new one of the same type takes its place.
    static void choose(PopupControllerNode& owner, const std::shared_ptr<event::PopupControllerDiscoveryEvent>& own) {
        click(owner);
        auto event = own->isDispatching() ? std::make_shared<event::PopupControllerDiscoveryEvent>(own->type()) : own;
        owner.dispatchEvent(event->reset());
    }

    // The free resources: the artifact popup's tinted plate with the value on it.
    engine::displaylist::DisplayObjectPtr resourceTile(const model::discovery::ResourceDiscovery& discovery) const {
        const auto& art = *controller().assetManager();
        auto image = std::make_shared<components::HighlightedImage>(
            popups::PopupParts::texture(art, "ui/popup/artifact/resource_button_bg"),
            popups::PopupParts::texture(art, "ui/popup/artifact/resource_button_highlight"));
        // The size is read after scaling, and both the tile and the text box are made to that
        // size, so the value is centred on the plate before its small offset is applied.
        image->setScale(popups::ArtifactPopupDisplay::PLATE_SCALE);
        // Without a resource type the plate keeps its own colour.
        if (discovery.resourceType()) image->setColor(discovery.resourceType()->color);
        const double w = image->width();
        const double h = image->height();
        auto tile = std::make_shared<components::FixedSizeSprite>(w, h, false);
        tile->addChild(image);
        auto value = popups::PopupParts::text(art, "hero_24pt", w, h, std::to_string(discovery.value()), 0x000000,
                                              engine::text::HAlign::Center, false);
        value->setPosition(6, -4);
        tile->addChild(value);
        return tile;
    }

    // Blinks one button of the popup on screen and reports the end once. The finished event does
    // not carry which button it was, so whoever asked for the blink has to know.
    void blink(bool victoryPoints) {
        // A blink is asked for only while this popup is up; anything else is refused rather than misread.
        auto popup = std::dynamic_pointer_cast<popups::DiscoveryPopupDisplay>(uiLayer()->popupDisplay());
        if (!popup) throw runtime::error::Error("the discovery popup is not shown");
        PopupControllerNode* owner = &controller();
        auto finished = _flashFinished;
        // The listener has to remove itself, but its id exists only once it has been added. The
        // lambda therefore holds a shared cell, which is filled in when the add call returns.
        auto listener = std::make_shared<engine::notice::NoticeDispatcher::ListenerId>(0);
        // A strong pointer here would make the popup own a listener that owns the popup, and
        // neither would be freed.
        std::weak_ptr<popups::DiscoveryPopupDisplay> weak = popup;
        *listener = popup->addNoticeListener(popups::DiscoveryPopupDisplay::FLASHING_FINISHED_EVENT,
                                             [owner, finished, listener, weak](engine::notice::Notice&) {
                                                 // Removed before the event goes out, so that a later
                                                 // blink of the same popup is not also answered by
                                                 // this listener.
                                                 if (auto p = weak.lock()) p->removeNoticeListener(*listener);
                                                 choose(*owner, finished);
                                             });
        // The listener is in place before either blink starts, and the same one serves both
        // buttons.
        if (victoryPoints) {
            popup->flashVPButton(juggler());
        } else {
            popup->flashDiscoveryButton(juggler());
        }
    }

    std::shared_ptr<event::PopupControllerDiscoveryEvent> _vpEvent;
    std::shared_ptr<event::PopupControllerDiscoveryEvent> _bonusEvent;
    std::shared_ptr<event::PopupControllerDiscoveryEvent> _flashFinished;
};

// The population popup's tally of one show.
struct PopulationTally {
    // The first two are the cubes to be returned and stay fixed during a show. The amounts run
    // from 0 downwards, one per cube put on a resource's track. The used counts say how many cubes
    // each source has given, and together they equal the total below.
    int32_t planets = 0;
    int32_t orbitals = 0;
    Amounts amounts{};
    int32_t usedPlanets = 0;
    int32_t usedOrbitals = 0;

    // Cubes placed so far, as a positive number: amounts of -2, 0 and -1 give 3.
    int32_t total() const { return -(amounts[0] + amounts[1] + amounts[2]); }
};

// Lets the player spread cubes from planets and orbitals over the resource tracks. A minus press
// places one cube and a plus press takes it back. The player's track is only read here: the
// display adds the tally to it, and the changed events carry the amounts out. The tally belongs to
// one popup, so a new show starts from zero.
class CleanUpPopulationPopupHandler : public ChoiceHandler {
public:
    explicit CleanUpPopulationPopupHandler(PopupControllerNode& c)
        : ChoiceHandler(c),
          _changedEvent(
              std::make_shared<event::PopupControllerCleanupEvent>(event::PopupControllerCleanupEvent::CHANGED)) {}

    ModePtr popupModality() const override { return ui::PopupModalityMode::ActionBarTouchesEnabled(); }

protected:
    PopupPtr createPopupDisplay() override {
        const auto input = std::any_cast<popupdata::PopulationCleanup>(data);
        auto player = currentPlayer();
        const auto& track = player->populationTrack();
        if (!track) throw runtime::error::Error("the player has no population track");
        auto popup = std::make_shared<popups::RemovePopulationPopupDisplay>(
            input.planetPopulation, input.orbitalPopulation, controller().assetManager(), controller().localeService());
        popup->setActivePlanetPopulation(input.planetPopulation);
        popup->setActiveOrbitalPopulation(input.orbitalPopulation);
        for (const auto& type : ResourceType::all()) {
            const int32_t size = track->incomeSizeForResourceType(type);
            // Gives each level, counted from 0, its income from the track, so that the levels set
            // later by the refresh refer to these same positions.
            for (int32_t level = 0; level < size; ++level) {
                popup->setupProductionLevel(*type, level, track->incomeForIndexAndResourceType(level, type));
            }
        }
        // The two listeners share this one tally, and the popup owns both, so it lives as long as
        // the popup can be pressed.
        auto tally = std::make_shared<PopulationTally>();
        tally->planets = input.planetPopulation;
        tally->orbitals = input.orbitalPopulation;
        // Weak, since the popup owns the listeners that capture this. The track is weak too: once
        // the model has let go of it, a refresh does nothing.
        std::weak_ptr<popups::RemovePopulationPopupDisplay> weak = popup;
        std::weak_ptr<model::population::PopulationTrack> weakTrack = track;
        PopupControllerNode* owner = &controller();
        auto changed = _changedEvent;
        popup->addNoticeListener(popups::RemovePopulationPopupDisplay::MINUS_TRIGGERED_EVENT,
                                 [weak, weakTrack, tally, owner, changed](engine::notice::Notice& notice) {
                                     auto type = pressedType(notice);
                                     auto& t = *tally;
                                     // Lowered first, so that the refresh and the event below both
                                     // see the new amount; the failing branch has to put it back.
                                     t.amounts[slot(*type)] -= 1;
                                     const bool moneyOrScience =
                                         type == ResourceType::Money() || type == ResourceType::Science();
                                     // Money and science use up orbital cubes first, which keeps
                                     // the planet cubes for materials. With two planet cubes and
                                     // one orbital cube, Money takes the orbital one and Materials
                                     // then takes a planet one.
                                     if (moneyOrScience && t.usedOrbitals < t.orbitals) {
                                         ++t.usedOrbitals;
                                     } else if (t.usedPlanets < t.planets) {
                                         ++t.usedPlanets;
                                     } else if (t.usedOrbitals < t.orbitals) {
                                         // Reached by materials once the planet cubes are gone.
                                         // The refresh leaves the minus button on for this only
                                         // when money and science can take no more.
                                         ++t.usedOrbitals;
                                     } else {
                                         // Restores the amount before throwing, so a refused press
                                         // leaves the tally as it was.
                                         t.amounts[slot(*type)] += 1;
                                         throw runtime::error::Error("nowhere to take this population from");
                                     }
                                     refresh(weak, weakTrack, t);
                                     // Sent after the refresh, so listeners find the popup up to
                                     // date. The choice is complete once both sources are used up.
                                     dispatchOwn(*owner, changed, type, t.amounts[slot(*type)],
                                                 t.usedPlanets == t.planets && t.usedOrbitals == t.orbitals);
                                 });
        popup->addNoticeListener(popups::RemovePopulationPopupDisplay::PLUS_TRIGGERED_EVENT,
                                 [weak, weakTrack, tally, owner, changed](engine::notice::Notice& notice) {
                                     auto type = pressedType(notice);
                                     auto& t = *tally;
                                     const bool moneyOrScience =
                                         type == ResourceType::Money() || type == ResourceType::Science();
                                     // Mirrors the order of the minus press. Only counts are kept,
                                     // not the source of a given cube, so a money or science cube
                                     // is returned to the orbitals whenever one of theirs is in
                                     // use.
                                     if (moneyOrScience && t.usedOrbitals > 0) {
                                         --t.usedOrbitals;
                                     } else if (t.usedPlanets > 0) {
                                         --t.usedPlanets;
                                     } else if (t.usedOrbitals > 0) {
                                         --t.usedOrbitals;
                                     } else {
                                         throw runtime::error::Error("nowhere to put this population back");
                                     }
                                     // Changed only after a source was found, so the throw above
                                     // needs no undoing.
                                     t.amounts[slot(*type)] += 1;
                                     refresh(weak, weakTrack, t);
                                     // A cube has just come back, so at least one is waiting again
                                     // and the choice cannot be complete.
                                     dispatchOwn(*owner, changed, type, t.amounts[slot(*type)], false);
                                 });
        // Sets the buttons for the untouched tally before the popup is handed over.
        refresh(weak, weakTrack, *tally);
        return popup;
    }

private:
    // Redraws the whole popup from the track and the tally instead of adjusting single rows, so it
    // can be called after any change. It also decides which presses are possible, which keeps the
    // listeners within their limits.
    static void refresh(const std::weak_ptr<popups::RemovePopulationPopupDisplay>& weak,
                        const std::weak_ptr<model::population::PopulationTrack>& weakTrack,
                        const PopulationTally& t) {
        auto popup = weak.lock();
        auto track = weakTrack.lock();
        if (!popup || !track) return;
        const int32_t total = t.total();
        const auto shown = [&](const ResourceTypePtr& type) {
            // The level as it would be after the choice: a track index of 4 with an amount of -2
            // is shown as 2.
            return track->incomeIndexForResourceType(type) + t.amounts[slot(*type)];
        };
        // While orbital cubes are waiting, materials must stand back unless money and science are
        // both at -1, the lowest level a press can reach. Levels of -1 and 0 add up to -1 and
        // still block; only -1 and -1 give the -2 that lifts it.
        const bool materialsBlocked = t.usedOrbitals < t.orbitals &&
                                      shown(ResourceType::Money()) + shown(ResourceType::Science()) != -2;
        for (const auto& type : ResourceType::all()) {
            const int32_t level = shown(type);
            // A cube must be left to place and the level must be 0 or higher, so a press can bring
            // a track down to -1.
            bool minus = total < t.planets + t.orbitals && level >= 0;
            if (type == ResourceType::Materials() && materialsBlocked) minus = false;
            // The last argument is true only for a type lowered in this show, so no more can be
            // taken back than was placed.
            popup->setResourceProductionLevel(*type, level, minus, t.amounts[slot(*type)] < 0);
        }
        popup->setActiveOrbitalPopulation(t.orbitals - t.usedOrbitals);
        popup->setActivePlanetPopulation(t.planets - t.usedPlanets);
    }

    std::shared_ptr<event::PopupControllerCleanupEvent> _changedEvent;
};

// Returns ambassador cubes to the tracks. Unlike the population popup there is a single source, so
// the amounts alone describe the state and no used counts are needed. The choice is complete when
// as many cubes are placed as colours were passed in.
class CleanUpAmbassadorsPopupHandler : public ChoiceHandler {
public:
    explicit CleanUpAmbassadorsPopupHandler(PopupControllerNode& c)
        : ChoiceHandler(c),
          _changedEvent(
              std::make_shared<event::PopupControllerCleanupEvent>(event::PopupControllerCleanupEvent::CHANGED)) {}

    ModePtr popupModality() const override { return ui::PopupModalityMode::ActionBarTouchesEnabled(); }

protected:
    PopupPtr createPopupDisplay() override {
        // One entry per ambassador, giving the colour of the player it belongs to. The data must
        // hold exactly this vector type or the cast throws.
        const auto colors = std::any_cast<std::vector<IPopupController::ColorPtr>>(data);
        auto m = model();
        auto player = currentPlayer();
        const auto& track = player->populationTrack();
        if (!track) throw runtime::error::Error("the player has no population track");
        auto popup = std::make_shared<popups::RemoveAmbassadorsPopupDisplay>(controller().assetManager(),
                                                                             controller().localeService());
        for (const auto& type : ResourceType::all()) {
            const int32_t size = track->incomeSizeForResourceType(type);
            for (int32_t level = 0; level < size; ++level) {
                popup->setupProductionLevel(*type, level, track->incomeForIndexAndResourceType(level, type));
            }
            const int32_t level = track->incomeIndexForResourceType(type);
            // The state the refresh would give with nothing placed and an ambassador waiting, so
            // none is run before the popup is returned. Here a track stops at 0, one level above
            // the population popup's lowest.
            popup->setResourceProductionLevel(*type, level, level > 0, false);
        }
        for (const auto& color : colors) {
            auto owner = m->playerModelForColor(color);
            if (!owner) throw runtime::error::Error("no player of an ambassador's colour");
            // A player without a profile still gets a card, with an empty name, so that the number
            // of cards matches the number of colours.
            popup->addAmbassador(owner->profile() ? owner->profile()->name() : std::string(),
                                 *speciesOfPlayer(*owner));
        }
        // The empty parentheses value-initialise the array, so all three amounts start at 0.
        auto amounts = std::make_shared<Amounts>();
        const auto n = static_cast<int32_t>(colors.size());
        std::weak_ptr<popups::RemoveAmbassadorsPopupDisplay> weak = popup;
        std::weak_ptr<model::population::PopulationTrack> weakTrack = track;
        PopupControllerNode* owner = &controller();
        auto changed = _changedEvent;
        popup->addNoticeListener(popups::RemoveAmbassadorsPopupDisplay::MINUS_TRIGGERED_EVENT,
                                 [weak, weakTrack, amounts, n, owner, changed](engine::notice::Notice& notice) {
                                     // Nothing is checked against the number of ambassadors here:
                                     // the limit rests on the refresh switching the minus buttons
                                     // off in time.
                                     auto type = pressedType(notice);
                                     (*amounts)[slot(*type)] -= 1;
                                     refresh(weak, weakTrack, *amounts, n);
                                     const int32_t total = -((*amounts)[0] + (*amounts)[1] + (*amounts)[2]);
                                     // With two ambassadors, amounts of -1, 0 and -1 give a total
                                     // of 2, and the event reports the choice as complete.
                                     dispatchOwn(*owner, changed, type, (*amounts)[slot(*type)], total == n);
                                 });
        popup->addNoticeListener(popups::RemoveAmbassadorsPopupDisplay::PLUS_TRIGGERED_EVENT,
                                 [weak, weakTrack, amounts, n, owner, changed](engine::notice::Notice& notice) {
                                     // Relies on the refresh as well, which allows a plus only for
                                     // a type whose amount is below 0; otherwise the amount could
                                     // turn positive.
                                     auto type = pressedType(notice);
                                     (*amounts)[slot(*type)] += 1;
                                     refresh(weak, weakTrack, *amounts, n);
                                     dispatchOwn(*owner, changed, type, (*amounts)[slot(*type)], false);
                                 });
        return popup;
    }

private:
    static void refresh(const std::weak_ptr<popups::RemoveAmbassadorsPopupDisplay>& weak,
                        const std::weak_ptr<model::population::PopulationTrack>& weakTrack, const Amounts& amounts,
                        int32_t n) {
        auto popup = weak.lock();
        auto track = weakTrack.lock();
        if (!popup || !track) return;
        const int32_t total = -(amounts[0] + amounts[1] + amounts[2]);
        for (const auto& type : ResourceType::all()) {
            const int32_t level = track->incomeIndexForResourceType(type) + amounts[slot(*type)];
            // With a track index of 1, one placed cube brings the level to 0 and ends the minus
            // presses for that type, even if ambassadors are still waiting.
            popup->setResourceProductionLevel(*type, level, total < n && level > 0, amounts[slot(*type)] < 0);
        }
        const auto cards = static_cast<int32_t>(popup->avatars().size());
        // Cards go out from the front by number placed, not by resource: with three ambassadors
        // and two placed, cards 0 and 1 are disabled and card 2 stays enabled.
        for (int32_t i = 0; i < cards; ++i) popup->setAmbassadorEnabled(i, i >= total);
    }

    std::shared_ptr<event::PopupControllerCleanupEvent> _changedEvent;
};

// The artifact popup's tally of one show.
struct ArtifactTally {
    // The current count equals the sum of the amounts, since both listeners change the two
    // together. Unlike in the cleanup popups, the amounts here run from 0 upwards.
    int32_t current = 0;
    int32_t maximum = 0;
    Amounts amounts{};
};

// Lets the player divide a given number of packets among the resource types. It works from that
// number alone and reads neither the model nor the player.
class ArtifactPopupHandler : public ChoiceHandler {
public:
    explicit ArtifactPopupHandler(PopupControllerNode& c)
        : ChoiceHandler(c),
          _changedEvent(
              std::make_shared<event::PopupControllerArtifactEvent>(event::PopupControllerArtifactEvent::CHANGED)) {}

    ModePtr popupModality() const override { return ui::PopupModalityMode::ActionBarTouchesEnabled(); }

protected:
    PopupPtr createPopupDisplay() override {
        auto tally = std::make_shared<ArtifactTally>();
        // The number of packets to hand out, which must be stored as an int32_t.
        tally->maximum = std::any_cast<int32_t>(data);
        auto popup =
            std::make_shared<popups::ArtifactPopupDisplay>(controller().assetManager(), controller().localeService());
        std::weak_ptr<popups::ArtifactPopupDisplay> weak = popup;
        // Run before the listeners are added, so the buttons already match the empty tally. With a
        // maximum of 0, no plus button is enabled.
        refresh(weak, *tally);
        PopupControllerNode* owner = &controller();
        auto changed = _changedEvent;
        popup->addNoticeListener(popups::ArtifactPopupDisplay::PLUS_TRIGGERED_EVENT,
                                 [weak, tally, owner, changed](engine::notice::Notice& notice) {
                                     auto type = pressedType(notice);
                                     auto& t = *tally;
                                     // Not compared with the maximum here, as the refresh turns
                                     // all plus buttons off once it is reached.
                                     ++t.current;
                                     ++t.amounts[slot(*type)];
                                     refresh(weak, t);
                                     // With a maximum of 2, a plus on Materials and then one on
                                     // Money send an amount of 1 twice, the first unfinished and
                                     // the second complete.
                                     dispatchOwn(*owner, changed, type, t.amounts[slot(*type)],
                                                 t.current == t.maximum);
                                 });
        popup->addNoticeListener(popups::ArtifactPopupDisplay::MINUS_TRIGGERED_EVENT,
                                 [weak, tally, owner, changed](engine::notice::Notice& notice) {
                                     auto type = pressedType(notice);
                                     auto& t = *tally;
                                     // Depends on the minus button being on only for a type that
                                     // holds a packet, which keeps both counts from going below 0.
                                     --t.current;
                                     --t.amounts[slot(*type)];
                                     refresh(weak, t);
                                     dispatchOwn(*owner, changed, type, t.amounts[slot(*type)], false);
                                 });
        return popup;
    }

private:
    static void refresh(const std::weak_ptr<popups::ArtifactPopupDisplay>& weak, const ArtifactTally& t) {
        auto popup = weak.lock();
        if (!popup) return;
        popup->setArtifactCount(t.current, t.maximum);
        for (const auto& type : ResourceType::all()) {
            const int32_t on = t.amounts[slot(*type)];
            // A type can give back only its own packets, while the plus buttons depend on the
            // shared count and so go on and off together.
            popup->setMinusButtonEnabled(*type, t.current > 0 && on > 0);
            popup->setPlusButtonEnabled(*type, t.current < t.maximum);
            popup->setResourceCount(*type, on * ARTIFACT_PACKET);
        }
    }

    std::shared_ptr<event::PopupControllerArtifactEvent> _changedEvent;
};

}  // namespace

// Creates the handler for one of the four kinds implemented here. Other kinds yield null, which
// callers must test for before using the result.
std::shared_ptr<PopupVisibilityHandler> makeDiscoveryHandler(PopupControllerNode& controller, Kind kind) {
    switch (kind) {
        case Kind::Discovery:
            return std::make_shared<DiscoveryPopupHandler>(controller);
        case Kind::CleanUpPopulation:
            return std::make_shared<CleanUpPopulationPopupHandler>(controller);
        case Kind::CleanUpAmbassadors:
            return std::make_shared<CleanUpAmbassadorsPopupHandler>(controller);
        case Kind::Artifact:
            return std::make_shared<ArtifactPopupHandler>(controller);
        default:
            return nullptr;
    }
}

// The way in for code outside, which cannot name the handler class because it is local to this
// unit. Another popup's handler is refused with an error, and so is a call while the discovery
// popup is not on screen.
void flashDiscoveryChoice(PopupVisibilityHandler& handler, bool victoryPoints) {
    auto* discovery = dynamic_cast<DiscoveryPopupHandler*>(&handler);
    if (!discovery) throw runtime::error::Error("not the discovery popup's handler");
    if (victoryPoints) {
        discovery->animateVP();
    } else {
        discovery->animateDiscovery();
    }
}

}  // namespace tavimore::display::navigation::screens::game::controllers::popuphandlers
