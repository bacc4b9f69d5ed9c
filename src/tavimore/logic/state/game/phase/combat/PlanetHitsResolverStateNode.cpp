/*
 * Takes population cubes off the planets and orbitals of a battle hex, one assigned die after
 * another, and books each lost cube with the sector's owner. Cubes whose resource is fixed enter a
 * graveyard during the loop; the others are counted in two local totals and added to the owner's
 * pending counts at the end through addCubesToResolve. All of it happens in the first execute,
 * which pushes no further state. The dice come from the game model's hits, so these must still be
 * the ones the assignment's indexes refer to.
 */
#include "tavimore/logic/state/game/phase/combat/PlanetHitsResolverStateNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/shippartability/WeaponShipPartAbility.h"

namespace tavimore::logic::state::game::phase::combat {

using model::ModelUtil;
using model::board::sector::Orbital;
using orvik::collection::TypedMap;

ORVIK_DEFINE_CLASS(PlanetHitsResolverStateNode,
                   "com.veltrane.logic.state.game.phase.combat::PlanetHitsResolverStateNode", AbstractStateNode)

PlanetHitsResolverStateNode::PlanetHitsResolverStateNode(const HitAssignmentPtr& assignedHits,
                                                         std::shared_ptr<model::board::HexModel> battlePlaceHexModel,
                                                         std::string name)
    : AbstractStateNode(std::move(name)),
      _assignedHits(TypedMap<int32_t, int32_t>::create()),
      _battlePlaceHexModel(std::move(battlePlaceHexModel)) {
    // Copied entry by entry into a map of its own, so later changes to the caller's map do not
    // reach this state.
    if (assignedHits) {
        assignedHits->forEach([this](const int32_t& hitIndex, const int32_t& planetIndex) {
            _assignedHits->set(hitIndex, planetIndex);
        });
    }
}

PlanetHitsResolverStateNode::~PlanetHitsResolverStateNode() = default;

void PlanetHitsResolverStateNode::addCubesToResolve(const std::shared_ptr<model::board::HexModel>& hexModel,
                                                    int32_t populationPlaces, int32_t orbitals,
                                                    const model::GameModelNode& gameModel) {
    const auto& sector = RulesSupport::present(RulesSupport::present(hexModel).sector());
    auto owner = RulesSupport::playerModelFor(sector.ownerColor(), gameModel);
    // Added, not set: with 2 places pending from an earlier hex and 1 lost now, the owner has 3 to
    // resolve.
    owner->setPopulationPlacesToResolveForGraveyard(
        ModelUtil::addInt(owner->populationPlacesToResolveForGraveyard(), populationPlaces));
    owner->setOrbitalsToResolveForGraveyard(ModelUtil::addInt(owner->orbitalsToResolveForGraveyard(), orbitals));
}

runtime::Value PlanetHitsResolverStateNode::execute() {
    if (_isDone) return previousStateResult();
    _isDone = true;
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    const auto& hits = RulesSupport::present(gameModel->hits());
    const auto& sector = RulesSupport::present(RulesSupport::present(_battlePlaceHexModel).sector());
    const auto& planets = RulesSupport::present(sector.planets());
    auto owner = RulesSupport::playerModelFor(sector.ownerColor(), *gameModel);
    int32_t populationPlaces = 0;
    int32_t orbitals = 0;
    _assignedHits->forEach([&](const int32_t& hitIndex, const int32_t& planetIndex) {
        // The planet index comes from the assignment, so it is checked before it is used on the
        // list; such a return ends this die alone and the loop goes on with the next.
        if (planetIndex < 0 || planetIndex >= planets.size()) return;
        auto hit = hits.hitForIndex(hitIndex);
        if (!rules->isPlanetHit(hit, gameModel)) return;
        const auto& planet = RulesSupport::present(planets.at(planetIndex));
        const auto& places = RulesSupport::present(planet.populationPlaces());
        // Orbital derives from Planet and is told apart by its run-time type. It loses one cube
        // per hit, whatever the weapon's damage, and this branch returns so that the planet rules
        // below do not apply to it as well.
        if (dynamic_cast<const Orbital*>(&planet)) {
            // Only a cube that is there can be removed.
            for (const auto& place : places) {
                if (!place || !place->isOccupied()) continue;
                place->setIsOccupied(false);
                ++orbitals;
                break;
            }
            return;
        }
        const auto* weapon =
            dynamic_cast<const model::ship::shippartability::WeaponShipPartAbility*>(hit->weapon().get());
        // A hit without a weapon ability counts as one damage.
        int32_t damages = weapon ? weapon->damages() : 1;
        for (const auto& place : places) {
            // Each point of damage empties one occupied place, in list order. With damage 3 and
            // two occupied places both are emptied and the last point is lost; it does not pass to
            // another planet.
            if (damages <= 0) break;
            if (!place || !place->isOccupied()) continue;
            place->setIsOccupied(false);
            --damages;
            const auto& accepted = RulesSupport::present(place->acceptedResourcesTypes());
            // A place that accepts several resources leaves open which graveyard gets the cube, so
            // it is just counted for the owner's later choice. With a single accepted type there
            // is nothing to choose.
            if (accepted.size() > 1) {
                ++populationPlaces;
            } else if (accepted.size() == 1) {
                const auto& type = RulesSupport::present(accepted.at(0));
                owner->setGraveyardsResources(ModelUtil::addInt(owner->graveyardsResourcesForType(type), 1), type);
            }
        }
    });
    // Called once after all dice, with zeros when nothing is left to choose, which leaves the
    // pending counts as they were.
    addCubesToResolve(_battlePlaceHexModel, populationPlaces, orbitals, *gameModel);
    return previousStateResult();
}

}  // namespace tavimore::logic::state::game::phase::combat
