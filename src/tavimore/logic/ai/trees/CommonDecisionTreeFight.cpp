// The military and space-structure branches of the common graph: the fight
// sub-graph, the ancients, galactic-centre and enemy-player attacks, the
// defence of attacked sectors, and monoliths and orbitals.
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/trees/CommonDecisionTree.h"
#include "tavimore/logic/ai/conditions/AvailableEnemyPlayersHexesAICondition.h"
#include "tavimore/logic/ai/conditions/AvailablePlayerHexesToDefendAICondition.h"
#include "tavimore/logic/ai/conditions/CanBuildAICondition.h"
#include "tavimore/logic/ai/conditions/CanBuildShipsWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/CanBuildSpaceStructureAICondition.h"
#include "tavimore/logic/ai/conditions/CanBuildSpaceStructuresWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/CanFightAICondition.h"
#include "tavimore/logic/ai/conditions/CanMoveAICondition.h"
#include "tavimore/logic/ai/conditions/CanMoveFleetToTargetAICondition.h"
#include "tavimore/logic/ai/conditions/CanUpgradeAICondition.h"
#include "tavimore/logic/ai/conditions/CanUpgradeForAdvanceAICondition.h"
#include "tavimore/logic/ai/conditions/ContactWithGDCSAICondition.h"
#include "tavimore/logic/ai/conditions/ContactWithPureAncientAICondition.h"
#include "tavimore/logic/ai/conditions/EnoughBuildForDefenceAICondition.h"
#include "tavimore/logic/ai/conditions/EnoughBuildForFightAICondition.h"
#include "tavimore/logic/ai/conditions/EnoughBuildForSpaceStructuresAICondition.h"
#include "tavimore/logic/ai/conditions/EnoughDesignFleetAICondition.h"
#include "tavimore/logic/ai/conditions/EnoughFleetForFightAICondition.h"
#include "tavimore/logic/ai/conditions/EnoughFleetForFightWithAncientsAICondition.h"
#include "tavimore/logic/ai/conditions/EnoughFleetForFightWithEnemyPlayersAICondition.h"
#include "tavimore/logic/ai/conditions/IsAnyShipToMoveAICondition.h"
#include "tavimore/logic/ai/conditions/IsAnyStructuresToBuildAICondition.h"
#include "tavimore/logic/ai/conditions/IsPlayerAttackedAICondition.h"
#include "tavimore/logic/ai/conditions/IsPlayerReadyForAttackEnemyPlayerAICondition.h"
#include "tavimore/logic/ai/conditions/ShouldBuildMonolithsAICondition.h"
#include "tavimore/logic/ai/conditions/ShouldBuildOrbitalsAICondition.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetType.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic::ai::trees {

namespace ac = ai::conditions;
using model::player::aiplayer::aidecision::AIShipSetType;
using model::structure::SpaceStructureType;

