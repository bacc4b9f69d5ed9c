// The military and space-structure branches of the common graph: the fight
// sub-graph, the ancients, galactic-centre and enemy-player attacks, the
// defence of attacked sectors, and monoliths and orbitals.
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/CommonDecisionTree.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AvailableEnemyPlayersHexesAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AvailablePlayerHexesToDefendAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanBuildAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanBuildShipsWithoutTradeAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanBuildSpaceStructureAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanBuildSpaceStructuresWithoutTradeAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanFightAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanMoveAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanMoveFleetToTargetAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanUpgradeAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanUpgradeForAdvanceAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/ContactWithGDCSAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/ContactWithPureAncientAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/EnoughBuildForDefenceAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/EnoughBuildForFightAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/EnoughBuildForSpaceStructuresAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/EnoughDesignFleetAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/EnoughFleetForFightAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/EnoughFleetForFightWithAncientsAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/EnoughFleetForFightWithEnemyPlayersAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsAnyShipToMoveAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsAnyStructuresToBuildAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsPlayerAttackedAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsPlayerReadyForAttackEnemyPlayerAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/ShouldBuildMonolithsAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/ShouldBuildOrbitalsAICondition.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetType.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees {

namespace ac = aicondition;
using model::player::aiplayer::aidecision::AIShipSetType;
using model::structure::SpaceStructureType;

// Shared by the attacks on ancients, the centre and enemy players, which differ in the fleet
// condition they pass. With enough fleet the walk goes to the move checks, without it to building
// and then upgrading. The possible verdicts are Trade, Mobilize and Upgrade; the attack itself is
// chosen at the prepared-move check further along the exit chain. The fleet condition gets its
// children here, so callers must pass one that has none yet.
DecisionTreeNodePtr CommonDecisionTree::strategyForFightBranchWithExitNode(
    const DecisionTreeNodePtr& exitNode, const std::shared_ptr<ac::EnoughFleetForFightAICondition>& fleet,
    const ShipSetPtr& aiShipSet, const SchedulePtr& aiUpgradeSchedule, const PlayerModel& playerModel,
    const AIConfig& aiConfig) {
    // The same units feed both the design check and the build check below, so the two judge the
    // fleet against one target.
    auto units = RulesSupport::present(aiShipSet).shipSetUnitsForAIShipSetType(AIShipSetType::AttackPlayer());
    DecisionTreeNodePtr canUpgrade =
        decide(conditionFor<ac::CanUpgradeAICondition>(playerModel, aiConfig), exitNode, verdict(VerdictType::Upgrade()));
    DecisionTreeNodePtr advance =
        decide(conditionFor<ac::CanUpgradeForAdvanceAICondition>(playerModel, aiConfig), exitNode, canUpgrade);
    DecisionTreeNodePtr pay = decide(conditionFor<ac::CanBuildShipsWithoutTradeAICondition>(playerModel, aiConfig),
                                     verdict(VerdictType::Trade()), verdict(VerdictType::Mobilize()));
    // Reached on a no from canBuild or from enoughBuild, which makes upgrading the fallback when
    // ships cannot be built. A design that is already good enough leaves by the exit.
    DecisionTreeNodePtr design =
        decide(conditionFor<ac::EnoughDesignFleetAICondition>(playerModel, aiConfig, units, aiUpgradeSchedule), advance,
               exitNode);
    DecisionTreeNodePtr enoughBuild =
        decide(conditionFor<ac::EnoughBuildForFightAICondition>(playerModel, aiConfig, units), design, pay);
    DecisionTreeNodePtr canBuild = decide(conditionFor<ac::CanBuildAICondition>(playerModel, aiConfig), design, enoughBuild);
    // Asked only when the fleet is not enough. If some ship can still move, the walk leaves the
    // branch, so building and upgrading for a fight wait until no ship can move.
    DecisionTreeNodePtr anyShipToMove =
        decide(conditionFor<ac::IsAnyShipToMoveAICondition>(playerModel, aiConfig), canBuild, exitNode);
    // Both arms lead to the same node, so the answer does not steer the walk and the node counts
    // only for what evaluating it does. Removing it would change no path but would drop that
    // evaluation.
    DecisionTreeNodePtr routes =
        decide(conditionFor<ac::CanMoveFleetToTargetAICondition>(playerModel, aiConfig), exitNode, exitNode);
    DecisionTreeNodePtr canMove = decide(conditionFor<ac::CanMoveAICondition>(playerModel, aiConfig), exitNode, routes);
    // For example, with too small a fleet, no ship to move, and a yes from both canBuild and
    // enoughBuild, the walk ends in Mobilize if the ships can be built without trade and in Trade
    // if not.
    return decide(fleet, anyShipToMove, canMove);
}

// The threshold reaches the contact condition only. The graph may hold this branch twice, with 2
// ahead of the centre and with 1 after the enemy players, and each call builds a fight sub-graph
// with its own exit.
DecisionTreeNodePtr CommonDecisionTree::strategyForAncientBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                             const ShipSetPtr& aiShipSet,
                                                                             const SchedulePtr& aiUpgradeSchedule,
                                                                             int32_t minimalVictoryPoints,
                                                                             const PlayerModel& playerModel,
                                                                             const AIConfig& aiConfig) {
    DecisionTreeNodePtr fight = strategyForFightBranchWithExitNode(
        exitNode, conditionFor<ac::EnoughFleetForFightWithAncientsAICondition>(playerModel, aiConfig), aiShipSet,
        aiUpgradeSchedule, playerModel, aiConfig);
    DecisionTreeNodePtr contact =
        decide(conditionFor<ac::ContactWithPureAncientAICondition>(playerModel, aiConfig, minimalVictoryPoints),
               exitNode, fight);
    return decide(conditionFor<ac::CanFightAICondition>(playerModel, aiConfig), exitNode, contact);
}

