/*
 * Assembles the decision graph from its last stage back to its first, since a node needs its
 * successors when it is wired. The economy stages come first, then research, the fight stages,
 * space structures, defence and the early must-have stages, and finally the action-phase root.
 * Each stage receives the entry node of the stage that follows it in the walk, so the walk runs in
 * the opposite order to the statements. Character and species flags drop a stage by reusing its
 * exit as its entry, which leaves the rest of the chain unchanged.
 */
#include "tavimore/logic/ai/trees/CommonDecisionTree.h"

#include <limits>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/graph/AIVerdict.h"
#include "tavimore/logic/ai/conditions/AvailableMustHaveHexesToInfluenceAICondition.h"
#include "tavimore/logic/ai/conditions/AvailableMustHaveTechnologiesAICondition.h"
#include "tavimore/logic/ai/conditions/CanExploreAICondition.h"
#include "tavimore/logic/ai/conditions/ITechnologyWeights.h"
#include "tavimore/logic/ai/conditions/IsActionPhaseAICondition.h"
#include "tavimore/logic/ai/conditions/IsAnyShipToMoveAICondition.h"
#include "tavimore/logic/ai/conditions/IsMainActionAICondition.h"
#include "tavimore/logic/ai/conditions/IsMovePreparedAICondition.h"
#include "tavimore/logic/ai/conditions/IsUpkeepToAcceptAICondition.h"
#include "tavimore/logic/ai/conditions/ShouldBuildOrbitalsAICondition.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"

namespace tavimore::logic::ai::trees {

ORVIK_DEFINE_CLASS(CommonDecisionTree, "com.veltrane.logic.player.aiplayer.aidecision.decisiontree::CommonDecisionTree",
                   DecisionTree)

namespace ac = ai::conditions;

CommonDecisionTree::CommonDecisionTree() = default;

CommonDecisionTree::~CommonDecisionTree() = default;

// The player pointer is checked once here, so the main builder and the branches can work with a
// plain reference.
void CommonDecisionTree::initializeWithAIShipSetAndUpgradeSchedule(const model::player::PlayerModelPtr& playerModel,
                                                                   const ShipSetPtr& aiShipSet,
                                                                   const SchedulePtr& aiUpgradeSchedule,
                                                                   const helper::AIConfig& aiConfig) {
    initializeDecisionTreeWithAIShipSetAndUpgradeSchedule(RulesSupport::present(playerModel), aiShipSet,
                                                          aiUpgradeSchedule, aiConfig);
}

// Sets no root, so a tree initialised this way has a graph only if a subclass overrides this
// method to build one.
void CommonDecisionTree::initializeWithPlayerModel(const model::player::PlayerModelPtr&, const helper::AIConfig&) {}

// With both species flags at their defaults and no Beginner, a walk in which no stage ends it
// goes: conquered, upkeep, colonize after influence, must-have research, must-have influence,
// defence, ships to move, space structures, stronger ancients, centre, enemy players, lesser
// ancients, move prepared, research, and then the economy stages.
void CommonDecisionTree::initializeDecisionTreeWithAIShipSetAndUpgradeSchedule(const PlayerModel& playerModel,
                                                                               const ShipSetPtr& aiShipSet,
                                                                               const SchedulePtr& aiUpgradeSchedule,
                                                                               const helper::AIConfig& aiConfig) {
    const PlayerModel& seat = playerModel;
    const helper::AIConfig& config = aiConfig;
    const bool beginner = isBeginnerPlayerModel(seat);
    // One chooser is made per graph and handed to each research branch, so the must-have stage and
    // the normal stage weigh technologies with the same object.
    ChooserPtr chooser = chooseTechnologyStrategyForPlayerModel(seat, config);

    // Built from the last stage up, so that each stage's exit exists.
    const EconomyStages economy = economyStages(aiShipSet, aiUpgradeSchedule, seat, config);
    const graph::DecisionTreeNodePtr& pass = economy.pass;
    const graph::DecisionTreeNodePtr& colonize = economy.colonize;
    const graph::DecisionTreeNodePtr& mustHaveExplore = economy.entry;
    const bool lateResearch = researchesAfterStructures();
    // With late research this slot is empty: the move-prepared stage then goes straight to
    // must-have exploration when it answers no.
    graph::DecisionTreeNodePtr research =
        lateResearch ? mustHaveExplore : researchBranchWithExitNode(mustHaveExplore, chooser, seat, config);
    // Must stay behind the fight stages in the walk, because it turns the moves they have planned
    // into a verdict. Research and the economy are reached only when it answers no.
    graph::DecisionTreeNodePtr movePrepared =
        decide(conditionFor<ac::IsMovePreparedAICondition>(seat, config), research, verdict(VerdictType::MakeWar()));
    // The second pass over the ancients accepts targets from 1 victory point, while the pass
    // before the centre asks for at least 2. A 1-point target is therefore considered only after
    // the centre and the enemy players.
    graph::DecisionTreeNodePtr lesserAncients =
        fightsAncients()
            ? strategyForAncientBranchWithExitNode(movePrepared, aiShipSet, aiUpgradeSchedule, 1, seat, config)
            : movePrepared;
    // The range from 2 to the largest int32 sets a lower bound and in effect no upper one. For a
    // Beginner the centre's exit becomes the lesser ancients directly.
    graph::DecisionTreeNodePtr enemyPlayers =
        beginner ? lesserAncients
                 : strategyForEnemyPlayerBranchWithExitNode(lesserAncients, aiShipSet, aiUpgradeSchedule, 2,
                                                            std::numeric_limits<int32_t>::max(), seat, config);
    graph::DecisionTreeNodePtr centre = strategyForGDCSBranchWithExitNode(enemyPlayers, aiShipSet, aiUpgradeSchedule, seat, config);
    graph::DecisionTreeNodePtr ancients =
        fightsAncients() ? strategyForAncientBranchWithExitNode(centre, aiShipSet, aiUpgradeSchedule, 2, seat, config)
                         : centre;
    graph::DecisionTreeNodePtr structures = strategyForSpaceStructuresWithExitNode(ancients, seat, config);
    graph::DecisionTreeNodePtr afterStructures =
        lateResearch ? researchBranchWithExitNode(structures, chooser, seat, config) : structures;
    // A yes skips the space structures and goes straight to the ancients. A no visits the
    // structures first, whose exit is the same ancients node, so both paths meet there.
    graph::DecisionTreeNodePtr anyShipToMove =
        decide(conditionFor<ac::IsAnyShipToMoveAICondition>(seat, config), afterStructures, ancients);
    graph::DecisionTreeNodePtr defence =
        strategyForDefenceBranchWithExitNode(anyShipToMove, aiShipSet, aiUpgradeSchedule, seat, config);
    graph::DecisionTreeNodePtr mustHaveInfluence = mustHaveInfluenceBranchWithExitNode(defence, seat, config);
    // Either flag alone removes the stage, so the walk then goes from colonize after influence
    // directly to must-have influence.
    graph::DecisionTreeNodePtr mustHaveResearch = beginner || lateResearch
                                               ? mustHaveInfluence
                                               : mustHaveResearchBranchWithExitNode(mustHaveInfluence, chooser, seat, config);
    graph::DecisionTreeNodePtr colonizeAfterInfluence =
        colonizeAfterInfluenceActionBranchWithExitNode(mustHaveResearch, seat, config);
    // A no jumps over research, influence, war and building to the late colonize stage, from which
    // only Manage, an alliance or the final Pass can follow.
    graph::DecisionTreeNodePtr upkeep = decide(isUpkeepToAcceptForPlayerModel(seat, config), colonize, colonizeAfterInfluence);
    graph::DecisionTreeNodePtr conquered = playerConqueredBranchWithExitNode(upkeep, seat, config);
    // Set last, when the whole chain hangs below it. Outside the action phase the walk ends at
    // once on the shared Pass.
    setRootNode(decide(conditionFor<ac::IsActionPhaseAICondition>(seat, config), pass, conquered));
}

// In walk order these are must-have exploration, upgrade, ship building, influence, exploration,
// the main-action test, colonize, alliance and Pass. The three nodes handed back let the main
// builder enter the chain at its start, at colonize or at its end.
auto CommonDecisionTree::economyStages(const ShipSetPtr& aiShipSet, const SchedulePtr& aiUpgradeSchedule,
                                       const PlayerModel& seat, const helper::AIConfig& config) -> EconomyStages {
    graph::DecisionTreeNodePtr pass = verdict(VerdictType::Pass());
    graph::DecisionTreeNodePtr alliance = allianceBranchWithExitNode(pass, seat, config);
    graph::DecisionTreeNodePtr colonize = colonizeBranchWithExitNode(alliance, seat, config);
    // A no ends the walk on a Pass of its own, so colonize and alliance are reached from here only
    // when the answer is yes.
    graph::DecisionTreeNodePtr mainAction =
        decide(conditionFor<ac::IsMainActionAICondition>(seat, config), verdict(VerdictType::Pass()), colonize);
    graph::DecisionTreeNodePtr explore =
        decide(canExploreForPlayerModel(seat, config), mainAction, verdict(VerdictType::Expand()));
    graph::DecisionTreeNodePtr influence = influenceBranchWithExitNode(explore, seat, config);
    graph::DecisionTreeNodePtr buildShips = buildShipsBranchWithExitNode(influence, aiShipSet, aiUpgradeSchedule, seat, config);
    graph::DecisionTreeNodePtr upgrade = upgradeBranchWithExitNode(buildShips, aiShipSet, aiUpgradeSchedule, seat, config);
    // The fields are filled by position and all have the same type, so a changed order would still
    // compile but send the upkeep stage and the root to the wrong nodes.
    return {mustHaveExploreBranchWithExitNode(upgrade, seat, config), colonize, pass};
}

std::shared_ptr<ac::CanExploreAICondition> CommonDecisionTree::canExploreForPlayerModel(const PlayerModel& playerModel,
                                                                                        const helper::AIConfig& aiConfig) {
    return conditionFor<ac::CanExploreAICondition>(playerModel, aiConfig);
}

// The 1 is written last but reaches the constructor first, ahead of the colour and the config,
// because that is how the condition factory orders its arguments.
std::shared_ptr<ac::ShouldBuildOrbitalsAICondition> CommonDecisionTree::shouldBuildOrbitalsForPlayerModel(
    const PlayerModel& playerModel, const helper::AIConfig& aiConfig) {
    return conditionFor<ac::ShouldBuildOrbitalsAICondition>(playerModel, aiConfig, 1);
}

std::shared_ptr<ac::AvailableMustHaveHexesToInfluenceAICondition>
CommonDecisionTree::availableMustHaveHexesToInfluenceForPlayerModel(const PlayerModel& playerModel,
                                                                    const helper::AIConfig& aiConfig) {
    return conditionFor<ac::AvailableMustHaveHexesToInfluenceAICondition>(playerModel, aiConfig);
}

std::shared_ptr<ac::AvailableMustHaveTechnologiesAICondition>
CommonDecisionTree::availableMustHaveTechnologiesForPlayerModel(const PlayerModel& playerModel,
                                                                const helper::AIConfig& aiConfig) {
    return conditionFor<ac::AvailableMustHaveTechnologiesAICondition>(playerModel, aiConfig);
}

std::shared_ptr<ac::IsUpkeepToAcceptAICondition> CommonDecisionTree::isUpkeepToAcceptForPlayerModel(
    const PlayerModel& playerModel, const helper::AIConfig& aiConfig) {
    return conditionFor<ac::IsUpkeepToAcceptAICondition>(playerModel, aiConfig);
}

bool CommonDecisionTree::isBeginnerPlayerModel(const PlayerModel& playerModel) {
    // The cast gives null both for a missing profile and for one of another class, so the check on
    // the next line catches the two cases alike.
    auto profile = std::dynamic_pointer_cast<model::player::AIPlayerProfile>(playerModel.profile());
    return RulesSupport::present(profile).character() == model::player::AICharacter::Beginner();
}

CommonDecisionTree::ChooserPtr CommonDecisionTree::chooseTechnologyStrategyForPlayerModel(
    const PlayerModel& playerModel, const helper::AIConfig& aiConfig) {
    return ac::ITechnologyWeights::forPlayerModel(playerModel, aiConfig);
}

// The walk tells the answers apart by child position, so no must be added before yes; swapping the
// two lines would reverse each stage wired here. Pass a fresh condition each time, because a
// second call on the same one would add further children to it.
graph::DecisionTreeNodePtr CommonDecisionTree::decide(const std::shared_ptr<ac::AICondition>& condition,
                                               const graph::DecisionTreeNodePtr& no, const graph::DecisionTreeNodePtr& yes) {
    RulesSupport::present(condition).addChildNode(no);
    condition->addChildNode(yes);
    return condition;
}

// Makes a new leaf on each call, so two stages ending in the same verdict type still hold separate
// nodes unless the caller shares one.
graph::DecisionTreeNodePtr CommonDecisionTree::verdict(const std::shared_ptr<VerdictType>& type) {
    return std::make_shared<graph::AIVerdict>(type);
}

}  // namespace tavimore::logic::ai::trees