// The ancient, galactic-centre and enemy-player attacks share this sub-graph and differ here only
// in the fleet test they pass in. Each decide call takes the child for an unfulfilled condition
// first and the one for a fulfilled condition second, matching children 0 and 1 of the walk. Nodes
// are made from the leaves up, so the walk enters at the last line. The exit node is reached on
// many paths and must not lead back into this branch, or the walk throws.
graph::DecisionTreeNodePtr CommonDecisionTree::strategyForFightBranchWithExitNode(
    const graph::DecisionTreeNodePtr& exitNode, const std::shared_ptr<ac::EnoughFleetForFightAICondition>& fleet,
    const ShipSetPtr& aiShipSet, const SchedulePtr& aiUpgradeSchedule, const PlayerModel& playerModel,
    const helper::AIConfig& aiConfig) {
    // The units are looked up while the graph is built, so a null ship set fails here and not
    // during the walk. The set type is fixed, so attacks on ancients and the galactic centre are
    // also measured against the AttackPlayer units.
    auto units = RulesSupport::present(aiShipSet).shipSetUnitsForAIShipSetType(AIShipSetType::AttackPlayer());
    // An Upgrade verdict needs the design test to fail and then both upgrade tests to hold, the
    // advance test first and this one second. If either fails, the walk leaves by the exit node.
    graph::DecisionTreeNodePtr canUpgrade =
        decide(conditionFor<ac::CanUpgradeAICondition>(playerModel, aiConfig), exitNode, verdict(VerdictType::Upgrade()));
    graph::DecisionTreeNodePtr advance =
        decide(conditionFor<ac::CanUpgradeForAdvanceAICondition>(playerModel, aiConfig), exitNode, canUpgrade);
    // Both answers end the walk, so no later branch gets a turn once this test is reached:
    // fulfilled gives Mobilize, unfulfilled gives Trade.
    graph::DecisionTreeNodePtr pay = decide(conditionFor<ac::CanBuildShipsWithoutTradeAICondition>(playerModel, aiConfig),
                                     verdict(VerdictType::Trade()), verdict(VerdictType::Mobilize()));
    // Here the fulfilled side is the one that leaves: a sufficient design needs no upgrade, and
    // only an insufficient one goes on to the upgrade tests.
    graph::DecisionTreeNodePtr design =
        decide(conditionFor<ac::EnoughDesignFleetAICondition>(playerModel, aiConfig, units, aiUpgradeSchedule), advance,
               exitNode);
    graph::DecisionTreeNodePtr enoughBuild =
        decide(conditionFor<ac::EnoughBuildForFightAICondition>(playerModel, aiConfig, units), design, pay);
    // A seat that cannot build and a seat whose build would not be enough both fall through to the
    // same design node. Two parents may share a node, because one walk passes through only one of
    // them and the cycle check looks at a single walk.
    graph::DecisionTreeNodePtr canBuild = decide(conditionFor<ac::CanBuildAICondition>(playerModel, aiConfig), design, enoughBuild);
    // A ship that can move takes the walk straight to the exit node, past building and upgrading.
    // For example, with the fleet test failed, no ship to move, a possible and sufficient build
    // but not enough resources without trade, the route holds five conditions and the verdict is
    // Trade.
    graph::DecisionTreeNodePtr anyShipToMove =
        decide(conditionFor<ac::IsAnyShipToMoveAICondition>(playerModel, aiConfig), canBuild, exitNode);
    // Both children are the exit node, so the answer does not steer the walk. Passing through
    // still runs the test with the flow data that the later conditions share, so dropping the node
    // as redundant would also drop that run.
    graph::DecisionTreeNodePtr routes =
        decide(conditionFor<ac::CanMoveFleetToTargetAICondition>(playerModel, aiConfig), exitNode, exitNode);
    graph::DecisionTreeNodePtr canMove = decide(conditionFor<ac::CanMoveAICondition>(playerModel, aiConfig), exitNode, routes);
    // A fulfilled fleet test skips the build and upgrade side altogether; from there the walk can
    // only reach the exit node, with or without the route test on the way.
    return decide(fleet, anyShipToMove, canMove);
}

// The gates are wired in reverse: the walk tests the ability to fight first, then contact, and
// only then enters the fight sub-graph. Failing either gate goes to the exit node, so a chain of
// branches simply moves on to the next one. The victory point minimum reaches the contact test
// alone and does not affect the fleet test.
graph::DecisionTreeNodePtr CommonDecisionTree::strategyForAncientBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                             const ShipSetPtr& aiShipSet,
                                                                             const SchedulePtr& aiUpgradeSchedule,
                                                                             int32_t minimalVictoryPoints,
                                                                             const PlayerModel& playerModel,
                                                                             const helper::AIConfig& aiConfig) {
    // The parameter is a pointer to the general fleet condition, so this one must stay derived
    // from it for the call to compile.
    graph::DecisionTreeNodePtr fight = strategyForFightBranchWithExitNode(
        exitNode, conditionFor<ac::EnoughFleetForFightWithAncientsAICondition>(playerModel, aiConfig), aiShipSet,
        aiUpgradeSchedule, playerModel, aiConfig);
    graph::DecisionTreeNodePtr contact =
        decide(conditionFor<ac::ContactWithPureAncientAICondition>(playerModel, aiConfig, minimalVictoryPoints),
               exitNode, fight);
    return decide(conditionFor<ac::CanFightAICondition>(playerModel, aiConfig), exitNode, contact);
}

