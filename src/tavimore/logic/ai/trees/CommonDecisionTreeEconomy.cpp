// The economy branches of the common graph: conquest, colonisation,
// research, exploration, upgrade, ship building, influence and alliance.
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/trees/CommonDecisionTree.h"
#include "tavimore/logic/ai/conditions/AvailableHexesToInfluenceAICondition.h"
#include "tavimore/logic/ai/conditions/AvailableMustHaveHexesToInfluenceAICondition.h"
#include "tavimore/logic/ai/conditions/AvailableMustHaveTechnologiesAICondition.h"
#include "tavimore/logic/ai/conditions/AvailableTechnologiesAICondition.h"
#include "tavimore/logic/ai/conditions/CanAllianceAICondition.h"
#include "tavimore/logic/ai/conditions/CanBuildAICondition.h"
#include "tavimore/logic/ai/conditions/CanBuildShipsWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/CanColonizeAICondition.h"
#include "tavimore/logic/ai/conditions/CanExploreMustHaveSectorsAICondition.h"
#include "tavimore/logic/ai/conditions/CanInfluenceAICondition.h"
#include "tavimore/logic/ai/conditions/CanResearchAICondition.h"
#include "tavimore/logic/ai/conditions/CanResearchTechnologyWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/CanUpgradeAICondition.h"
#include "tavimore/logic/ai/conditions/CanUpgradeForAdvanceAICondition.h"
#include "tavimore/logic/ai/conditions/ContactWithAnyPlayerAICondition.h"
#include "tavimore/logic/ai/conditions/EnoughBuildForFightAICondition.h"
#include "tavimore/logic/ai/conditions/EnoughDesignFleetAICondition.h"
#include "tavimore/logic/ai/conditions/IsAnyUpgradeDoneInRoundAICondition.h"
#include "tavimore/logic/ai/conditions/IsConqueredPlayerTurnWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/IsPlayerConqueredAICondition.h"
#include "tavimore/logic/ai/conditions/IsPlayerReadyForStartUpgradeAICondition.h"
#include "tavimore/logic/ai/conditions/NotFullyColonizedSystemAICondition.h"
#include "tavimore/logic/ai/conditions/NotFullyColonizedSystemAfterInfluenceActionAICondition.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetType.h"

namespace tavimore::logic::ai::trees {

namespace ac = ai::conditions;
using model::player::aiplayer::aidecision::AIShipSetType;

// Can end the walk only with Trade. A seat that is not conquered leaves by the exit at once; a
// conquered one leaves by it too if its turn needs no trade. In the main chain the exit is the
// upkeep stage, so this is settled before any other action is weighed.
graph::DecisionTreeNodePtr CommonDecisionTree::playerConqueredBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                          const PlayerModel& playerModel,
                                                                          const helper::AIConfig& aiConfig) {
    // Here the no child is the verdict and the yes child the exit, the reverse of the outer test
    // below.
    graph::DecisionTreeNodePtr turn = decide(conditionFor<ac::IsConqueredPlayerTurnWithoutTradeAICondition>(playerModel, aiConfig),
                                      verdict(VerdictType::Trade()), exitNode);
    return decide(conditionFor<ac::IsPlayerConqueredAICondition>(playerModel, aiConfig), exitNode, turn);
}

// Manage needs a yes from both tests, and a no from either goes to the same exit node. The economy
// chain enters this branch after the main-action test, and the upkeep stage jumps to it directly,
// so it must not rely on the stages between having been walked.
graph::DecisionTreeNodePtr CommonDecisionTree::colonizeBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                   const PlayerModel& playerModel,
                                                                   const helper::AIConfig& aiConfig) {
    graph::DecisionTreeNodePtr colonize =
        decide(conditionFor<ac::CanColonizeAICondition>(playerModel, aiConfig), exitNode, verdict(VerdictType::Manage()));
    return decide(conditionFor<ac::NotFullyColonizedSystemAICondition>(playerModel, aiConfig), exitNode, colonize);
}

