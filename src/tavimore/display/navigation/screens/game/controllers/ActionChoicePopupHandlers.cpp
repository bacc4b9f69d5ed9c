// The handlers of the popups in which the seat chooses for the diplomacy,
// move, build and explore actions.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/notice/Notice.h"
#include "orvik/collection/TypedList.h"
#include "runtime/PlainObject.h"
#include "runtime/error/Error.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/PopupModalityMode.h"
#include "tavimore/display/game/ui/popups/BuildPopupDisplay.h"
#include "tavimore/display/game/ui/popups/DoubleExplorePopupDisplay.h"
#include "tavimore/display/game/ui/popups/ExplorePopupDisplay.h"
#include "tavimore/display/game/ui/popups/MovePopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/ReceiveDiplomacyPopupDisplay.h"
#include "tavimore/display/game/ui/popups/StartDiplomacyPopupDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/ChoicePopupHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupRules.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupData.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupHandlers.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipCardFill.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerBuildEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerExplorationEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerMoveShipEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerProposeDiplomacyEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerReplyDiplomacyEvent.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/PlayerProfile.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/population/PopulationType.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/structure/SpaceStructure.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::display::navigation::screens::game::controllers::popuphandlers {

namespace {

namespace ui = ::tavimore::display::game::ui;
namespace popups = ::tavimore::display::game::ui::popups;
using Kind = PopupControllerNode::Kind;
using PopupPtr = std::shared_ptr<ui::PopupDisplay>;
using model::ResourceType;
using model::PlayerColor;
using model::player::PlayerModel;
using model::ship::ShipType;
using model::structure::SpaceStructureType;

// Builds the popups in which a player picks a diplomacy partner, a resource, a ship type to move,
// something to build or a sector to explore, and turns the pick into a controller event.
// makeActionChoiceHandler is the way in and maps a kind to its handler. The handler's
// createPopupDisplay takes its argument from data where it has one, looks up players and board in
// the model, throws when something it needs is absent, and fills the popup. The listeners it adds
// unpack the notice with payloadOf, reset an event object made in the constructor and pass it to
// send.
const runtime::Value& payloadOf(engine::notice::Notice& n) { return static_cast<popups::PopupNotice&>(n).data(); }

// Whether each of the player's population tracks (Money, Science,
// Materials) has room for one more cube.
struct TrackRoom {
    // The order of these fields matters, because roomOn fills them by position in a braced list.
    bool money = false;
    bool science = false;
    bool materials = false;
};

// A track has room when the index after the present one still lies inside it. With a size of 12,
// index 10 gives 11 < 12 and room, while index 11 gives 12 < 12 and none. A player without tracks
// gets false for all three, so no resource is offered.
TrackRoom roomOn(const PlayerModel& player) {
    const auto& track = player.populationTrack();
    if (!track) return {};
    return {track->moneyIncomeIndex() + 1 < track->moneyIncomeSize(),
            track->scienceIncomeIndex() + 1 < track->scienceIncomeSize(),
            track->materialsIncomeIndex() + 1 < track->materialsIncomeSize()};
}

// A count of 3 and a limit of 8 give "x3/8". Neither number is clamped to the other.
std::string countText(int32_t count, int32_t limit) {
    return "x" + std::to_string(count) + "/" + std::to_string(limit);
}

// The proposer's side of diplomacy, in two steps: first an ambassador is picked, then a resource
// that the proposer's own tracks have room for. Between the steps the partner is known by the
// ambassador's position, which becomes a colour again when the resource arrives. Nothing is taken
// from data, as the proposer is the model's current player.
class ProposeDiplomacyPopupHandler : public ChoicePopupHandler {
public:
    // The event is made once per handler and reset with the new choice at each send, instead of
    // being made anew.
    explicit ProposeDiplomacyPopupHandler(PopupControllerNode& c)
        : ChoicePopupHandler(c),
          _resourceSelectedEvent(std::make_shared<event::PopupControllerProposeDiplomacyEvent>(
              event::PopupControllerProposeDiplomacyEvent::SELECTED)) {}

    ModePtr popupModality() const override {
        return ui::PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled();
    }

protected:
    PopupPtr createPopupDisplay() override {
        auto m = model();
        auto proposer = m->playerModelForColor(m->currentPlayerColor());
        if (!proposer) throw runtime::error::Error("no current player");
        // The rules decide who may be asked. A null list is treated like an empty one and leads to
        // a popup with no ambassadors.
        auto candidates = controller().gameRules()->possiblePlayerColorsToAlliance(proposer->color(), m, nullptr);
        // Position i in this vector is ambassador i in the popup. The resource listener keeps its
        // own copy, so the positions it resolves stay those of this popup.
        std::vector<std::shared_ptr<PlayerColor>> colors;
        for (int32_t i = 0; candidates && i < candidates->size(); ++i) colors.push_back(candidates->at(i));
        using Popup = popups::StartDiplomacyPopupDisplay;
        auto popup = std::make_shared<Popup>(static_cast<int32_t>(colors.size()), controller().assetManager(),
                                             controller().localeService());
        // Ambassadors are added in the order of colors. Leaving one out would shift the positions
        // after it, and the event would then name the wrong partner, so a colour without a player
        // throws instead of being passed over.
        for (const auto& color : colors) {
            auto player = m->playerModelForColor(color);
            if (!player) throw runtime::error::Error("no player of a proposed colour");
            popup->addAmbassador(player->profile()->name(), *speciesOfPlayer(*player));
        }
        popup->showStep1Description();

        // One ambassador and one resource per showing: each listener acts on its first call only.
        const TrackRoom room = roomOn(*proposer);
        // Weak, because the popup keeps the listener: a strong pointer captured there would make
        // the popup hold itself and never be freed.
        std::weak_ptr<Popup> weak = popup;
        // The flags are shared so that copies of a listener see the same state. They are made with
        // the popup, so the next showing starts with both unset.
        auto ambassadorTaken = std::make_shared<bool>(false);
        auto resourceTaken = std::make_shared<bool>(false);
        popup->addNoticeListener(Popup::AMBASSADOR_TRIGGERED_EVENT,
                                 whileAlive([this, weak, room, ambassadorTaken](engine::notice::Notice& n) {
                                     // Once an ambassador is taken, a second tap returns here,
                                     // before the click and before the resource buttons could be
                                     // moved to another ambassador.
                                     if (*ambassadorTaken) return;
                                     *ambassadorTaken = true;
                                     playClick();
                                     auto p = weak.lock();
                                     if (!p) return;
                                     p->showStep2Description();
                                     // The payload is the number of the tapped ambassador. The
                                     // three flags are the proposer's track room as it stood when
                                     // the popup was built; they are not read again at the tap.
                                     p->setResourceButtonsVisible(static_cast<int32_t>(payloadOf(n).number()), true,
                                                                  room.money, room.science, room.materials);
                                 }));
        popup->addNoticeListener(
            Popup::RESOURCE_TYPE_TRIGGERED_EVENT,
            whileAlive([this, colors, resourceTaken](engine::notice::Notice& n) {
                if (*resourceTaken) return;
                // The flag is set after the record and the index have passed their tests, so a
                // notice that fails either one leaves the choice open. With 2 candidates, index 1
                // is accepted, while index 2 is dropped without a click.
                auto record = payloadOf(n).as<runtime::PlainObject>();
                if (!record) return;
                const auto index = static_cast<size_t>(record->get("ambassadorIndex").number());
                auto type = record->get("resourceType").as<ResourceType>();
                if (index >= colors.size()) return;
                *resourceTaken = true;
                playClick();
                // The inner lambda borrows colors, index and type by reference, so it is usable
                // only while this listener runs.
                send(_resourceSelectedEvent, [&](event::PopupControllerProposeDiplomacyEvent& e) -> auto& {
                    return e.resetPlayerColorAndResourceType(colors[index], type);
                });
            }));
        return popup;
    }

private:
    std::shared_ptr<event::PopupControllerProposeDiplomacyEvent> _resourceSelectedEvent;
};

// The receiver's side: data carries the proposer's colour, and the current player is the one who
// answers. The name and face shown are the proposer's, while the buttons follow the receiver's
// tracks. Mixing up the two would offer resources the answering player has no room for.
class ReplyDiplomacyPopupHandler : public ChoicePopupHandler {
public:
    explicit ReplyDiplomacyPopupHandler(PopupControllerNode& c)
        : ChoicePopupHandler(c),
          _resourceSelectedEvent(std::make_shared<event::PopupControllerReplyDiplomacyEvent>(
              event::PopupControllerReplyDiplomacyEvent::SELECTED)) {}

