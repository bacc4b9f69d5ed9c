// The economy branches of the common graph: conquest, colonisation,
// research, exploration, upgrade, ship building, influence and alliance.
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/CommonDecisionTree.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AvailableHexesToInfluenceAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AvailableMustHaveHexesToInfluenceAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AvailableMustHaveTechnologiesAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/AvailableTechnologiesAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanAllianceAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanBuildAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanBuildShipsWithoutTradeAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanColonizeAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanExploreMustHaveSectorsAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanInfluenceAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanResearchAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanResearchTechnologyWithoutTradeAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanUpgradeAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/CanUpgradeForAdvanceAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/ContactWithAnyPlayerAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/EnoughBuildForFightAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/EnoughDesignFleetAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsAnyUpgradeDoneInRoundAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsConqueredPlayerTurnWithoutTradeAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsPlayerConqueredAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/IsPlayerReadyForStartUpgradeAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/NotFullyColonizedSystemAICondition.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/aicondition/NotFullyColonizedSystemAfterInfluenceActionAICondition.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetType.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees {

namespace ac = aicondition;
using model::player::aiplayer::aidecision::AIShipSetType;

// A player who is not conquered goes straight to the exit. A conquered one reaches it only if the
// check for a turn without trade says yes; otherwise the walk ends in Trade. This is settled
// before upkeep is looked at.
DecisionTreeNodePtr CommonDecisionTree::playerConqueredBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                          const PlayerModel& playerModel,
                                                                          const AIConfig& aiConfig) {
    // The no arm holds the verdict here and the yes arm continues, the opposite of the colonise
    // and alliance branches below.
    DecisionTreeNodePtr turn = decide(conditionFor<ac::IsConqueredPlayerTurnWithoutTradeAICondition>(playerModel, aiConfig),
                                      verdict(VerdictType::Trade()), exitNode);
    return decide(conditionFor<ac::IsPlayerConqueredAICondition>(playerModel, aiConfig), exitNode, turn);
}

// Manage needs a yes to both questions, whether a system is not fully colonised and whether the
// player can colonise; a no to either goes to the exit. The resulting node serves two parents, the
// main-action check and a refused upkeep, so a change here affects both routes.
DecisionTreeNodePtr CommonDecisionTree::colonizeBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                   const PlayerModel& playerModel,
                                                                   const AIConfig& aiConfig) {
    DecisionTreeNodePtr colonize =
        decide(conditionFor<ac::CanColonizeAICondition>(playerModel, aiConfig), exitNode, verdict(VerdictType::Manage()));
    return decide(conditionFor<ac::NotFullyColonizedSystemAICondition>(playerModel, aiConfig), exitNode, colonize);
}

// Same shape as colonizeBranchWithExitNode, but the opening question is about the state after an
// influence action. It is asked as soon as upkeep is accepted, ahead of must-have research and
// influence, whereas the ordinary branch comes near the end of the graph.
DecisionTreeNodePtr CommonDecisionTree::colonizeAfterInfluenceActionBranchWithExitNode(
    const DecisionTreeNodePtr& exitNode, const PlayerModel& playerModel, const AIConfig& aiConfig) {
    DecisionTreeNodePtr colonize =
        decide(conditionFor<ac::CanColonizeAICondition>(playerModel, aiConfig), exitNode, verdict(VerdictType::Manage()));
    return decide(conditionFor<ac::NotFullyColonizedSystemAfterInfluenceActionAICondition>(playerModel, aiConfig),
                  exitNode, colonize);
}

// Puts a gate in front of a complete research branch. Without a must-have technology the walk goes
// on at once. With one, the inner branch still asks its own questions and may leave through the
// same exit, for instance when CanResearch says no.
DecisionTreeNodePtr CommonDecisionTree::mustHaveResearchBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                           const ChooserPtr& chooseTechnologyStrategy,
                                                                           const PlayerModel& playerModel,
                                                                           const AIConfig& aiConfig) {
    DecisionTreeNodePtr research = researchBranchWithExitNode(exitNode, chooseTechnologyStrategy, playerModel, aiConfig);
    return decide(availableMustHaveTechnologiesForPlayerModel(playerModel, aiConfig), exitNode, research);
}

// Stands ahead of the upgrade, ship building and influence stages, so a must-have sector takes
// precedence over them, while ordinary exploration is asked about only after influence. Both give
// the same Expand verdict.
DecisionTreeNodePtr CommonDecisionTree::mustHaveExploreBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                          const PlayerModel& playerModel,
                                                                          const AIConfig& aiConfig) {
    return decide(conditionFor<ac::CanExploreMustHaveSectorsAICondition>(playerModel, aiConfig), exitNode,
                  verdict(VerdictType::Expand()));
}

// Asks in turn whether the player can research, whether a technology is available and whether it
// can be had without trade. Only the first two can lead to the exit; once a technology is found,
// the branch ends in Trade or RD.
DecisionTreeNodePtr CommonDecisionTree::researchBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                   const ChooserPtr& chooseTechnologyStrategy,
                                                                   const PlayerModel& playerModel,
                                                                   const AIConfig& aiConfig) {
    // A player with a technology available who fails this check gets Trade, and the stages behind
    // the exit are not consulted on that walk.
    DecisionTreeNodePtr pay = decide(conditionFor<ac::CanResearchTechnologyWithoutTradeAICondition>(playerModel, aiConfig),
                                     verdict(VerdictType::Trade()), verdict(VerdictType::RD()));
    // The chooser goes to this condition alone, so this is where the technology weights enter the
    // graph; the checks before and after it get just the player and the configuration.
    DecisionTreeNodePtr plan = decide(
        conditionFor<ac::AvailableTechnologiesAICondition>(playerModel, aiConfig, chooseTechnologyStrategy), exitNode,
        pay);
    return decide(conditionFor<ac::CanResearchAICondition>(playerModel, aiConfig), exitNode, plan);
}

