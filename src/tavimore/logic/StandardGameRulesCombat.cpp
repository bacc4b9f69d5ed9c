// The rules of combat dice, hits and destruction.
#include "tavimore/logic/StandardGameRules.h"

#include "orvik/collection/CollectionUtil.h"
#include "orvik/random/Random.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/PopulationDestructionSpeciesAbility.h"

namespace tavimore::logic {

using model::ModelUtil;
using model::board::sector::Orbital;
using model::board::sector::Planet;
using model::board::sector::PopulationPlace;
using model::ship::shippartability::CannonShipPartAbility;
using model::ship::shippartability::WeaponShipPartAbility;

// The unsigned remainder lies in 0 to 5, so adding 1 gives 1 to 6; a draw of 13 leaves 1 and
// becomes a 2. Each roll advances the generator handed in.
int32_t StandardGameRules::roll6DieWithLogicRandom(Random& random, const Ptr<GameModel>&) {
    return static_cast<int32_t>(random.nextUnsignedInteger() % 6U) + 1;
}

// The answer depends on the species of the sector's owner, not of the one attacking. A sector
// without owner, or an owner whose profile is not a player species or has no abilities, gives
// false.
bool StandardGameRules::isHexModelWithEasyPopulationDestruction(const Ptr<HexModel>& hexModel,
                                                                const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    const auto& sector = RulesSupport::present(hexModel).sector();
    if (!sector || !sector->ownerColor()) return false;
    auto profile = std::dynamic_pointer_cast<model::species::PlayerSpeciesProfile>(
        model.speciesProfileForPlayerColor(sector->ownerColor()));
    if (!profile || !profile->speciesAbilities()) return false;
    return orvik::collection::CollectionUtil::findObjectOfClass<
               model::speciesability::PopulationDestructionSpeciesAbility>(*profile->speciesAbilities()) != nullptr;
}

// Empties every occupied population place and sorts the cubes by how many resource types the place
// takes: one type goes straight to the owner's graveyard, three types and orbitals are counted for
// the caller. Both counters are added to, not reset, so the caller sets their start value.
void StandardGameRules::destroySectorOnHexModel(const Ptr<HexModel>& hexModel, int32_t& populationPlacesToResolve,
                                                int32_t& orbitalsToResolve, const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    const Sector& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    auto owner = RulesSupport::playerModelFor(sector.ownerColor(), model);
    const auto& planets = RulesSupport::present(sector.planets());
    for (int32_t i = 0; i < planets.size(); ++i) {
        auto planet = ModelUtil::elementAt<Planet>(planets, i);
        const auto& places = RulesSupport::present(planet->populationPlaces());
        // An orbital's one place takes two types: its cube is counted here, not below.
        if (dynamic_cast<const Orbital*>(planet.get()) && planet->isAnyPopulationPlaceOccupied()) {
            // Has to come before the loop over the places, which clears the occupancy this test
            // reads.
            orbitalsToResolve = ModelUtil::addInt(orbitalsToResolve, 1);
        }
        for (const auto& place : places) {
            if (!RulesSupport::present(place).isOccupied()) continue;
            place->setIsOccupied(false);
            const auto& types = RulesSupport::present(place->acceptedResourcesTypes());
            // With one occupied place taking three types and two taking one type each,
            // populationPlacesToResolve grows by 1 and the graveyards by 2 in all.
            if (types.size() == 3) {
                populationPlacesToResolve = ModelUtil::addInt(populationPlacesToResolve, 1);
            } else if (types.size() == 1) {
                const auto& type = RulesSupport::present(types.at(0));
                owner->setGraveyardsResources(ModelUtil::addInt(owner->graveyardsResourcesForType(type), 1), type);
            }
        }
    }
}

// Keeps two tallies in step, the ships of the player model and those of the sector, by taking the
// same count from both.
void StandardGameRules::destroyShips(const Ptr<ShipType>& shipType, int32_t count, const Ptr<HexModel>& hexModel,
                                     const Ptr<PlayerColor>& playerColor, const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    const ShipType& type = RulesSupport::present(shipType);
    Sector& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    // The ancients have no player model: only the sector changes.
    const PlayerColor& color = RulesSupport::present(playerColor);
    if (playerColor != PlayerColor::Ancient()) {
        RulesSupport::playerModelFor(playerColor, model)->subtractShips(count, type);
    }
    sector.subtractShips(count, color, type);
}

// A die hits when its value plus the shooter's computers minus the target's shields reaches 6.
// With 2 computers against 1 shield a 5 gives 6 and hits, while a 4 gives 5 and misses.
bool StandardGameRules::isHit(const Ptr<Hit>& hit, const Ptr<Ship>& destinationShip, const Ptr<GameModel>&) {
    const Hit& die = RulesSupport::present(hit);
    if (!runtime::objectCast<const WeaponShipPartAbility>(die.weapon().get())) return false;
    // The two extremes are settled before the sum: a 1 misses even with 5 computers and no
    // shields, and a 6 hits even against 3 shields without computers, although the sum would say
    // otherwise.
    if (die.value() == 1) return false;
    if (die.value() == 6) return true;
    return die.value() + RulesSupport::present(die.sourceShip()).computers() -
               RulesSupport::present(destinationShip).shields() >=
           6;
}

// Works like isHit with two differences: the weapon must be a cannon, and no shields are
// subtracted. With 1 computer a 5 is enough and a 4 is not.
bool StandardGameRules::isPlanetHit(const Ptr<Hit>& hit, const Ptr<GameModel>&) {
    const Hit& die = RulesSupport::present(hit);
    if (!runtime::objectCast<const CannonShipPartAbility>(die.weapon().get())) return false;
    // A 1 misses population as it misses ships.
    if (die.value() == 1) return false;
    if (die.value() == 6) return true;
    return die.value() + RulesSupport::present(die.sourceShip()).computers() >= 6;
}

// Once destroySectorOnHexModel has emptied every place, this turns false even though the sector
// still has its owner.
bool StandardGameRules::canAttackPlanetsOnHexModel(const Ptr<HexModel>& hexModel) {
    const Sector& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    return sector.ownerColor() && sector.isAnyPopulationPlaceOccupied();
}

// Tries the broad reasons first: neutron bombs, or a defender whose population is easy to destroy,
// settle it without looking at any ship design. Otherwise at least one ship type present in the
// sector needs a cannon in the player's design.
bool StandardGameRules::isAnyShipCanAttackPlanetForPlayerColor(const Ptr<PlayerColor>& playerColor,
                                                               const Ptr<HexModel>& hexModel,
                                                               const Ptr<GameModel>& gameModel) {
    const GameModel& model = RulesSupport::present(gameModel);
    const PlayerColor& color = RulesSupport::present(playerColor);
    // Answered before the player lookup, since the ancients have no player model to find.
    if (playerColor == PlayerColor::Ancient()) return false;
    auto player = RulesSupport::playerModelFor(playerColor, model);
    if (RulesSupport::present(player->technologyTrack())
            .hasTechnologyWithName(model::research::technology::TechnologyFactory::neutronBombsTechnology())) {
        return true;
    }
    if (isHexModelWithEasyPopulationDestruction(hexModel, gameModel)) return true;
    const Sector& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    for (const auto& type : ShipType::all()) {
        // A design with cannons counts for nothing while no ship of that type is in the sector.
        if (sector.shipsPerPlayerAndType(color, *type) == 0) continue;
        auto cannons = RulesSupport::present(model.shipDesignForTypeAndPlayerColor(*type, playerColor))
                           .filterCannonAbilities();
        if (cannons && cannons->size() > 0) return true;
    }
    return false;
}

}  // namespace tavimore::logic