    ModePtr popupModality() const override {
        return ui::PopupModalityMode::ActionBarAndDiplomacyPanelTouchesEnabled();
    }

protected:
    PopupPtr createPopupDisplay() override {
        // The cast needs data to hold exactly a ColorPtr and throws std::bad_any_cast for another
        // type. The reference points into data, so it is valid until data is given a new value.
        const auto& color = std::any_cast<const IPopupController::ColorPtr&>(data);
        auto m = model();
        auto proposer = m->playerModelForColor(color);
        auto receiver = m->playerModelForColor(m->currentPlayerColor());
        if (!proposer || !receiver) throw runtime::error::Error("no proposer or receiver");
        using Popup = popups::ReceiveDiplomacyPopupDisplay;
        auto popup = std::make_shared<Popup>(proposer->profile()->name(), *speciesOfPlayer(*proposer),
                                             controller().assetManager(), controller().localeService());
        const TrackRoom room = roomOn(*receiver);
        // Here the flags enable or disable the buttons, whereas the proposal popup uses them for
        // visibility.
        popup->setButtonsEnabled(room.money, room.science, room.materials);
        popup->addNoticeListener(Popup::RESOURCE_TYPE_TRIGGERED_EVENT,
                                 whileAlive([this](engine::notice::Notice& n) {
                                     // The payload is the resource itself, not a record as in the
                                     // proposal, since there is one partner and no position to
                                     // report.
                                     auto type = payloadOf(n).as<ResourceType>();
                                     send(_resourceSelectedEvent,
                                          [&type](event::PopupControllerReplyDiplomacyEvent& e) -> auto& {
                                              return e.resetResourceType(type);
                                          });
                                 }));
        return popup;
    }

private:
    std::shared_ptr<event::PopupControllerReplyDiplomacyEvent> _resourceSelectedEvent;
};

// Offers the ship types one player has in one hex. Both the player and the hex come from data, so
// the mover need not be the model's current player.
class MoveShipPopupHandler : public ChoicePopupHandler {
public:
    explicit MoveShipPopupHandler(PopupControllerNode& c)
        : ChoicePopupHandler(c),
          _shipSelectedEvent(
              std::make_shared<event::PopupControllerMoveShipEvent>(event::PopupControllerMoveShipEvent::SELECTED)) {}

    ModePtr popupModality() const override { return ui::PopupModalityMode::ActionBarTouchesEnabled(); }

protected:
    PopupPtr createPopupDisplay() override {
        const auto& input = std::any_cast<const popupdata::MoveShip&>(data);
        auto m = model();
        auto mover = m->playerModelForColor(input.playerColor);
        if (!mover || !mover->species()) throw runtime::error::Error("no player of that colour");
        auto hex = m->boardModel()->hexModelForIndex(input.hexIdx);
        // A bad index and a hex that holds no sector end in the same error, which names the index.
        if (!hex || !hex->sector()) throw runtime::error::Error("no sector at hex " + std::to_string(input.hexIdx));
        const auto& sector = hex->sector();
        const auto& species = *mover->species();
        using Popup = popups::MovePopupDisplay;
        auto popup =
            std::make_shared<Popup>(*speciesOfPlayer(*mover), controller().assetManager(), controller().localeService());
        for (const auto& type : ShipType::all()) {
            // Starbases never move.
            if (type == ShipType::Starbase()) continue;
            // n counts the player's ships in this sector, while the limit is the species' limit
            // for the type. With 2 cruisers here and a limit of 4 the card reads "x2/4", even if
            // the other 2 stand elsewhere.
            const int32_t n = sector->shipsPerPlayerAndType(*input.playerColor, *type);
            popup->setCount(*type, countText(n, species.shipsLimitForType(*type)));
            // One ship in the sector is enough to enable the type. Whether that ship has a legal
            // destination is not tested here.
            popup->setEnabled(*type, n > 0);
            const auto& design = species.shipDesignForType(*type);
            // Without a design the type keeps the count and enabled state set above, but gets no
            // move distance and no card contents.
            if (!design) continue;
            popup->setMoveDistance(*type, design->speed());
            ShipCardFill::fillCard(*popup, *type, *design, _slots);
        }
        popup->addNoticeListener(Popup::SHIP_TRIGGERED_EVENT, whileAlive([this](engine::notice::Notice& n) {
                                     auto type = payloadOf(n).as<ShipType>();
                                     send(_shipSelectedEvent,
                                          [&type](event::PopupControllerMoveShipEvent& e) -> auto& {
                                              return e.resetShipType(type);
                                          });
                                 }));
        return popup;
    }

private:
    // Handed to ShipCardFill for each type with a design. As a member it lasts as long as the
    // handler, not just for one createPopupDisplay call.
    ShipCardFill::Slots _slots;
    std::shared_ptr<event::PopupControllerMoveShipEvent> _shipSelectedEvent;
};

// Offers ships and structures for the hex whose index is in data. Ships are judged here, by
// species limit, price and the starbase technology, without regard to the hex. Orbitals and
// monoliths are left to the rules, which receive the hex as well.
class BuildPopupHandler : public ChoicePopupHandler {
public:
    // Two events of one class that differ in type, so that a listener can tell a chosen ship from
    // a chosen structure by the event type.
    explicit BuildPopupHandler(PopupControllerNode& c)
        : ChoicePopupHandler(c),
          _shipSelectedEvent(
              std::make_shared<event::PopupControllerBuildEvent>(event::PopupControllerBuildEvent::SHIP_SELECTED)),
          _structureSelectedEvent(std::make_shared<event::PopupControllerBuildEvent>(
              event::PopupControllerBuildEvent::STRUCTURE_SELECTED)) {}