// Contact is asked first, so a player in contact with nobody does not reach the alliance check. In
// the graph this is the last branch, and its exit is the shared Pass leaf.
DecisionTreeNodePtr CommonDecisionTree::allianceBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                   const PlayerModel& playerModel,
                                                                   const AIConfig& aiConfig) {
    DecisionTreeNodePtr alliance =
        decide(conditionFor<ac::CanAllianceAICondition>(playerModel, aiConfig), exitNode, verdict(VerdictType::Alliance()));
    return decide(conditionFor<ac::ContactWithAnyPlayerAICondition>(playerModel, aiConfig), exitNode, alliance);
}

// The walk runs opposite to the code: ready to start, nothing upgraded this round, design not yet
// enough, upgrade for advance possible, upgrade possible. Only that full chain gives Upgrade; a
// different answer at any of the five steps leaves by the exit.
DecisionTreeNodePtr CommonDecisionTree::upgradeBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                  const ShipSetPtr& aiShipSet,
                                                                  const SchedulePtr& aiUpgradeSchedule,
                                                                  const PlayerModel& playerModel,
                                                                  const AIConfig& aiConfig) {
    // The design is measured against the Progress units here. The fight branch asks the same
    // condition with the AttackPlayer units, so one player can get different answers in the two
    // places.
    auto units = RulesSupport::present(aiShipSet).shipSetUnitsForAIShipSetType(AIShipSetType::Progress());
    DecisionTreeNodePtr canUpgrade =
        decide(conditionFor<ac::CanUpgradeAICondition>(playerModel, aiConfig), exitNode, verdict(VerdictType::Upgrade()));
    DecisionTreeNodePtr advance =
        decide(conditionFor<ac::CanUpgradeForAdvanceAICondition>(playerModel, aiConfig), exitNode, canUpgrade);
    // The arms are turned round: yes means the design suffices and exits, no carries on towards an
    // upgrade.
    DecisionTreeNodePtr design =
        decide(conditionFor<ac::EnoughDesignFleetAICondition>(playerModel, aiConfig, units, aiUpgradeSchedule), advance,
               exitNode);
    // Also turned round: after any upgrade in the round this branch steps aside. The fight branch
    // has no such check, so it can still give Upgrade in the same round.
    DecisionTreeNodePtr doneInRound =
        decide(conditionFor<ac::IsAnyUpgradeDoneInRoundAICondition>(playerModel, aiConfig), design, exitNode);
    return decide(conditionFor<ac::IsPlayerReadyForStartUpgradeAICondition>(playerModel, aiConfig), exitNode,
                  doneInRound);
}

// The schedule is accepted but plays no part; only the ship set matters. CanBuild and
// EnoughBuildForFight must both say yes, after which the walk ends in Trade or Mobilize and cannot
// return to the exit.
DecisionTreeNodePtr CommonDecisionTree::buildShipsBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                     const ShipSetPtr& aiShipSet, const SchedulePtr&,
                                                                     const PlayerModel& playerModel,
                                                                     const AIConfig& aiConfig) {
    // Building in this economy stage is measured by the same AttackPlayer units as in the fight
    // branch.
    auto units = RulesSupport::present(aiShipSet).shipSetUnitsForAIShipSetType(AIShipSetType::AttackPlayer());
    DecisionTreeNodePtr pay = decide(conditionFor<ac::CanBuildShipsWithoutTradeAICondition>(playerModel, aiConfig),
                                     verdict(VerdictType::Trade()), verdict(VerdictType::Mobilize()));
    // Unlike EnoughDesignFleet in the upgrade branch, a yes here continues towards a verdict and a
    // no leaves the branch.
    DecisionTreeNodePtr enough =
        decide(conditionFor<ac::EnoughBuildForFightAICondition>(playerModel, aiConfig, units), exitNode, pay);
    return decide(conditionFor<ac::CanBuildAICondition>(playerModel, aiConfig), exitNode, enough);
}

// CanInfluence stands in front of the hex question, so hexes are considered only for a player able
// to influence. A yes to both gives Influence before defence or any attack is weighed; a no to
// either goes on to defence.
DecisionTreeNodePtr CommonDecisionTree::mustHaveInfluenceBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                            const PlayerModel& playerModel,
                                                                            const AIConfig& aiConfig) {
    DecisionTreeNodePtr hexes = decide(availableMustHaveHexesToInfluenceForPlayerModel(playerModel, aiConfig), exitNode,
                                       verdict(VerdictType::Influence()));
    return decide(conditionFor<ac::CanInfluenceAICondition>(playerModel, aiConfig), exitNode, hexes);
}

// Differs from the must-have form only in the hex condition, but sits late, after ship building. A
// player whose hexes are not must-have ones passes the early check and gets Influence here,
// provided no stage in between gave a verdict.
DecisionTreeNodePtr CommonDecisionTree::influenceBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                                    const PlayerModel& playerModel,
                                                                    const AIConfig& aiConfig) {
    DecisionTreeNodePtr hexes = decide(conditionFor<ac::AvailableHexesToInfluenceAICondition>(playerModel, aiConfig),
                                       exitNode, verdict(VerdictType::Influence()));
    return decide(conditionFor<ac::CanInfluenceAICondition>(playerModel, aiConfig), exitNode, hexes);
}

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees
