/*
 * Builds the Rerudo seat's decision tree as a chain of branches, each given the node to continue
 * with when it does not apply. Nodes are created from the final pass up to the root, so a walk
 * meets them in reverse order of the code. Compared with the Duduz tree, research stands ahead of
 * the fight branches, ancients get branches of their own, and no must-have research branch is
 * built. The methods after the initialization supply the species' own research steps, urgent
 * exploration test and orbital setting.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/species/RerudoDecisionTree.h"

#include <cstdint>
#include <limits>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanExploreAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanResearchAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanResearchTechnologyWithoutTradeAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsActionPhaseAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsAnyShipToMoveAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsMainActionAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsMovePreparedAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsUpkeepToAcceptAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/ShouldBuildOrbitalsAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/species/RerudoAvailableTechnologiesAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/species/RerudoCanExploreMustHaveSectorsAICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::species {

ORVIK_DEFINE_CLASS(RerudoDecisionTree,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.species::RerudoDecisionTree",
                   CommonDecisionTree)

namespace ac = aicondition;

RerudoDecisionTree::RerudoDecisionTree() = default;

RerudoDecisionTree::~RerudoDecisionTree() = default;

void RerudoDecisionTree::initializeDecisionTreeWithAIShipSetAndUpgradeSchedule(const PlayerModel& playerModel,
                                                                               const ShipSetPtr& aiShipSet,
                                                                               const SchedulePtr& aiUpgradeSchedule,
                                                                               const AIConfig& aiConfig) {
    const PlayerModel& seat = playerModel;
    const AIConfig& config = aiConfig;
    // Affects one place only, the enemy player branch, which a beginner's tree leaves out.
    const bool beginner = isBeginnerPlayerModel(seat);
    // Used by the single research branch, which passes it on to the species' technology condition.
    ChooserPtr chooser = chooseTechnologyStrategyForPlayerModel(seat, config);

    // This node ends the alliance branch and also serves the root when the seat is not in its
    // action phase.
    DecisionTreeNodePtr pass = verdict(VerdictType::Pass());
    DecisionTreeNodePtr alliance = allianceBranchWithExitNode(pass, seat, config);
    DecisionTreeNodePtr colonize = colonizeBranchWithExitNode(alliance, seat, config);
    // A seat without a main action passes here and never reaches colonize this way; with one it
    // goes on to colonize, then alliance, then pass.
    DecisionTreeNodePtr mainAction =
        decide(conditionFor<ac::IsMainActionAICondition>(seat, config), verdict(VerdictType::Pass()), colonize);
    // Reached once influence, building and upgrades have all been left by their exits, which makes
    // this ordinary exploration a late choice.
    DecisionTreeNodePtr explore =
        decide(canExploreForPlayerModel(seat, config), mainAction, verdict(VerdictType::Expand()));
    DecisionTreeNodePtr influence = influenceBranchWithExitNode(explore, seat, config);
    DecisionTreeNodePtr buildShips = buildShipsBranchWithExitNode(influence, aiShipSet, aiUpgradeSchedule, seat, config);
    DecisionTreeNodePtr upgrade = upgradeBranchWithExitNode(buildShips, aiShipSet, aiUpgradeSchedule, seat, config);
    // Exploring a middle position comes before upgrades, ships and influence, while the ordinary
    // exploration above waits until after them.
    DecisionTreeNodePtr mustHaveExplore = mustHaveExploreBranchWithExitNode(upgrade, seat, config);
    // A prepared move ends the walk with MakeWar; otherwise the peaceful branches starting with
    // urgent exploration get their turn.
    DecisionTreeNodePtr movePrepared = decide(conditionFor<ac::IsMovePreparedAICondition>(seat, config),
                                              mustHaveExplore, verdict(VerdictType::MakeWar()));
    // The ancient branch is built twice. This one, given 1, lies behind the centre and the enemy
    // players; the one given 2 is met before them.
    DecisionTreeNodePtr lesserAncients =
        strategyForAncientBranchWithExitNode(movePrepared, aiShipSet, aiUpgradeSchedule, 1, seat, config);
    // A beginner goes from the centre directly to lesserAncients, since this name then stands for
    // that very node.
    DecisionTreeNodePtr enemyPlayers =
        beginner ? lesserAncients
                 : strategyForEnemyPlayerBranchWithExitNode(lesserAncients, aiShipSet, aiUpgradeSchedule, 2,
                                                            std::numeric_limits<int32_t>::max(), seat, config);
    DecisionTreeNodePtr centre = strategyForGDCSBranchWithExitNode(enemyPlayers, aiShipSet, aiUpgradeSchedule, seat, config);
    // First of the fight branches after defence. Its order in a walk is ancients with 2, centre,
    // enemy players, ancients with 1, then the prepared move.
    DecisionTreeNodePtr ancients = strategyForAncientBranchWithExitNode(centre, aiShipSet, aiUpgradeSchedule, 2, seat, config);
    DecisionTreeNodePtr structures = strategyForSpaceStructuresWithExitNode(ancients, seat, config);
    // Exits to space structures, so those are tried only when research is not offered or no plan
    // is found.
    DecisionTreeNodePtr research = researchBranchWithExitNode(structures, chooser, seat, config);
    // A planned route leads straight to ancients and so bypasses both research and space
    // structures. Without one the walk takes research, then structures, then the same ancients
    // node.
    DecisionTreeNodePtr anyShipToMove =
        decide(conditionFor<ac::IsAnyShipToMoveAICondition>(seat, config), research, ancients);
    // Defence comes before the route test, so a walk that leaves it by its exit is then split by
    // whether a route is planned.
    DecisionTreeNodePtr defence =
        strategyForDefenceBranchWithExitNode(anyShipToMove, aiShipSet, aiUpgradeSchedule, seat, config);
    DecisionTreeNodePtr mustHaveInfluence = mustHaveInfluenceBranchWithExitNode(defence, seat, config);
    DecisionTreeNodePtr colonizeAfterInfluence =
        colonizeAfterInfluenceActionBranchWithExitNode(mustHaveInfluence, seat, config);
    // An unfulfilled answer goes to the shared colonize node, leaving out everything between; a
    // fulfilled one starts the full chain with the colonize step that follows an influence action.
    DecisionTreeNodePtr upkeep = decide(isUpkeepToAcceptForPlayerModel(seat, config), colonize, colonizeAfterInfluence);
    DecisionTreeNodePtr conquered = playerConqueredBranchWithExitNode(upkeep, seat, config);
    // Made last, when all nodes below it exist. Outside the action phase the walk is over after
    // this one test.
    setRootNode(decide(conditionFor<ac::IsActionPhaseAICondition>(seat, config), pass, conquered));
}

// Puts three questions in a row: is Research offered, is there a plan, can it be paid for without
// trading. The nodes are made in reverse, because each needs the one that follows it. The first
// two lead to the exit node when unfulfilled; the third always ends in a verdict.
DecisionTreeNodePtr RerudoDecisionTree::researchBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                   const ChooserPtr& chooseTechnologyStrategy,
                                                                   const PlayerModel& playerModel,
                                                                   const AIConfig& aiConfig) {
    // Asked only once a plan exists. Failing it gives Trade and not the exit node, so a plan that
    // cannot be paid for still decides the walk.
    DecisionTreeNodePtr pay = decide(conditionFor<ac::CanResearchTechnologyWithoutTradeAICondition>(playerModel, aiConfig),
                                     verdict(VerdictType::Trade()), verdict(VerdictType::RD()));
    // The chooser is passed on as an extra argument after the player model and the configuration.
    // With no plan the walk leaves by the exit node, and the payment is never tested.
    DecisionTreeNodePtr plan =
        decide(conditionFor<ac::species::RerudoAvailableTechnologiesAICondition>(playerModel, aiConfig,
                                                                                 chooseTechnologyStrategy),
               exitNode, pay);
    // Tested first, so that no planning is done when the action is not on offer.
    return decide(conditionFor<ac::CanResearchAICondition>(playerModel, aiConfig), exitNode, plan);
}

// A single test with no payment step: a middle position to explore gives Expand at once, and
// anything else goes to the exit node.
DecisionTreeNodePtr RerudoDecisionTree::mustHaveExploreBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                          const PlayerModel& playerModel,
                                                                          const AIConfig& aiConfig) {
    return decide(conditionFor<ac::species::RerudoCanExploreMustHaveSectorsAICondition>(playerModel, aiConfig),
                  exitNode, verdict(VerdictType::Expand()));
}

// Fixes the species' setting for orbitals at 2, handed to the condition after the player model and
// the configuration. Other species' trees are not affected by a change here.
std::shared_ptr<ac::ShouldBuildOrbitalsAICondition> RerudoDecisionTree::shouldBuildOrbitalsForPlayerModel(
    const PlayerModel& playerModel, const AIConfig& aiConfig) {
    return conditionFor<ac::ShouldBuildOrbitalsAICondition>(playerModel, aiConfig, 2);
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::species
