/*
 * Turns a ship blueprint into the calls that draw its card. The general routine walks the ship
 * once and pushes stats, then fixed parts, then slot parts into three callbacks, so it knows
 * nothing of any popup. The card routine binds those callbacks to one ship type of a popup. The
 * species lookup stands apart from this and shares no state with it.
 */
#include "tavimore/display/navigation/screens/game/controllers/ShipCardFill.h"

#include <string>
#include <utility>

#include "runtime/error/ArgumentError.h"
#include "tavimore/display/game/ui/popups/ShipCardsPopupDisplay.h"

#include "tavimore/model/Species.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace tavimore::display::navigation::screens::game::controllers {

namespace {

// Matches a part with exactly one ability, that one being an initiative bonus. A part with two
// abilities is never matched, and a null list or null entry gives false, so such parts stay
// listed.
bool onlyAddsInitiative(const model::ship::ShipPart& part) {
    const auto& abilities = part.shipPartAbilities();
    return abilities && abilities->size() == 1 && abilities->at(0) &&
           model::ship::shippartability::InitiativeBonusShipPartAbility::staticClass().isInstance(*abilities->at(0));
}

}  // namespace

void ShipCardFill::fill(const model::ship::Ship& ship, Slots& slots, bool allBasicLook, const StatSink& stat,
                        const FixedPartSink& fixedPart, const SlotPartSink& slotPart) {
    stat("initiative", std::to_string(ship.initiative()), ship.initiative() > 0);
    stat("computer", std::to_string(ship.computers()), ship.computers() > 0);
    stat("hull", std::to_string(ship.hull()), ship.hull() > 0);
    stat("move", std::to_string(ship.speed()), ship.speed() > 0);
    stat("shield", std::to_string(ship.shields()), ship.shields() > 0);
    stat("source", std::to_string(ship.usedPower()) + "/" + std::to_string(ship.totalPower()), true);
    if (const auto& fixed = ship.immutableShipParts()) {
        for (const auto& part : *fixed) {
            if (part && !onlyAddsInitiative(*part)) fixedPart(part->name());
        }
    }
    // The pointer is taken by reference, so a list created here stays with the caller and serves
    // later calls.
    if (!slots) slots = orvik::collection::TypedList<model::ship::ShipPart>::create();
    slots->clear();
    ship.allMutableShipParts(slots);
    for (const auto& part : *slots) {
        // A null entry still makes a call, which keeps the calls in step with the slots; skipping
        // it would shift every later part. It passes false even under allBasicLook.
        if (part) {
            slotPart(part->name(), allBasicLook || part->isBasicPart());
        } else {
            slotPart(EMPTY_SLOT, false);
        }
    }
}

void ShipCardFill::fillCard(::tavimore::display::game::ui::popups::ShipCardsPopupDisplay& popup,
                            const model::ship::ShipType& type, const model::ship::Ship& ship, Slots& slots) {
    popup.setDefaultInitiative(type, ship.baseInitiative());
    // The callbacks capture locals by reference, which holds because fill calls them only before
    // it returns.
    fill(
        ship, slots, /*allBasicLook=*/false,
        [&](std::string_view stat, std::string value, bool enabled) {
            popup.setStat(type, stat, std::move(value), enabled);
        },
        [&](const std::string& name) { popup.addPredefinedShipPart(type, name); },
        [&](const std::string& name, bool basic) { popup.addShipPart(type, name, basic); });
}

std::shared_ptr<model::Species> speciesOfPlayer(const model::player::PlayerModel& player) {
    // A missing species profile and a name the lookup answers with null both lead to the throw
    // below, so callers never receive null.
    auto species = player.species() ? model::Species::getSpeciesByFullName(player.species()->name()) : nullptr;
    if (!species) throw runtime::error::ArgumentError("player without a known species");
    return species;
}

}  // namespace tavimore::display::navigation::screens::game::controllers