// Has no victory-point threshold. Unlike the ancients and enemy-player branches next to it, it is
// built for every player, beginner or not, and whatever fightsAncients() returns.
DecisionTreeNodePtr CommonDecisionTree::strategyForGDCSBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                          const ShipSetPtr& aiShipSet,
                                                                          const SchedulePtr& aiUpgradeSchedule,
                                                                          const PlayerModel& playerModel,
                                                                          const AIConfig& aiConfig) {
    // Uses the plain fleet condition. The ancients and enemy-player branches pass specialised
    // ones, which fit the same parameter because their pointers convert to this type.
    DecisionTreeNodePtr fight = strategyForFightBranchWithExitNode(
        exitNode, conditionFor<ac::EnoughFleetForFightAICondition>(playerModel, aiConfig), aiShipSet,
        aiUpgradeSchedule, playerModel, aiConfig);
    DecisionTreeNodePtr contact =
        decide(conditionFor<ac::ContactWithGDCSAICondition>(playerModel, aiConfig), exitNode, fight);
    return decide(conditionFor<ac::CanFightAICondition>(playerModel, aiConfig), exitNode, contact);
}

// Readiness to attack other players is asked before anything else, then CanFight, then whether
// enemy hexes exist within the victory-point range. A no to any of them goes to the exit without
// touching the fight sub-graph.
DecisionTreeNodePtr CommonDecisionTree::strategyForEnemyPlayerBranchWithExitNode(
    const DecisionTreeNodePtr& exitNode, const ShipSetPtr& aiShipSet, const SchedulePtr& aiUpgradeSchedule,
    int32_t minimalVictoryPoints, int32_t maximalVictoryPoints, const PlayerModel& playerModel,
    const AIConfig& aiConfig) {
    DecisionTreeNodePtr fight = strategyForFightBranchWithExitNode(
        exitNode, conditionFor<ac::EnoughFleetForFightWithEnemyPlayersAICondition>(playerModel, aiConfig), aiShipSet,
        aiUpgradeSchedule, playerModel, aiConfig);
    // Kept under its concrete type because the range has to be set on it before decide() takes it
    // as a general condition. The bounds do not go through conditionFor, so without the next call
    // the node would enter the graph with no range given.
    auto enemyHexes = conditionFor<ac::AvailableEnemyPlayersHexesAICondition>(playerModel, aiConfig);
    enemyHexes->initWithBothVictoryPoints(minimalVictoryPoints, maximalVictoryPoints);
    DecisionTreeNodePtr hexes = decide(enemyHexes, exitNode, fight);
    DecisionTreeNodePtr canFight = decide(conditionFor<ac::CanFightAICondition>(playerModel, aiConfig), exitNode, hexes);
    return decide(conditionFor<ac::IsPlayerReadyForAttackEnemyPlayerAICondition>(playerModel, aiConfig), exitNode,
                  canFight);
}