    ModePtr popupModality() const override { return ui::PopupModalityMode::ActionBarTouchesEnabled(); }

protected:
    PopupPtr createPopupDisplay() override {
        // The cast does no numeric conversion: data must hold an int32_t, and another integer type
        // would throw std::bad_any_cast.
        const int32_t hexIdx = std::any_cast<int32_t>(data);
        auto m = model();
        auto builder = m->playerModelForColor(m->currentPlayerColor());
        if (!builder || !builder->species()) throw runtime::error::Error("no current player");
        const auto& species = *builder->species();
        // Read once before the loop, so that the ship types are all judged against the same
        // amount.
        const int32_t materials = builder->resourcesForType(*ResourceType::Materials());
        using Popup = popups::BuildPopupDisplay;
        auto popup = std::make_shared<Popup>(*speciesOfPlayer(*builder), controller().assetManager(),
                                             controller().localeService());
        // A builder without a technology track counts as lacking the technology, which leaves the
        // starbase disabled instead of stopping the popup.
        const bool hasStarbase =
            builder->technologyTrack() && builder->technologyTrack()->hasTechnologyWithName("starbase");
        for (const auto& type : ShipType::all()) {
            const int32_t n = builder->shipsForType(*type);
            const int32_t limit = species.shipsLimitForType(*type);
            popup->setCount(*type, countText(n, limit));
            const auto& design = species.shipDesignForType(*type);
            // Without a design there is no price to test, so the type is switched off explicitly
            // and skipped. Its count, set above, stays on the card.
            if (!design) {
                popup->setEnabled(*type, false);
                continue;
            }
            popup->setCost(*type, std::to_string(design->cost()));
            ShipCardFill::fillCard(*popup, *type, *design, _slots);
            // Both a free ship under the limit and the full price are needed. With a limit of 4, a
            // count of 3 and a cost of 5, having 5 materials enables the type and having 4 does
            // not; with a count of 4 no amount does.
            bool enabled = limit > n && materials >= design->cost();
            // The technology is a further condition on top of the other two, so owning it lifts
            // neither the limit nor the price.
            if (type == ShipType::Starbase()) enabled = enabled && hasStarbase;
            popup->setEnabled(*type, enabled);
        }
        auto* rules = controller().gameRules();
        const auto& orbital = species.spacesStructureForType(*SpaceStructureType::Orbital());
        const auto& monolith = species.spacesStructureForType(*SpaceStructureType::Monolith());
        // A structure the species does not have gets an empty price text. Its enabled state does
        // not depend on this lookup; the rules are asked for it below in any case.
        popup->setOrbitalCost(orbital ? std::to_string(orbital->cost()) : std::string());
        popup->setMonolithCost(monolith ? std::to_string(monolith->cost()) : std::string());
        popup->setOrbitalEnabled(
            rules->canBuildSpaceStructure(SpaceStructureType::Orbital(), hexIdx, builder->color(), m));
        popup->setMonolithEnabled(
            rules->canBuildSpaceStructure(SpaceStructureType::Monolith(), hexIdx, builder->color(), m));

        // Each listener reads the payload as the type its notice carries, ShipType here and
        // SpaceStructureType in the next one, and fills the matching field of its own event.
        popup->addNoticeListener(Popup::SHIP_SELECTED_EVENT, whileAlive([this](engine::notice::Notice& n) {
                                     playClick();
                                     auto type = payloadOf(n).as<ShipType>();
                                     send(_shipSelectedEvent, [&type](event::PopupControllerBuildEvent& e) -> auto& {
                                         return e.resetShip(type);
                                     });
                                 }));
        popup->addNoticeListener(Popup::STRUCTURE_SELECTED_EVENT, whileAlive([this](engine::notice::Notice& n) {
                                     playClick();
                                     auto type = payloadOf(n).as<SpaceStructureType>();
                                     send(_structureSelectedEvent,
                                          [&type](event::PopupControllerBuildEvent& e) -> auto& {
                                              return e.resetStructure(type);
                                          });
                                 }));
        return popup;
    }

private:
    ShipCardFill::Slots _slots;
    std::shared_ptr<event::PopupControllerBuildEvent> _shipSelectedEvent;
    std::shared_ptr<event::PopupControllerBuildEvent> _structureSelectedEvent;
};

// One side of an explore popup: the single hex, or the left or the right one.
template <class AddPlanet, class AddWormhole, class SetFlags>
void fillSector(const model::board::sector::Sector& sector, AddPlanet&& addPlanet, AddWormhole&& addWormhole,
                SetFlags&& setFlags) {
    using model::population::PopulationType;
    // A sector without a planet list adds no planets, and one without a wormhole list adds no
    // wormholes. The flags at the end are set in either case, so an empty sector still gets its
    // values.
    if (const auto& planets = sector.planets()) {
        for (const auto& planet : *planets) {
            // A null planet and a planet without population places are both passed over, which
            // also makes at(0) below valid.
            const auto& places = planet ? planet->populationPlaces() : nullptr;
            if (!places || places->size() == 0) continue;
            const auto& first = places->at(0);
            std::shared_ptr<ResourceType> type;
            // The type stays null unless the first place accepts exactly one resource. A place
            // that accepts three, or that has no list, is thus passed on without a type. Later
            // places have no say in it.
            if (const auto& accepted = first->acceptedResourcesTypes(); accepted && accepted->size() == 1) {
                type = accepted->at(0);
            }
            std::shared_ptr<PopulationType> second;
            // A pointer, because there may be no second place: one place gives null, two places
            // give Normal or Advanced by the second. Places from the third on are not passed on.
            if (places->size() > 1) {
                second = places->at(1)->isAdvanced() ? PopulationType::Advanced() : PopulationType::Normal();
            }
            // A planet with a normal Money place followed by an advanced one arrives as Money,
            // Normal, Advanced.
            addPlanet(type, first->isAdvanced() ? *PopulationType::Advanced() : *PopulationType::Normal(), second);
        }
    }
    if (const auto& wormholes = sector.wormholes()) {
        for (const auto& direction : *wormholes) {
            if (direction) addWormhole(*direction);
        }
    }
    int32_t ancients = 0;
    // Summed over the ship types without telling them apart: 2 interceptors and 1 dreadnought of
    // the ancients give 3.
    for (const auto& type : ShipType::all()) ancients += sector.shipsPerPlayerAndType(*PlayerColor::Ancient(), *type);
    setFlags(sector.isArtifact(), sector.isDiscovery(), sector.victoryPoints(), ancients);
}

// One sector number in data leads to the single popup, two to the double one. Both are filled
// through fillSector, with callbacks that route the same facts to the popup's plain, left or right
// methods, and both end in the same listener.
class ExplorePopupHandler : public ChoicePopupHandler {
public:
    explicit ExplorePopupHandler(PopupControllerNode& c)
        : ChoicePopupHandler(c),
          _selectedEvent(std::make_shared<event::PopupControllerExplorationEvent>(
              event::PopupControllerExplorationEvent::SELECTED)) {}

    ModePtr popupModality() const override { return ui::PopupModalityMode::ActionBarTouchesEnabled(); }

protected:
    PopupPtr createPopupDisplay() override {
        const auto& numbers = std::any_cast<const std::vector<int32_t>&>(data);
        // This makes reading numbers[0] valid in both branches; numbers[1] is read only where the
        // size is at least 2.
        if (numbers.empty()) throw runtime::error::Error("no sector to explore");
        auto m = model();
        // The lookup throws before a popup is made, so no popup is built around a missing sector.
        auto sectorOf = [&m](int32_t number) {
            auto sector = m->sectorForSectorNumber(number);
            if (!sector) throw runtime::error::Error("no sector numbered " + std::to_string(number));
            return sector;
        };
        // The popups need the planet count in their constructors, before the first planet is
        // added. A sector without a planet list counts as 0.
        auto planetCount = [](const model::board::sector::Sector& sector) {
            return sector.planets() ? sector.planets()->size() : 0;
        };
        auto texts = controller().localeService();
        auto art = controller().assetManager();
        PopupPtr result;
        // The branches make different popup classes, each with its own event name. Keeping the
        // popup as its base type and the name apart lets one listener below serve both.
        const char* eventType = nullptr;
        if (numbers.size() == 1) {
            auto sector = sectorOf(numbers[0]);
            auto popup = std::make_shared<popups::ExplorePopupDisplay>(numbers[0], planetCount(*sector), art, texts);
            // The callbacks capture popup by reference, which is enough because fillSector calls
            // them before it returns and does not store them.
            fillSector(
                *sector, [&](const auto& type, const auto& first, const auto& second) {
                    popup->addPlanet(type, first, second);
                },
                [&](const auto& direction) { popup->addWormholeImage(direction); },
                [&](bool artifact, bool discovery, int32_t vp, int32_t ancients) {
                    popup->setArtifactVisible(artifact);
                    popup->setDiscoveryVisible(discovery);
                    popup->setVictoryPoints(vp);
                    popup->setAncientCount(ancients);
                });
            result = popup;
            eventType = popups::ExplorePopupDisplay::TRIGGERED_EVENT;
        } else {
            // A species that draws two sees them side by side; further numbers are not shown.
            auto left = sectorOf(numbers[0]);
            // The first number is the left sector and the second the right one. The constructor
            // arguments and the two fills below have to keep this order, or a side would show the
            // other sector's contents under its number.
            auto right = sectorOf(numbers[1]);
            auto popup = std::make_shared<popups::DoubleExplorePopupDisplay>(
                numbers[0], planetCount(*left), numbers[1], planetCount(*right), art, texts);
            fillSector(
                *left, [&](const auto& type, const auto& first, const auto& second) {
                    popup->addLeftHexPlanet(type, first, second);
                },
                [&](const auto& direction) { popup->addLeftHexWormholeImage(direction); },
                [&](bool artifact, bool discovery, int32_t vp, int32_t ancients) {
                    popup->setLeftHexArtifactVisible(artifact);
                    popup->setLeftHexDiscoveryVisible(discovery);
                    popup->setLeftHexVictoryPoints(vp);
                    popup->setLeftHexAncientCount(ancients);
                });
            fillSector(
                *right, [&](const auto& type, const auto& first, const auto& second) {
                    popup->addRightHexPlanet(type, first, second);
                },
                [&](const auto& direction) { popup->addRightHexWormholeImage(direction); },
                [&](bool artifact, bool discovery, int32_t vp, int32_t ancients) {
                    popup->setRightHexArtifactVisible(artifact);
                    popup->setRightHexDiscoveryVisible(discovery);
                    popup->setRightHexVictoryPoints(vp);
                    popup->setRightHexAncientCount(ancients);
                });
            result = popup;
            eventType = popups::DoubleExplorePopupDisplay::TRIGGERED_EVENT;
        }
        result->addNoticeListener(eventType, whileAlive([this](engine::notice::Notice& n) {
                                      playClick();
                                      // The number from the popup goes out as an index, as it
                                      // stands; it is not turned into a sector number here.
                                      const auto index = static_cast<int32_t>(payloadOf(n).number());
                                      send(_selectedEvent,
                                           [index](event::PopupControllerExplorationEvent& e) -> auto& {
                                               return e.resetIndex(index);
                                           });
                                  }));
        return result;
    }

private:
    std::shared_ptr<event::PopupControllerExplorationEvent> _selectedEvent;
};

}  // namespace

// Makes a new handler at each call, so first-call flags and card slots are not shared between two
// of them. A kind outside this group gives null, not an error, which lets a caller go on to
// makeAnnouncementHandler.
std::shared_ptr<PopupVisibilityHandler> makeActionChoiceHandler(PopupControllerNode& controller, Kind kind) {
    switch (kind) {
        case Kind::ProposeDiplomacy:
            return std::make_shared<ProposeDiplomacyPopupHandler>(controller);
        case Kind::ReplyDiplomacy:
            return std::make_shared<ReplyDiplomacyPopupHandler>(controller);
        case Kind::MoveShip:
            return std::make_shared<MoveShipPopupHandler>(controller);
        case Kind::Build:
            return std::make_shared<BuildPopupHandler>(controller);
        case Kind::Explore:
            return std::make_shared<ExplorePopupHandler>(controller);
        default:
            return nullptr;
    }
}

}  // namespace tavimore::display::navigation::screens::game::controllers::popuphandlers
