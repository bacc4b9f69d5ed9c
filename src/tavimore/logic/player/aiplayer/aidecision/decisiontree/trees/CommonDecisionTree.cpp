/*
 * Assembles the decision graph an AI player walks to choose its next action: condition nodes with
 * a no child and a yes child, ending in verdict leaves. The public initialiser unwraps the player
 * model and hands it to the builder, which wires the stages together and finishes by setting the
 * root. Branch builders take an exit node, the place to continue when the branch has nothing to
 * offer, so construction runs backwards from Pass while the walk runs forwards from the
 * action-phase check. Some nodes have several parents, which makes this a graph without cycles
 * rather than a strict tree.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/CommonDecisionTree.h"

#include <limits>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/AIVerdict.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AvailableMustHaveHexesToInfluenceAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AvailableMustHaveTechnologiesAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanExploreAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/ITechnologyWeights.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsActionPhaseAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsAnyShipToMoveAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsMainActionAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsMovePreparedAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsUpkeepToAcceptAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/ShouldBuildOrbitalsAICondition.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees {

ORVIK_DEFINE_CLASS(CommonDecisionTree, "com.veltrane.logic.player.aiplayer.aidecision.decisiontree::CommonDecisionTree",
                   DecisionTree)

namespace ac = aicondition;

CommonDecisionTree::CommonDecisionTree() = default;

CommonDecisionTree::~CommonDecisionTree() = default;

// The ship set travels on as a pointer and is unwrapped with RulesSupport::present in the branch
// builders that ask it for units. Some of those run whatever the player's character, so a beginner
// needs a ship set too.
void CommonDecisionTree::initializeWithAIShipSetAndUpgradeSchedule(const model::player::PlayerModelPtr& playerModel,
                                                                   const ShipSetPtr& aiShipSet,
                                                                   const SchedulePtr& aiUpgradeSchedule,
                                                                   const AIConfig& aiConfig) {
    initializeDecisionTreeWithAIShipSetAndUpgradeSchedule(RulesSupport::present(playerModel), aiShipSet,
                                                          aiUpgradeSchedule, aiConfig);
}

void CommonDecisionTree::initializeWithPlayerModel(const model::player::PlayerModelPtr&, const AIConfig&) {}

// Read from the bottom up for the order of the walk: action phase, conquest, upkeep, colonising
// after influence, must-have research and influence, defence, structures, ancients, centre, enemy
// players, lesser ancients, prepared move, then research and the economy stages.
void CommonDecisionTree::initializeDecisionTreeWithAIShipSetAndUpgradeSchedule(const PlayerModel& playerModel,
                                                                               const ShipSetPtr& aiShipSet,
                                                                               const SchedulePtr& aiUpgradeSchedule,
                                                                               const AIConfig& aiConfig) {
    const PlayerModel& seat = playerModel;
    const AIConfig& config = aiConfig;
    const bool beginner = isBeginnerPlayerModel(seat);
    ChooserPtr chooser = chooseTechnologyStrategyForPlayerModel(seat, config);

    // Built from the last stage up, so that each stage's exit exists.
    const EconomyStages economy = economyStages(aiShipSet, aiUpgradeSchedule, seat, config);
    const DecisionTreeNodePtr& pass = economy.pass;
    const DecisionTreeNodePtr& colonize = economy.colonize;
    const DecisionTreeNodePtr& mustHaveExplore = economy.entry;
    // Moves research within the graph. When false, research follows the prepared-move check, and
    // non-beginners also get the must-have form earlier. When true, both of those are left out and
    // a single research branch sits just ahead of the structures, reached only when no ship can
    // move.
    const bool lateResearch = researchesAfterStructures();
    DecisionTreeNodePtr research =
        lateResearch ? mustHaveExplore : researchBranchWithExitNode(mustHaveExplore, chooser, seat, config);
    // The only MakeWar leaf of the graph. The fight and defence branches have none of their own,
    // so their exits must lead on to this check for an attack to be chosen.
    DecisionTreeNodePtr movePrepared =
        decide(conditionFor<ac::IsMovePreparedAICondition>(seat, config), research, verdict(VerdictType::MakeWar()));
    // Second look at the ancients, with a minimum of 1 victory point against 2 in the earlier
    // pass, so the lower threshold applies only after the centre and enemy players were
    // considered.
    DecisionTreeNodePtr lesserAncients =
        fightsAncients()
            ? strategyForAncientBranchWithExitNode(movePrepared, aiShipSet, aiUpgradeSchedule, 1, seat, config)
            : movePrepared;
    // Beginners get no enemy-player branch, and the centre's exit then leads straight to
    // lesserAncients. For others the range runs from 2 to the largest int32_t, in effect without
    // an upper limit.
    DecisionTreeNodePtr enemyPlayers =
        beginner ? lesserAncients
                 : strategyForEnemyPlayerBranchWithExitNode(lesserAncients, aiShipSet, aiUpgradeSchedule, 2,
                                                            std::numeric_limits<int32_t>::max(), seat, config);
    DecisionTreeNodePtr centre = strategyForGDCSBranchWithExitNode(enemyPlayers, aiShipSet, aiUpgradeSchedule, seat, config);
    DecisionTreeNodePtr ancients =
        fightsAncients() ? strategyForAncientBranchWithExitNode(centre, aiShipSet, aiUpgradeSchedule, 2, seat, config)
                         : centre;
    DecisionTreeNodePtr structures = strategyForSpaceStructuresWithExitNode(ancients, seat, config);
    DecisionTreeNodePtr afterStructures =
        lateResearch ? researchBranchWithExitNode(structures, chooser, seat, config) : structures;
    // A yes skips the structures, and late research with them. Both arms meet again at ancients,
    // because the structures branch exits there as well.
    DecisionTreeNodePtr anyShipToMove =
        decide(conditionFor<ac::IsAnyShipToMoveAICondition>(seat, config), afterStructures, ancients);
    DecisionTreeNodePtr defence =
        strategyForDefenceBranchWithExitNode(anyShipToMove, aiShipSet, aiUpgradeSchedule, seat, config);
    DecisionTreeNodePtr mustHaveInfluence = mustHaveInfluenceBranchWithExitNode(defence, seat, config);
    DecisionTreeNodePtr mustHaveResearch = beginner || lateResearch
                                               ? mustHaveInfluence
                                               : mustHaveResearchBranchWithExitNode(mustHaveInfluence, chooser, seat, config);
    DecisionTreeNodePtr colonizeAfterInfluence =
        colonizeAfterInfluenceActionBranchWithExitNode(mustHaveResearch, seat, config);
    // A no takes the short way through colonize and alliance to pass, bypassing fighting,
    // research, influence and exploration. It reuses the colonize node of the economy stages.
    DecisionTreeNodePtr upkeep = decide(isUpkeepToAcceptForPlayerModel(seat, config), colonize, colonizeAfterInfluence);
    DecisionTreeNodePtr conquered = playerConqueredBranchWithExitNode(upkeep, seat, config);
    setRootNode(decide(conditionFor<ac::IsActionPhaseAICondition>(seat, config), pass, conquered));
}

// Builds the tail of the graph and returns three points of it, because the caller joins it in
// three places: entry from the stage before, colonize from the upkeep check and pass from the
// root.
auto CommonDecisionTree::economyStages(const ShipSetPtr& aiShipSet, const SchedulePtr& aiUpgradeSchedule,
                                       const PlayerModel& seat, const AIConfig& config) -> EconomyStages {
    DecisionTreeNodePtr pass = verdict(VerdictType::Pass());
    DecisionTreeNodePtr alliance = allianceBranchWithExitNode(pass, seat, config);
    DecisionTreeNodePtr colonize = colonizeBranchWithExitNode(alliance, seat, config);
    // Reached when nothing can be explored. A yes still lets the player colonise or ally, while a
    // no ends in a Pass leaf of its own.
    DecisionTreeNodePtr mainAction =
        decide(conditionFor<ac::IsMainActionAICondition>(seat, config), verdict(VerdictType::Pass()), colonize);
    DecisionTreeNodePtr explore =
        decide(canExploreForPlayerModel(seat, config), mainAction, verdict(VerdictType::Expand()));
    DecisionTreeNodePtr influence = influenceBranchWithExitNode(explore, seat, config);
    DecisionTreeNodePtr buildShips = buildShipsBranchWithExitNode(influence, aiShipSet, aiUpgradeSchedule, seat, config);
    DecisionTreeNodePtr upgrade = upgradeBranchWithExitNode(buildShips, aiShipSet, aiUpgradeSchedule, seat, config);
    // The order of these values matters: the caller reads them as entry, colonize and pass, and
    // since all three share one type, a swap would compile and silently reroute the graph.
    return {mustHaveExploreBranchWithExitNode(upgrade, seat, config), colonize, pass};
}

std::shared_ptr<ac::CanExploreAICondition> CommonDecisionTree::canExploreForPlayerModel(const PlayerModel& playerModel,
                                                                                        const AIConfig& aiConfig) {
    return conditionFor<ac::CanExploreAICondition>(playerModel, aiConfig);
}

std::shared_ptr<ac::ShouldBuildOrbitalsAICondition> CommonDecisionTree::shouldBuildOrbitalsForPlayerModel(
    const PlayerModel& playerModel, const AIConfig& aiConfig) {
    return conditionFor<ac::ShouldBuildOrbitalsAICondition>(playerModel, aiConfig, 1);
}

std::shared_ptr<ac::AvailableMustHaveHexesToInfluenceAICondition>
CommonDecisionTree::availableMustHaveHexesToInfluenceForPlayerModel(const PlayerModel& playerModel,
                                                                    const AIConfig& aiConfig) {
    return conditionFor<ac::AvailableMustHaveHexesToInfluenceAICondition>(playerModel, aiConfig);
}

std::shared_ptr<ac::AvailableMustHaveTechnologiesAICondition>
CommonDecisionTree::availableMustHaveTechnologiesForPlayerModel(const PlayerModel& playerModel,
                                                                const AIConfig& aiConfig) {
    return conditionFor<ac::AvailableMustHaveTechnologiesAICondition>(playerModel, aiConfig);
}

std::shared_ptr<ac::IsUpkeepToAcceptAICondition> CommonDecisionTree::isUpkeepToAcceptForPlayerModel(
    const PlayerModel& playerModel, const AIConfig& aiConfig) {
    return conditionFor<ac::IsUpkeepToAcceptAICondition>(playerModel, aiConfig);
}

// The cast gives null when the profile is not an AIPlayerProfile, so this expects an AI-controlled
// player. That null would reach RulesSupport::present before character() is read.
bool CommonDecisionTree::isBeginnerPlayerModel(const PlayerModel& playerModel) {
    auto profile = std::dynamic_pointer_cast<model::player::AIPlayerProfile>(playerModel.profile());
    return RulesSupport::present(profile).character() == model::player::AICharacter::Beginner();
}

// Called once per build, so where must-have and ordinary research both exist they share one
// chooser.
CommonDecisionTree::ChooserPtr CommonDecisionTree::chooseTechnologyStrategyForPlayerModel(
    const PlayerModel& playerModel, const AIConfig& aiConfig) {
    return ac::ITechnologyWeights::forPlayerModel(playerModel, aiConfig);
}

// Child order is the contract: the no node is added first, the yes node second. In economyStages,
// for example, explore gets mainAction as its first child and the Expand verdict as its second.
// Each call adds two children, so a condition should pass through here only once.
DecisionTreeNodePtr CommonDecisionTree::decide(const std::shared_ptr<ac::AICondition>& condition,
                                               const DecisionTreeNodePtr& no, const DecisionTreeNodePtr& yes) {
    RulesSupport::present(condition).addChildNode(no);
    condition->addChildNode(yes);
    return condition;
}

// Makes a new leaf on each call, so the two Pass verdicts in economyStages are separate nodes. A
// leaf is shared only by passing its pointer on.
DecisionTreeNodePtr CommonDecisionTree::verdict(const std::shared_ptr<VerdictType>& type) {
    return std::make_shared<AIVerdict>(type);
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees
