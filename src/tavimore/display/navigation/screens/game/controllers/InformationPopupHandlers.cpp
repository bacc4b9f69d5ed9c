// The handlers of the popups that only inform: the new round and begin turn
// announcements and the planet, orbital and fleet cards.

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/collection/TypedList.h"
#include "runtime/Value.h"
#include "runtime/error/Error.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/popups/BeginTurnPopupDisplay.h"
#include "tavimore/display/game/ui/popups/NewRoundPopupDisplay.h"
#include "tavimore/display/game/ui/popups/OrbitalInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlanetInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlayerFleetInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/SpecialFleetInfoPopupDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/IPopupRules.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupData.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupHandlers.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/ShipCardFill.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/PlayerProfile.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/profile/AncientProfile.h"

namespace tavimore::display::navigation::screens::game::controllers::popuphandlers {

namespace {

namespace ui = ::tavimore::display::game::ui;
namespace popups = ::tavimore::display::game::ui::popups;
using Kind = PopupControllerNode::Kind;
using PopupPtr = std::shared_ptr<ui::PopupDisplay>;

// The base every information handler shares: built from the controller as bound.
class InformationHandler : public PopupVisibilityHandler {
public:
    explicit InformationHandler(PopupControllerNode& c)
        : PopupVisibilityHandler(c, c.uiLayer(), c.animationClock(), c.audioManager()) {}

protected:
    // Throws instead of returning null, so the createPopupDisplay methods can use the result
    // unchecked. The caller's shared pointer also keeps the model alive while references into it
    // are in use.
    std::shared_ptr<model::GameModelNode> model() const {
        auto m = controller().activeGameModel();
        if (!m) throw runtime::error::Error("no game model");
        return m;
    }
    // A missing hex and a hex without a sector end in the same error, which names the index: 12
    // gives "no sector at hex 12". Callers may therefore dereference the result at once.
    std::shared_ptr<model::board::sector::Sector> sectorAt(int32_t hexIdx) const {
        auto hex = model()->boardModel()->hexModelForIndex(hexIdx);
        if (!hex || !hex->sector()) throw runtime::error::Error("no sector at hex " + std::to_string(hexIdx));
        return hex->sector();
    }
};

// Lists the technologies added last and then the players in playing order, each with a victory
// point text. Either list may be null in the model, and its part of the popup is then left out.
class NewRoundPopupHandler : public InformationHandler {
public:
    using InformationHandler::InformationHandler;

protected:
    PopupPtr createPopupDisplay() override {
        auto m = model();
        // The popup is given the model's round plus one, so a current round of 0 is announced as
        // 1.
        const int32_t round = m->currentRound() + 1;
        auto popup = std::make_shared<popups::NewRoundPopupDisplay>(round, controller().assetManager(),
                                                                    controller().localeService());
        if (const auto& techs = m->lastAddedTechnologies()) {
            // The set holds each technology once, with its count, in first-added order.
            for (int32_t i = 0; i < techs->size(); ++i) {
                auto tech = techs->get(i).as<model::research::technology::Technology>();
                // An entry that does not convert to a Technology is passed over; the index still
                // advances, so elementCountAt(i) keeps matching the entry read at i.
                if (!tech) continue;
                popup->addTechDisplay(tech->name(), *tech->category(), techs->elementCountAt(i), tech->cost(),
                                      tech->minimalCost());
            }
        }
        if (const auto& order = m->playerOrder()) {
            for (const auto& color : *order) {
                auto player = m->playerModelForColor(color);
                // A colour in the order without a player model is skipped, and the remaining
                // avatars keep their relative order.
                if (!player) continue;
                _range = controller().gameRules()->victoryPointsRangeForPlayerColor(color, m);
                // Equal ends collapse to one number: {7, 7} gives "7", while {5, 9} gives "5-9".
                const std::string vp = _range[0] == _range[1]
                                           ? std::to_string(_range[0])
                                           : std::to_string(_range[0]) + "-" + std::to_string(_range[1]);
                popup->addPlayerAvatar(player->profile()->name(), *speciesOfPlayer(*player), vp);
            }
        }
        return popup;
    }

private:
    // Scratch space for one player's range, overwritten on each pass of the loop in
    // createPopupDisplay and read only within that pass. After the loop it holds the last listed
    // player's values, so nothing else should rely on it.
    std::array<int32_t, 2> _range{};
};

// Announces the player whose colour is current when the popup is created. The name and species are
// read at that moment, so the handler needs no data of its own.
class BeginTurnPopupHandler : public InformationHandler {
public:
    using InformationHandler::InformationHandler;

protected:
    PopupPtr createPopupDisplay() override {
        auto m = model();
        auto player = m->playerModelForColor(m->currentPlayerColor());
        if (!player) throw runtime::error::Error("no current player");
        return std::make_shared<popups::BeginTurnPopupDisplay>(player->profile()->name(), *speciesOfPlayer(*player),
                                                               controller().assetManager(),
                                                               controller().localeService());
    }
};

class PlanetInfoPopupHandler : public InformationHandler {
public:
    using InformationHandler::InformationHandler;

protected:
    PopupPtr createPopupDisplay() override {
        // The cast throws std::bad_any_cast if data holds another type. It binds a reference into
        // data, so data must not be replaced while info is in use.
        const auto& info = std::any_cast<const popupdata::PlanetInfo&>(data);
        if (!info.planet) throw runtime::error::Error("no planet");
        const auto& places = info.planet->populationPlaces();
        // The type stays null unless the first place accepts exactly one resource type. A first
        // place accepting two, or a planet without places, passes null to the popup; later places
        // are not consulted for it.
        std::shared_ptr<model::ResourceType> type;
        if (places && places->size() > 0) {
            const auto& accepted = places->at(0)->acceptedResourcesTypes();
            if (accepted && accepted->size() == 1) type = accepted->at(0);
        }
        auto popup = std::make_shared<popups::PlanetInfoPopupDisplay>(type, info.sectorId, controller().assetManager(),
                                                                      controller().localeService());
        // The popup holds two places; a planet has no more.
        for (int32_t i = 0; places && i < places->size() && i < 2; ++i) {
            const auto& place = places->at(i);
            // The second argument is true for a basic place, hence the negation: an advanced,
            // occupied place at index 1 calls setPopulationAt(1, false, true).
            popup->setPopulationAt(i, !place->isAdvanced(), place->isOccupied());
        }
        return popup;
    }
};

// Shows an orbital as populated or not, judged by its first population place alone.
class OrbitalInfoPopupHandler : public InformationHandler {
public:
    using InformationHandler::InformationHandler;

protected:
    PopupPtr createPopupDisplay() override {
        // PopupData has no struct for this popup: data must hold exactly an OrbitalPtr, as
        // any_cast does not convert between pointer types. A null pointer passes the cast and is
        // caught by the next check.
        const auto& orbital = std::any_cast<const IPopupController::OrbitalPtr&>(data);
        if (!orbital) throw runtime::error::Error("no orbital");
        const auto& places = orbital->populationPlaces();
        // The order of the tests matters: a null list and then an empty one are ruled out before
        // at(0) is read. Both count as unpopulated.
        const bool populated = places && places->size() > 0 && places->at(0)->isOccupied();
        return std::make_shared<popups::OrbitalInfoPopupDisplay>(populated, controller().assetManager(),
                                                                 controller().localeService());
    }
};

// Shows one player's ships in one hex, with a card for each ship type, including types of which
// the player has none there.
class PlayerFleetInfoPopupHandler : public InformationHandler {
public:
    using InformationHandler::InformationHandler;

protected:
    PopupPtr createPopupDisplay() override {
        const auto& info = std::any_cast<const popupdata::PlayerFleetInfo&>(data);
        auto m = model();
        auto player = m->playerModelForColor(info.playerColor);
        // Checked before the popup is built, because the profile, the species and every card below
        // are read from this player.
        if (!player) throw runtime::error::Error("no player of that colour");
        auto sector = sectorAt(info.hexIdx);
        auto popup = std::make_shared<popups::PlayerFleetInfoPopupDisplay>(
            player->profile()->name(), *speciesOfPlayer(*player), controller().assetManager(),
            controller().localeService());
        for (const auto& type : model::ship::ShipType::all()) {
            // Counts only this player's ships of the type in the chosen sector, while the limit
            // shown beside it comes from the species. Two ships under a limit of 8 read "x2/8".
            const int32_t count = sector->shipsPerPlayerAndType(*info.playerColor, *type);
            const auto& ship = player->species()->shipDesignForType(*type);
            popup->setCount(
                *type, "x" + std::to_string(count) + "/" + std::to_string(player->species()->shipsLimitForType(*type)));
            // A type with no ships here is disabled but still gets its count, such as "x0/8", and
            // its design below.
            popup->setEnabled(*type, count > 0);
            // Without a design there is nothing to fill the card from, but the count and the
            // enabled state set above still stand.
            if (!ship) continue;
            ShipCardFill::fillCard(*popup, *type, *ship, _slots);
        }
        return popup;
    }

private:
    // Handed to fillCard for each ship type in turn, so it is shared by all the cards of one
    // popup.
    ShipCardFill::Slots _slots;
};

// The common build for fleets of the Ancient colour. createPopupDisplay fixes the steps, and a
// subclass supplies the name, the ship type that selects both the count and the design, and the
// icon.
class SpecialFleetInfoPopupHandler : public InformationHandler {
public:
    using InformationHandler::InformationHandler;

protected:
    // This and the next two methods throw instead of being pure virtual, so the compiler does not
    // report a subclass that forgets one; it fails when createPopupDisplay reaches the call.
    virtual std::string getName() const { throw runtime::error::Error("abstract method"); }
    virtual const std::shared_ptr<model::ship::ShipType>& getShipType() const {
        throw runtime::error::Error("abstract method");
    }
    virtual void setIcon(popups::SpecialFleetInfoPopupDisplay&) const {
        throw runtime::error::Error("abstract method");
    }

    PopupPtr createPopupDisplay() override {
        // Casting by value needs data to hold exactly an int32_t: an index stored as another
        // integer type, such as int64_t, throws std::bad_any_cast.
        const int32_t hexIdx = std::any_cast<int32_t>(data);
        auto m = model();
        auto sector = sectorAt(hexIdx);
        const auto& type = getShipType();
        // The count is taken under the Ancient colour whatever the subclass, so a new kind of
        // fleet fits here only if its ships are stored under that colour too.
        const int32_t count = sector->shipsPerPlayerAndType(*model::PlayerColor::Ancient(), *type);
        auto texts = controller().localeService();
        const std::string quantity =
            texts->getString("ship_ui", "SHIP_DATA_DISPLAY_QUANTITY_TEMPLATE", {runtime::Value(count)});
        auto popup = std::make_shared<popups::SpecialFleetInfoPopupDisplay>(getName(), quantity,
                                                                            controller().assetManager(), texts);
        // The conditional yields a temporary, which the reference keeps alive to the end of the
        // method. With no ancient species it is null.
        const auto& ship = m->ancientSpecies() ? m->ancientSpecies()->shipDesignForType(*type) : nullptr;
        // Without a design the popup still shows its name, quantity and icon, only without stats
        // and ship parts.
        if (ship) {
            // The three callbacks capture the local popup by reference, so they may be called only
            // until this method returns.
            ShipCardFill::fill(
                *ship, _slots, /*allBasicLook=*/true,
                [&](std::string_view stat, std::string value, bool enabled) {
                    popup->setStat(stat, std::move(value), enabled);
                },
                [&](const std::string& name) { popup->addPredefinedShipPart(name); },
                [&](const std::string& name, bool basic) { popup->addShipPart(name, basic); });
        }
        setIcon(*popup);
        return popup;
    }

private:
    ShipCardFill::Slots _slots;
};

// Shown under the ancient cruiser's name, but counted and designed as an Interceptor: the ship
// type is the key under which these ships are looked up, not the text the player sees.
class AncientFleetInfoPopupHandler : public SpecialFleetInfoPopupHandler {
public:
    using SpecialFleetInfoPopupHandler::SpecialFleetInfoPopupHandler;

protected:
    std::string getName() const override {
        return controller().localeService()->getString("ship_ui", "ANCIENT_CRUISER_NAME");
    }
    const std::shared_ptr<model::ship::ShipType>& getShipType() const override {
        return model::ship::ShipType::Interceptor();
    }
    void setIcon(popups::SpecialFleetInfoPopupDisplay& popup) const override { popup.setAncientShipIcon(); }
};

// Uses the Dreadnought entry of the same Ancient colour and species, which keeps its count and
// design apart from those of AncientFleetInfoPopupHandler.
class GCDSFleetInfoPopupHandler : public SpecialFleetInfoPopupHandler {
public:
    using SpecialFleetInfoPopupHandler::SpecialFleetInfoPopupHandler;

protected:
    std::string getName() const override { return controller().localeService()->getString("ship_ui", "GCDS_NAME"); }
    const std::shared_ptr<model::ship::ShipType>& getShipType() const override {
        return model::ship::ShipType::Dreadnought();
    }
    void setIcon(popups::SpecialFleetInfoPopupDisplay& popup) const override { popup.setGCDSIcon(); }
};

}  // namespace

// Creates a new handler on each call. A kind not listed gives null, which the caller must check
// for; a new information popup needs both its class above and a case here.
std::shared_ptr<PopupVisibilityHandler> makeInformationHandler(PopupControllerNode& controller, Kind kind) {
    switch (kind) {
        case Kind::NewRound:
            return std::make_shared<NewRoundPopupHandler>(controller);
        case Kind::BeginTurn:
            return std::make_shared<BeginTurnPopupHandler>(controller);
        case Kind::PlanetInfo:
            return std::make_shared<PlanetInfoPopupHandler>(controller);
        case Kind::OrbitalInfo:
            return std::make_shared<OrbitalInfoPopupHandler>(controller);
        case Kind::PlayerFleetInfo:
            return std::make_shared<PlayerFleetInfoPopupHandler>(controller);
        case Kind::AncientFleetInfo:
            return std::make_shared<AncientFleetInfoPopupHandler>(controller);
        case Kind::GCDSFleetInfo:
            return std::make_shared<GCDSFleetInfoPopupHandler>(controller);
        default:
            return nullptr;
    }
}

}  // namespace tavimore::display::navigation::screens::game::controllers::popuphandlers
