/*
 * Carries out one attack on the population of a hex, either by wiping it at once or by rolling
 * cannon dice. The wipe hands its cube counts straight to PlanetHitsResolverStateNode's helper and
 * returns. The dice path collects Hit objects, records them in the game model's hit list and
 * pushes AssignPlanetHitsStateNode with the resulting indexes. The work happens in a single
 * execute call; the call after that only returns to the previous state.
 */
#include "tavimore/logic/state/game/phase/combat/AttackPlanetStateNode.h"

#include <utility>

#include "orvik/collection/ArrayList.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/state/game/phase/combat/AssignPlanetHitsStateNode.h"
#include "tavimore/logic/state/game/phase/combat/PlanetHitsResolverStateNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"

namespace tavimore::logic::state::game::phase::combat {

using model::combat::FleetUnit;
using model::combat::Hit;
using model::ship::shippartability::CannonShipPartAbility;
using quandrel::core::Node;

ORVIK_DEFINE_CLASS(AttackPlanetStateNode, "com.veltrane.logic.state.game.phase.combat::AttackPlanetStateNode",
                   AbstractStateNode)

AttackPlanetStateNode::AttackPlanetStateNode(FleetPtr attackerFleet,
                                             std::shared_ptr<model::board::HexModel> battlePlaceHexModel,
                                             std::string name)
    : AbstractStateNode(std::move(name)),
      _attackerFleet(std::move(attackerFleet)),
      _battlePlaceHexModel(std::move(battlePlaceHexModel)) {}

AttackPlanetStateNode::~AttackPlanetStateNode() = default;

runtime::Value AttackPlanetStateNode::execute() {
    if (_isDone) return previousStateResult();
    // Marked done before any work, so the return from the pushed assignment state does not roll a
    // second set of dice.
    _isDone = true;
    auto gameModel = requireGameModel();
    auto rules = requireGameRules();
    const auto& attacker = RulesSupport::present(_attackerFleet);
    auto attackerPlayer = RulesSupport::playerModelFor(attacker.ownerColor(), *gameModel);
    bool neutronBombs = RulesSupport::present(attackerPlayer->technologyTrack())
                            .hasTechnologyWithName(model::research::technology::TechnologyFactory::neutronBombsTechnology());
    if (neutronBombs || rules->isHexModelWithEasyPopulationDestruction(_battlePlaceHexModel, gameModel)) {
        _isNeutronBombs = true;
        // Both counts start at zero and pass through destroySectorOnHexModel before
        // addCubesToResolve receives them, so the two calls must stay in this order.
        int32_t populationPlaces = 0;
        int32_t orbitals = 0;
        rules->destroySectorOnHexModel(_battlePlaceHexModel, populationPlaces, orbitals, gameModel);
        PlanetHitsResolverStateNode::addCubesToResolve(_battlePlaceHexModel, populationPlaces, orbitals, *gameModel);
        return previousStateResult();
    }
    // The generator is fetched only on the dice path; the wipe above returns without a roll from
    // this method.
    auto& random = requireRandom();
    // Every die of the attack carries one damage, whatever cannon rolled it.
    auto shared = std::make_shared<CannonShipPartAbility>(1);
    auto dice = orvik::collection::ArrayList::create();
    for (const runtime::Value& u : *attacker.allFleetUnits()) {
        auto unit = u.as<FleetUnit>();
        auto design = gameModel->shipDesignForTypeAndPlayerColor(RulesSupport::present(unit->shipType()),
                                                                 attacker.ownerColor());
        auto cannons = RulesSupport::present(design).filterCannonAbilities();
        if (!cannons) continue;
        for (const auto& cannon : *cannons) {
            if (!cannon) continue;
            // One roll per cannon, made outside the damage loop. Moving it inside would give the
            // hits of one cannon different dice and draw more numbers from the generator.
            int32_t die = rules->roll6DieWithLogicRandom(random, gameModel);
            // A cannon of 3 damage that rolled a 5 adds three hits, each showing 5 and worth one
            // damage, so they can be aimed at different targets.
            for (int32_t i = 0; i < cannon->damages(); ++i) {
                dice->add(runtime::Value(std::make_shared<Hit>(design, unit->ID(), _battlePlaceHexModel, shared, die)));
            }
        }
    }
    // Without a single cannon there is nothing to aim, so the attacker is not asked.
    if (dice->isEmpty()) return previousStateResult();
    auto hitIndexes = RulesSupport::present(gameModel->hits()).recordHits(*dice);
    return pushStateResult(Node::create<AssignPlanetHitsStateNode>(_attackerFleet, hitIndexes, _battlePlaceHexModel));
}

}  // namespace tavimore::logic::state::game::phase::combat