// Has the shape of the plain colonize branch but asks a different outer question, with its own
// objects for both tests. The main chain places it right after an accepted upkeep, so its Manage
// comes ahead of research, influence and war, whereas the plain branch waits until near the end.
graph::DecisionTreeNodePtr CommonDecisionTree::colonizeAfterInfluenceActionBranchWithExitNode(
    const graph::DecisionTreeNodePtr& exitNode, const PlayerModel& playerModel, const helper::AIConfig& aiConfig) {
    graph::DecisionTreeNodePtr colonize =
        decide(conditionFor<ac::CanColonizeAICondition>(playerModel, aiConfig), exitNode, verdict(VerdictType::Manage()));
    return decide(conditionFor<ac::NotFullyColonizedSystemAfterInfluenceActionAICondition>(playerModel, aiConfig),
                  exitNode, colonize);
}

// Puts one gate in front of a complete research branch. Gate and branch share the exit, so a seat
// that passes the gate but cannot research still moves on to the next stage.
graph::DecisionTreeNodePtr CommonDecisionTree::mustHaveResearchBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                           const ChooserPtr& chooseTechnologyStrategy,
                                                                           const PlayerModel& playerModel,
                                                                           const helper::AIConfig& aiConfig) {
    // Called through the virtual method, so a species that overrides the research branch changes
    // this early stage together with the normal one.
    graph::DecisionTreeNodePtr research = researchBranchWithExitNode(exitNode, chooseTechnologyStrategy, playerModel, aiConfig);
    return decide(availableMustHaveTechnologiesForPlayerModel(playerModel, aiConfig), exitNode, research);
}

// A single test: yes ends the walk with Expand, no goes on. A no here does not rule exploration
// out, because the economy chain asks its general exploration test again after upgrade, ship
// building and influence.
graph::DecisionTreeNodePtr CommonDecisionTree::mustHaveExploreBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                          const PlayerModel& playerModel,
                                                                          const helper::AIConfig& aiConfig) {
    return decide(conditionFor<ac::CanExploreMustHaveSectorsAICondition>(playerModel, aiConfig), exitNode,
                  verdict(VerdictType::Expand()));
}

// Three tests in a row: whether the seat can research, whether the chooser's technologies offer
// something, and whether it can be done without trade. Yes, yes, no gives Trade; three times yes
// gives RD; a no to either of the first two leaves by the exit.
graph::DecisionTreeNodePtr CommonDecisionTree::researchBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                   const ChooserPtr& chooseTechnologyStrategy,
                                                                   const PlayerModel& playerModel,
                                                                   const helper::AIConfig& aiConfig) {
    // Both children are verdicts, so a walk that gets this far always ends here and cannot fall
    // through to the exit.
    graph::DecisionTreeNodePtr pay = decide(conditionFor<ac::CanResearchTechnologyWithoutTradeAICondition>(playerModel, aiConfig),
                                     verdict(VerdictType::Trade()), verdict(VerdictType::RD()));
    graph::DecisionTreeNodePtr plan = decide(
        conditionFor<ac::AvailableTechnologiesAICondition>(playerModel, aiConfig, chooseTechnologyStrategy), exitNode,
        pay);
    return decide(conditionFor<ac::CanResearchAICondition>(playerModel, aiConfig), exitNode, plan);
}

// Alliance needs contact with a player and then a yes from the alliance test. In the economy chain
// the exit is the final Pass, which makes this the last stage that can still choose an action.
graph::DecisionTreeNodePtr CommonDecisionTree::allianceBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                   const PlayerModel& playerModel,
                                                                   const helper::AIConfig& aiConfig) {
    graph::DecisionTreeNodePtr alliance =
        decide(conditionFor<ac::CanAllianceAICondition>(playerModel, aiConfig), exitNode, verdict(VerdictType::Alliance()));
    return decide(conditionFor<ac::ContactWithAnyPlayerAICondition>(playerModel, aiConfig), exitNode, alliance);
}

// Upgrade comes out of exactly one series of answers: ready to start yes, upgrade done in the
// round no, enough design fleet no, upgrade for advance yes, can upgrade yes. Any other answer on
// the way leads to the exit, which in the economy chain is ship building.
graph::DecisionTreeNodePtr CommonDecisionTree::upgradeBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                  const ShipSetPtr& aiShipSet,
                                                                  const SchedulePtr& aiUpgradeSchedule,
                                                                  const PlayerModel& playerModel,
                                                                  const helper::AIConfig& aiConfig) {
    auto units = RulesSupport::present(aiShipSet).shipSetUnitsForAIShipSetType(AIShipSetType::Progress());
    graph::DecisionTreeNodePtr canUpgrade =
        decide(conditionFor<ac::CanUpgradeAICondition>(playerModel, aiConfig), exitNode, verdict(VerdictType::Upgrade()));
    graph::DecisionTreeNodePtr advance =
        decide(conditionFor<ac::CanUpgradeForAdvanceAICondition>(playerModel, aiConfig), exitNode, canUpgrade);
    // The children are turned round compared with the two tests above: a yes means nothing is left
    // to design for the Progress units, so it leaves by the exit, and only a no goes on towards an
    // upgrade.
    graph::DecisionTreeNodePtr design =
        decide(conditionFor<ac::EnoughDesignFleetAICondition>(playerModel, aiConfig, units, aiUpgradeSchedule), advance,
               exitNode);
    // Also turned round: a yes leaves the branch, so one upgrade in the round keeps this stage
    // from giving another Upgrade verdict.
    graph::DecisionTreeNodePtr doneInRound =
        decide(conditionFor<ac::IsAnyUpgradeDoneInRoundAICondition>(playerModel, aiConfig), design, exitNode);
    // Built last because it is the entry node; the tests above hang below its yes child.
    return decide(conditionFor<ac::IsPlayerReadyForStartUpgradeAICondition>(playerModel, aiConfig), exitNode,
                  doneInRound);
}

// The schedule is unnamed because this version does not use it; the parameter stays so that the
// signature matches the virtual declaration.
graph::DecisionTreeNodePtr CommonDecisionTree::buildShipsBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                     const ShipSetPtr& aiShipSet, const SchedulePtr&,
                                                                     const PlayerModel& playerModel,
                                                                     const helper::AIConfig& aiConfig) {
    // The units are fetched while the graph is built, so a null ship set fails here and not during
    // a later walk. The AttackPlayer units are used for a Beginner as well, although that graph
    // has no enemy-player stage.
    auto units = RulesSupport::present(aiShipSet).shipSetUnitsForAIShipSetType(AIShipSetType::AttackPlayer());
    // Once reached, this test ends the walk either way: Trade on a no, Mobilize on a yes.
    graph::DecisionTreeNodePtr pay = decide(conditionFor<ac::CanBuildShipsWithoutTradeAICondition>(playerModel, aiConfig),
                                     verdict(VerdictType::Trade()), verdict(VerdictType::Mobilize()));
    // Only a yes leads on to paying for ships; a no leaves the stage and lets influence have its
    // turn.
    graph::DecisionTreeNodePtr enough =
        decide(conditionFor<ac::EnoughBuildForFightAICondition>(playerModel, aiConfig, units), exitNode, pay);
    return decide(conditionFor<ac::CanBuildAICondition>(playerModel, aiConfig), exitNode, enough);
}

// Asks first whether the seat can influence at all, then the must-have hook. In the main chain
// this stands before defence and the fights, so a must-have hex is taken ahead of any war move.
graph::DecisionTreeNodePtr CommonDecisionTree::mustHaveInfluenceBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                            const PlayerModel& playerModel,
                                                                            const helper::AIConfig& aiConfig) {
    graph::DecisionTreeNodePtr hexes = decide(availableMustHaveHexesToInfluenceForPlayerModel(playerModel, aiConfig), exitNode,
                                       verdict(VerdictType::Influence()));
    return decide(conditionFor<ac::CanInfluenceAICondition>(playerModel, aiConfig), exitNode, hexes);
}

// Repeats the can-influence gate with a new object and then asks the general hex test. That test
// is created directly and not through a hook, so a species that overrides the must-have hook
// leaves this later stage as it is.
graph::DecisionTreeNodePtr CommonDecisionTree::influenceBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                    const PlayerModel& playerModel,
                                                                    const helper::AIConfig& aiConfig) {
    graph::DecisionTreeNodePtr hexes = decide(conditionFor<ac::AvailableHexesToInfluenceAICondition>(playerModel, aiConfig),
                                       exitNode, verdict(VerdictType::Influence()));
    return decide(conditionFor<ac::CanInfluenceAICondition>(playerModel, aiConfig), exitNode, hexes);
}

}  // namespace tavimore::logic::ai::trees