// This has the same shape as the ancient branch, but the contact test takes no victory point
// limit.
graph::DecisionTreeNodePtr CommonDecisionTree::strategyForGDCSBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                          const ShipSetPtr& aiShipSet,
                                                                          const SchedulePtr& aiUpgradeSchedule,
                                                                          const PlayerModel& playerModel,
                                                                          const helper::AIConfig& aiConfig) {
    // The general fleet condition is used as it is here, where the other two attacks pass a
    // specialised one.
    graph::DecisionTreeNodePtr fight = strategyForFightBranchWithExitNode(
        exitNode, conditionFor<ac::EnoughFleetForFightAICondition>(playerModel, aiConfig), aiShipSet,
        aiUpgradeSchedule, playerModel, aiConfig);
    graph::DecisionTreeNodePtr contact =
        decide(conditionFor<ac::ContactWithGDCSAICondition>(playerModel, aiConfig), exitNode, fight);
    return decide(conditionFor<ac::CanFightAICondition>(playerModel, aiConfig), exitNode, contact);
}

// Three gates stand before the fight: readiness to attack a player, the ability to fight, and
// available enemy sectors within the victory point bounds. The readiness gate comes first, so an
// unready seat leaves after one test and its enemy sectors are not examined.
graph::DecisionTreeNodePtr CommonDecisionTree::strategyForEnemyPlayerBranchWithExitNode(
    const graph::DecisionTreeNodePtr& exitNode, const ShipSetPtr& aiShipSet, const SchedulePtr& aiUpgradeSchedule,
    int32_t minimalVictoryPoints, int32_t maximalVictoryPoints, const PlayerModel& playerModel,
    const helper::AIConfig& aiConfig) {
    graph::DecisionTreeNodePtr fight = strategyForFightBranchWithExitNode(
        exitNode, conditionFor<ac::EnoughFleetForFightWithEnemyPlayersAICondition>(playerModel, aiConfig), aiShipSet,
        aiUpgradeSchedule, playerModel, aiConfig);
    // This condition is kept in a variable because its bounds are set by a separate call after it
    // is made. That call must come before the walk, which tests the condition without passing any
    // bounds.
    auto enemyHexes = conditionFor<ac::AvailableEnemyPlayersHexesAICondition>(playerModel, aiConfig);
    enemyHexes->initWithBothVictoryPoints(minimalVictoryPoints, maximalVictoryPoints);
    graph::DecisionTreeNodePtr hexes = decide(enemyHexes, exitNode, fight);
    graph::DecisionTreeNodePtr canFight = decide(conditionFor<ac::CanFightAICondition>(playerModel, aiConfig), exitNode, hexes);
    return decide(conditionFor<ac::IsPlayerReadyForAttackEnemyPlayerAICondition>(playerModel, aiConfig), exitNode,
                  canFight);
}

// Unlike the attacks, this branch looks at building before it looks at the fleet, and the fleet
// test can only lead to the exit node. The schedule is ignored and there are no upgrade tests, so
// the verdicts it can give by itself are Trade and Mobilize.
graph::DecisionTreeNodePtr CommonDecisionTree::strategyForDefenceBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                             const ShipSetPtr& aiShipSet,
                                                                             const SchedulePtr&,
                                                                             const PlayerModel& playerModel,
                                                                             const helper::AIConfig& aiConfig) {
    auto units = RulesSupport::present(aiShipSet).shipSetUnitsForAIShipSetType(AIShipSetType::DefendSector());
    // As in the fight sub-graph, both answers lead to the exit node; the node is there to be
    // tested, not to choose a path.
    graph::DecisionTreeNodePtr routes =
        decide(conditionFor<ac::CanMoveFleetToTargetAICondition>(playerModel, aiConfig), exitNode, exitNode);
    graph::DecisionTreeNodePtr fleet =
        decide(conditionFor<ac::EnoughFleetForFightAICondition>(playerModel, aiConfig), exitNode, routes);
    graph::DecisionTreeNodePtr pay = decide(conditionFor<ac::CanBuildShipsWithoutTradeAICondition>(playerModel, aiConfig),
                                     verdict(VerdictType::Trade()), verdict(VerdictType::Mobilize()));
    // Three nodes lead here: a ship that can move, a seat that cannot build, and a build that is
    // not enough. All of them then go through the fleet test if movement is possible.
    graph::DecisionTreeNodePtr canMove = decide(conditionFor<ac::CanMoveAICondition>(playerModel, aiConfig), exitNode, fleet);
    graph::DecisionTreeNodePtr enoughBuild =
        decide(conditionFor<ac::EnoughBuildForDefenceAICondition>(playerModel, aiConfig, units), canMove, pay);
    graph::DecisionTreeNodePtr canBuild = decide(conditionFor<ac::CanBuildAICondition>(playerModel, aiConfig), canMove, enoughBuild);
    // A ship to move skips the build side, but here it leads to the movement tests, where the
    // fight sub-graph would leave at once.
    graph::DecisionTreeNodePtr anyShipToMove =
        decide(conditionFor<ac::IsAnyShipToMoveAICondition>(playerModel, aiConfig), canBuild, canMove);
    graph::DecisionTreeNodePtr toDefend =
        decide(conditionFor<ac::AvailablePlayerHexesToDefendAICondition>(playerModel, aiConfig), exitNode, anyShipToMove);
    // Being attacked is tested before the search for sectors to defend, so a seat under no attack
    // leaves after two conditions.
    graph::DecisionTreeNodePtr attacked =
        decide(conditionFor<ac::IsPlayerAttackedAICondition>(playerModel, aiConfig), exitNode, toDefend);
    return decide(conditionFor<ac::CanFightAICondition>(playerModel, aiConfig), exitNode, attacked);
}

// Monoliths are considered first, then orbitals, and payment is settled once for both at the end.
// A refusal at any monolith step moves on to the orbitals instead of leaving, so one kind never
// blocks the other. With monoliths wanted and possible but orbitals not wanted, the walk passes
// seven conditions: can build, the three monolith tests, the orbital wish, any structures to
// build, and payment.
graph::DecisionTreeNodePtr CommonDecisionTree::strategyForSpaceStructuresWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                               const PlayerModel& playerModel,
                                                                               const helper::AIConfig& aiConfig) {
    graph::DecisionTreeNodePtr pay = decide(conditionFor<ac::CanBuildSpaceStructuresWithoutTradeAICondition>(playerModel, aiConfig),
                                     verdict(VerdictType::Trade()), verdict(VerdictType::Mobilize()));
    // This is where both kinds meet, after their planning tests have run. With nothing to build
    // the walk leaves; otherwise it ends at Trade or Mobilize.
    graph::DecisionTreeNodePtr anyToBuild =
        decide(conditionFor<ac::IsAnyStructuresToBuildAICondition>(playerModel, aiConfig), exitNode, pay);
    // The planning test has the same child twice, so an insufficient plan does not divert the
    // walk; the next node decides whether there is anything to build.
    graph::DecisionTreeNodePtr planOrbitals = decide(
        conditionFor<ac::EnoughBuildForSpaceStructuresAICondition>(playerModel, aiConfig, SpaceStructureType::Orbital()),
        anyToBuild, anyToBuild);
    graph::DecisionTreeNodePtr canOrbitals = decide(
        conditionFor<ac::CanBuildSpaceStructureAICondition>(playerModel, aiConfig, SpaceStructureType::Orbital()),
        anyToBuild, planOrbitals);
    // The orbital wish comes from a method of the tree, while the monolith wish below is made
    // directly from its condition.
    graph::DecisionTreeNodePtr orbitals = decide(shouldBuildOrbitalsForPlayerModel(playerModel, aiConfig), anyToBuild, canOrbitals);
    // Both answers go on to the orbitals, so planning monoliths does not end the search for
    // structures.
    graph::DecisionTreeNodePtr planMonoliths = decide(
        conditionFor<ac::EnoughBuildForSpaceStructuresAICondition>(playerModel, aiConfig, SpaceStructureType::Monolith()),
        orbitals, orbitals);
    graph::DecisionTreeNodePtr canMonoliths = decide(
        conditionFor<ac::CanBuildSpaceStructureAICondition>(playerModel, aiConfig, SpaceStructureType::Monolith()),
        orbitals, planMonoliths);
    graph::DecisionTreeNodePtr monoliths =
        decide(conditionFor<ac::ShouldBuildMonolithsAICondition>(playerModel, aiConfig), orbitals, canMonoliths);
    return decide(conditionFor<ac::CanBuildAICondition>(playerModel, aiConfig), exitNode, monoliths);
}

}  // namespace tavimore::logic::ai::trees
