/*
 * Builds the Duduz seat's decision tree, a chain of branches in which each one is given the node
 * to go on to when it has nothing to do. The code creates the nodes from the last resort up to the
 * root, so the walk runs through them in the opposite order to the text. Some nodes have two ways
 * in, which makes the result a graph with shared ends and not a strict tree. The species' own
 * influence rule comes in through the overridden factory method at the end.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/species/DuduzDecisionTree.h"

#include <cstdint>
#include <limits>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanExploreAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsActionPhaseAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsAnyShipToMoveAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsMainActionAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsMovePreparedAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsUpkeepToAcceptAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/species/DuduzAvailableMustHaveHexesToInfluenceAICondition.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::species {

ORVIK_DEFINE_CLASS(DuduzDecisionTree,
                   "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.species::DuduzDecisionTree",
                   CommonDecisionTree)

namespace ac = aicondition;

DuduzDecisionTree::DuduzDecisionTree() = default;

DuduzDecisionTree::~DuduzDecisionTree() = default;

void DuduzDecisionTree::initializeDecisionTreeWithAIShipSetAndUpgradeSchedule(const PlayerModel& playerModel,
                                                                              const ShipSetPtr& aiShipSet,
                                                                              const SchedulePtr& aiUpgradeSchedule,
                                                                              const AIConfig& aiConfig) {
    const PlayerModel& seat = playerModel;
    const AIConfig& config = aiConfig;
    // Beginners skip two branches below, enemy players and must-have research; the rest of the
    // graph is the same for both kinds of seat.
    const bool beginner = isBeginnerPlayerModel(seat);
    // One chooser goes to both research branches, so they work from the same technology strategy.
    ChooserPtr chooser = chooseTechnologyStrategyForPlayerModel(seat, config);

    // The shared last resort: the alliance branch exits to it, and the root goes straight to it
    // outside the action phase.
    DecisionTreeNodePtr pass = verdict(VerdictType::Pass());
    DecisionTreeNodePtr alliance = allianceBranchWithExitNode(pass, seat, config);
    DecisionTreeNodePtr colonize = colonizeBranchWithExitNode(alliance, seat, config);
    // The second argument of decide is the unfulfilled way and the third the fulfilled one.
    // Without a main action the walk passes at once, without trying to colonize or ally.
    DecisionTreeNodePtr mainAction =
        decide(conditionFor<ac::IsMainActionAICondition>(seat, config), verdict(VerdictType::Pass()), colonize);
    DecisionTreeNodePtr explore =
        decide(canExploreForPlayerModel(seat, config), mainAction, verdict(VerdictType::Expand()));
    DecisionTreeNodePtr influence = influenceBranchWithExitNode(explore, seat, config);
    DecisionTreeNodePtr buildShips = buildShipsBranchWithExitNode(influence, aiShipSet, aiUpgradeSchedule, seat, config);
    DecisionTreeNodePtr upgrade = upgradeBranchWithExitNode(buildShips, aiShipSet, aiUpgradeSchedule, seat, config);
    DecisionTreeNodePtr mustHaveExplore = mustHaveExploreBranchWithExitNode(upgrade, seat, config);
    DecisionTreeNodePtr research = researchBranchWithExitNode(mustHaveExplore, chooser, seat, config);
    // A prepared move gives MakeWar here, ahead of the ordinary research, upgrade and building
    // branches, which are reached only when no move is prepared.
    DecisionTreeNodePtr movePrepared =
        decide(conditionFor<ac::IsMovePreparedAICondition>(seat, config), research, verdict(VerdictType::MakeWar()));
    // For a beginner this is movePrepared itself, so the centre branch exits directly to it.
    DecisionTreeNodePtr enemyPlayers =
        beginner ? movePrepared
                 : strategyForEnemyPlayerBranchWithExitNode(movePrepared, aiShipSet, aiUpgradeSchedule, 2,
                                                            std::numeric_limits<int32_t>::max(), seat, config);
    DecisionTreeNodePtr centre = strategyForGDCSBranchWithExitNode(enemyPlayers, aiShipSet, aiUpgradeSchedule, seat, config);
    DecisionTreeNodePtr structures = strategyForSpaceStructuresWithExitNode(centre, seat, config);
    // With a route planned the walk goes from here to the centre; without one it tries space
    // structures first and reaches the same centre node through their exit.
    DecisionTreeNodePtr anyShipToMove =
        decide(conditionFor<ac::IsAnyShipToMoveAICondition>(seat, config), structures, centre);
    DecisionTreeNodePtr defence =
        strategyForDefenceBranchWithExitNode(anyShipToMove, aiShipSet, aiUpgradeSchedule, seat, config);
    DecisionTreeNodePtr mustHaveInfluence = mustHaveInfluenceBranchWithExitNode(defence, seat, config);
    // Stands before must-have influence in the walk, so an urgent technology is considered ahead
    // of an urgent hex.
    DecisionTreeNodePtr mustHaveResearch =
        beginner ? mustHaveInfluence : mustHaveResearchBranchWithExitNode(mustHaveInfluence, chooser, seat, config);
    DecisionTreeNodePtr colonizeAfterInfluence =
        colonizeAfterInfluenceActionBranchWithExitNode(mustHaveResearch, seat, config);
    // An unfulfilled upkeep test jumps to colonize, past the fight, research and building branches
    // and past the main action test.
    DecisionTreeNodePtr upkeep = decide(isUpkeepToAcceptForPlayerModel(seat, config), colonize, colonizeAfterInfluence);
    DecisionTreeNodePtr conquered = playerConqueredBranchWithExitNode(upkeep, seat, config);
    // The root is set last because it needs the finished chain. The action phase is tested before
    // anything else, then whether the seat is conquered.
    setRootNode(decide(conditionFor<ac::IsActionPhaseAICondition>(seat, config), pass, conquered));
}

// Hands out the Duduz condition under its common type, so the caller needs no knowledge of the
// species.
std::shared_ptr<ac::AvailableMustHaveHexesToInfluenceAICondition>
DuduzDecisionTree::availableMustHaveHexesToInfluenceForPlayerModel(const PlayerModel& playerModel,
                                                                   const AIConfig& aiConfig) {
    return conditionFor<ac::species::DuduzAvailableMustHaveHexesToInfluenceAICondition>(playerModel, aiConfig);
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::species