// Works in a different order from the fight branch: building is considered first and the move
// checks follow, and there is no upgrade step. The schedule has no influence here. Paths without a
// verdict end at the exit, where the attack stages get their turn.
DecisionTreeNodePtr CommonDecisionTree::strategyForDefenceBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                             const ShipSetPtr& aiShipSet,
                                                                             const SchedulePtr&,
                                                                             const PlayerModel& playerModel,
                                                                             const AIConfig& aiConfig) {
    // Defence is measured by the DefendSector units, not by the AttackPlayer units of the fight
    // branch.
    auto units = RulesSupport::present(aiShipSet).shipSetUnitsForAIShipSetType(AIShipSetType::DefendSector());
    // As in the fight branch, both arms go to the exit, so this node matters for its evaluation
    // and not for its answer. It comes ahead of the same check in the attack branches.
    DecisionTreeNodePtr routes =
        decide(conditionFor<ac::CanMoveFleetToTargetAICondition>(playerModel, aiConfig), exitNode, exitNode);
    // A no leaves before the routes are evaluated, so they are looked at only when the fleet is
    // enough to fight.
    DecisionTreeNodePtr fleet =
        decide(conditionFor<ac::EnoughFleetForFightAICondition>(playerModel, aiConfig), exitNode, routes);
    DecisionTreeNodePtr pay = decide(conditionFor<ac::CanBuildShipsWithoutTradeAICondition>(playerModel, aiConfig),
                                     verdict(VerdictType::Trade()), verdict(VerdictType::Mobilize()));
    DecisionTreeNodePtr canMove = decide(conditionFor<ac::CanMoveAICondition>(playerModel, aiConfig), exitNode, fleet);
    // A no does not leave the branch but falls through to canMove, so a player who cannot build
    // enough may still defend with the ships at hand.
    DecisionTreeNodePtr enoughBuild =
        decide(conditionFor<ac::EnoughBuildForDefenceAICondition>(playerModel, aiConfig, units), canMove, pay);
    DecisionTreeNodePtr canBuild = decide(conditionFor<ac::CanBuildAICondition>(playerModel, aiConfig), canMove, enoughBuild);
    // A yes skips building and tries the ships that can move. For example, an attacked player with
    // a hex to defend, no ship to move, and a yes from canBuild, enoughBuild and the payment check
    // gets Mobilize.
    DecisionTreeNodePtr anyShipToMove =
        decide(conditionFor<ac::IsAnyShipToMoveAICondition>(playerModel, aiConfig), canBuild, canMove);
    DecisionTreeNodePtr toDefend =
        decide(conditionFor<ac::AvailablePlayerHexesToDefendAICondition>(playerModel, aiConfig), exitNode, anyShipToMove);
    // A player who is not attacked leaves here, before the hexes to defend are looked for.
    DecisionTreeNodePtr attacked =
        decide(conditionFor<ac::IsPlayerAttackedAICondition>(playerModel, aiConfig), exitNode, toDefend);
    return decide(conditionFor<ac::CanFightAICondition>(playerModel, aiConfig), exitNode, attacked);
}

// Considers monoliths first, then orbitals, then asks one payment question for both. A no to a
// should or can question skips only that kind of structure, so a player who passes over monoliths
// is still asked about orbitals. The exit is reached only by a no from CanBuild or from
// IsAnyStructuresToBuild.
DecisionTreeNodePtr CommonDecisionTree::strategyForSpaceStructuresWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                               const PlayerModel& playerModel,
                                                                               const AIConfig& aiConfig) {
    DecisionTreeNodePtr pay = decide(conditionFor<ac::CanBuildSpaceStructuresWithoutTradeAICondition>(playerModel, aiConfig),
                                     verdict(VerdictType::Trade()), verdict(VerdictType::Mobilize()));
    // This check decides between paying and leaving, because the two planning nodes do not branch.
    // It has to stay behind both of them, so that it is asked after they have been evaluated.
    DecisionTreeNodePtr anyToBuild =
        decide(conditionFor<ac::IsAnyStructuresToBuildAICondition>(playerModel, aiConfig), exitNode, pay);
    // Evaluated for its effect alone: either answer goes on to anyToBuild, which then settles
    // whether there is something to pay for.
    DecisionTreeNodePtr planOrbitals = decide(
        conditionFor<ac::EnoughBuildForSpaceStructuresAICondition>(playerModel, aiConfig, SpaceStructureType::Orbital()),
        anyToBuild, anyToBuild);
    DecisionTreeNodePtr canOrbitals = decide(
        conditionFor<ac::CanBuildSpaceStructureAICondition>(playerModel, aiConfig, SpaceStructureType::Orbital()),
        anyToBuild, planOrbitals);
    DecisionTreeNodePtr orbitals = decide(shouldBuildOrbitalsForPlayerModel(playerModel, aiConfig), anyToBuild, canOrbitals);
    // Both arms lead to the orbital questions, so planning a monolith does not stop orbitals from
    // being considered in the same walk.
    DecisionTreeNodePtr planMonoliths = decide(
        conditionFor<ac::EnoughBuildForSpaceStructuresAICondition>(playerModel, aiConfig, SpaceStructureType::Monolith()),
        orbitals, orbitals);
    DecisionTreeNodePtr canMonoliths = decide(
        conditionFor<ac::CanBuildSpaceStructureAICondition>(playerModel, aiConfig, SpaceStructureType::Monolith()),
        orbitals, planMonoliths);
    DecisionTreeNodePtr monoliths =
        decide(conditionFor<ac::ShouldBuildMonolithsAICondition>(playerModel, aiConfig), orbitals, canMonoliths);
    // With CanBuild yes, monoliths not wanted, and orbitals wanted and possible, the walk passes
    // planOrbitals and then anyToBuild; a yes there ends in Mobilize or Trade, a no goes to the
    // exit.
    return decide(conditionFor<ac::CanBuildAICondition>(playerModel, aiConfig), exitNode, monoliths);
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees
