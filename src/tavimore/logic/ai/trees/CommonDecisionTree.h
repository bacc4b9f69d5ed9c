#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/trees/DecisionTree.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSet.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeSchedule.h"
#include "tavimore/model/player/aiplayer/aidecision/AIVerdictType.h"

namespace tavimore::logic::ai::conditions {
class AvailableMustHaveHexesToInfluenceAICondition;
class AvailableMustHaveTechnologiesAICondition;
class CanExploreAICondition;
class ITechnologyWeights;
class EnoughFleetForFightAICondition;
class IsUpkeepToAcceptAICondition;
class ShouldBuildOrbitalsAICondition;
}  // namespace tavimore::logic::ai::conditions

namespace tavimore::logic::ai::trees {

// The decision graph a computer seat walks in the action phase: a priority
// list of stages, each a condition or a small branch that either ends the
// walk with a verdict or hands it on to the next stage (its exit). The
// fight branches never end the walk themselves: they plan moves into the
// flow data, which the move-prepared stage then takes as one MakeWar.
//
// Every builder makes new conditions and verdicts on each call, so a graph
// holds several objects of one condition class, each with its own cached
// answer; branches share their exit nodes, and the graph stays acyclic
// because every builder only points at nodes built before it. A Beginner
// seat's graph leaves out the must-have research and enemy-player stages;
// the character changes nothing else. Species trees override the hooks (a
// new condition each) or the main builder.
//
// The builders read the character, the species (through the hooks), the
// ship set and the schedule; everything else is read by the conditions
// during the walk. A null player model, ship set or AI profile is the
// runtime's null-reference type error.
class CommonDecisionTree : public DecisionTree {
    ORVIK_CLASS(CommonDecisionTree)
public:
    using PlayerModel = model::player::PlayerModel;
    using ShipSetPtr = model::player::aiplayer::aidecision::AIShipSetPtr;
    using SchedulePtr = model::player::aiplayer::aidecision::AIUpgradeSchedulePtr;
    using ChooserPtr = std::shared_ptr<ai::conditions::ITechnologyWeights>;
    using VerdictType = model::player::aiplayer::aidecision::AIVerdictType;

    CommonDecisionTree();
    ~CommonDecisionTree() override;

    // Builds the whole graph through the main builder and sets the root.
    void initializeWithAIShipSetAndUpgradeSchedule(const model::player::PlayerModelPtr& playerModel,
                                                   const ShipSetPtr& aiShipSet, const SchedulePtr& aiUpgradeSchedule,
                                                   const helper::AIConfig& aiConfig);
    // For a graph that needs no ship set or schedule; builds nothing here.
    virtual void initializeWithPlayerModel(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig);

protected:
    // The main chain, from the pass verdict up to the action-phase root.
    virtual void initializeDecisionTreeWithAIShipSetAndUpgradeSchedule(const PlayerModel& playerModel,
                                                                       const ShipSetPtr& aiShipSet,
                                                                       const SchedulePtr& aiUpgradeSchedule,
                                                                       const helper::AIConfig& aiConfig);
    // The species' shape of the main chain: whether it has the two ancient
    // branches (before and after the centre), and whether research comes
    // after the space structures instead of before the war, with no
    // must-have research branch.
    virtual bool fightsAncients() const { return true; }
    virtual bool researchesAfterStructures() const { return false; }

    // The stages every chain ends in, from the must-have exploration down to
    // the alliance stage and its Pass. The upkeep stage and the action-phase
    // root point back into them, at the colonize stage and that Pass.
    struct EconomyStages {
        graph::DecisionTreeNodePtr entry;
        graph::DecisionTreeNodePtr colonize;
        graph::DecisionTreeNodePtr pass;
    };
    EconomyStages economyStages(const ShipSetPtr& aiShipSet, const SchedulePtr& aiUpgradeSchedule,
                                const PlayerModel& playerModel, const helper::AIConfig& aiConfig);

    // The economy branches; each returns its entry node.
    virtual graph::DecisionTreeNodePtr playerConqueredBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                  const PlayerModel& playerModel,
                                                                  const helper::AIConfig& aiConfig);
    virtual graph::DecisionTreeNodePtr colonizeBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                           const PlayerModel& playerModel, const helper::AIConfig& aiConfig);
    virtual graph::DecisionTreeNodePtr colonizeAfterInfluenceActionBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                               const PlayerModel& playerModel,
                                                                               const helper::AIConfig& aiConfig);
    virtual graph::DecisionTreeNodePtr mustHaveResearchBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                   const ChooserPtr& chooseTechnologyStrategy,
                                                                   const PlayerModel& playerModel,
                                                                   const helper::AIConfig& aiConfig);
    virtual graph::DecisionTreeNodePtr mustHaveExploreBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                  const PlayerModel& playerModel,
                                                                  const helper::AIConfig& aiConfig);
    virtual graph::DecisionTreeNodePtr researchBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                           const ChooserPtr& chooseTechnologyStrategy,
                                                           const PlayerModel& playerModel, const helper::AIConfig& aiConfig);
    virtual graph::DecisionTreeNodePtr allianceBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                           const PlayerModel& playerModel, const helper::AIConfig& aiConfig);
    virtual graph::DecisionTreeNodePtr upgradeBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                          const ShipSetPtr& aiShipSet,
                                                          const SchedulePtr& aiUpgradeSchedule,
                                                          const PlayerModel& playerModel, const helper::AIConfig& aiConfig);
    virtual graph::DecisionTreeNodePtr buildShipsBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                             const ShipSetPtr& aiShipSet,
                                                             const SchedulePtr& aiUpgradeSchedule,
                                                             const PlayerModel& playerModel, const helper::AIConfig& aiConfig);
    virtual graph::DecisionTreeNodePtr mustHaveInfluenceBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                    const PlayerModel& playerModel,
                                                                    const helper::AIConfig& aiConfig);
    virtual graph::DecisionTreeNodePtr influenceBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                            const PlayerModel& playerModel, const helper::AIConfig& aiConfig);

    // The military and space-structure branches; each returns its entry node.
    virtual graph::DecisionTreeNodePtr strategyForAncientBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                     const ShipSetPtr& aiShipSet,
                                                                     const SchedulePtr& aiUpgradeSchedule,
                                                                     int32_t minimalVictoryPoints,
                                                                     const PlayerModel& playerModel,
                                                                     const helper::AIConfig& aiConfig);
    virtual graph::DecisionTreeNodePtr strategyForGDCSBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                  const ShipSetPtr& aiShipSet,
                                                                  const SchedulePtr& aiUpgradeSchedule,
                                                                  const PlayerModel& playerModel,
                                                                  const helper::AIConfig& aiConfig);
    virtual graph::DecisionTreeNodePtr strategyForEnemyPlayerBranchWithExitNode(
        const graph::DecisionTreeNodePtr& exitNode, const ShipSetPtr& aiShipSet, const SchedulePtr& aiUpgradeSchedule,
        int32_t minimalVictoryPoints, int32_t maximalVictoryPoints, const PlayerModel& playerModel,
        const helper::AIConfig& aiConfig);
    virtual graph::DecisionTreeNodePtr strategyForDefenceBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                     const ShipSetPtr& aiShipSet,
                                                                     const SchedulePtr& aiUpgradeSchedule,
                                                                     const PlayerModel& playerModel,
                                                                     const helper::AIConfig& aiConfig);
    // Wires the given fleet condition (the sub-graph's entry) and returns it.
    virtual graph::DecisionTreeNodePtr strategyForFightBranchWithExitNode(
        const graph::DecisionTreeNodePtr& exitNode, const std::shared_ptr<ai::conditions::EnoughFleetForFightAICondition>& fleet,
        const ShipSetPtr& aiShipSet, const SchedulePtr& aiUpgradeSchedule, const PlayerModel& playerModel,
        const helper::AIConfig& aiConfig);
    virtual graph::DecisionTreeNodePtr strategyForSpaceStructuresWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                                       const PlayerModel& playerModel,
                                                                       const helper::AIConfig& aiConfig);

    // The hooks: each gives a new condition for the seat.
    virtual std::shared_ptr<ai::conditions::CanExploreAICondition> canExploreForPlayerModel(
        const PlayerModel& playerModel, const helper::AIConfig& aiConfig);
    // Orbitals limit 1.
    virtual std::shared_ptr<ai::conditions::ShouldBuildOrbitalsAICondition> shouldBuildOrbitalsForPlayerModel(
        const PlayerModel& playerModel, const helper::AIConfig& aiConfig);
    virtual std::shared_ptr<ai::conditions::AvailableMustHaveHexesToInfluenceAICondition>
    availableMustHaveHexesToInfluenceForPlayerModel(const PlayerModel& playerModel, const helper::AIConfig& aiConfig);
    virtual std::shared_ptr<ai::conditions::AvailableMustHaveTechnologiesAICondition>
    availableMustHaveTechnologiesForPlayerModel(const PlayerModel& playerModel, const helper::AIConfig& aiConfig);
    virtual std::shared_ptr<ai::conditions::IsUpkeepToAcceptAICondition> isUpkeepToAcceptForPlayerModel(
        const PlayerModel& playerModel, const helper::AIConfig& aiConfig);

    // What the main builders share.
    // The seat's character is Beginner (its profile must be a computer's).
    static bool isBeginnerPlayerModel(const PlayerModel& playerModel);
    // The seat's technology chooser, for every research branch of the graph.
    static ChooserPtr chooseTechnologyStrategyForPlayerModel(const PlayerModel& playerModel, const helper::AIConfig& aiConfig);

    // A new condition of class C for the seat (further constructor arguments
    // first, as the class takes them).
    template <class C, class... Args>
    static std::shared_ptr<C> conditionFor(const PlayerModel& playerModel, const helper::AIConfig& aiConfig, Args&&... args) {
        return std::make_shared<C>(std::forward<Args>(args)..., playerModel.color(), aiConfig);
    }
    // Gives the condition its successors, after no (child 0) and after yes
    // (child 1), and returns it.
    static graph::DecisionTreeNodePtr decide(const std::shared_ptr<ai::conditions::AICondition>& condition,
                                      const graph::DecisionTreeNodePtr& no, const graph::DecisionTreeNodePtr& yes);
    static graph::DecisionTreeNodePtr verdict(const std::shared_ptr<VerdictType>& type);
};

using CommonDecisionTreePtr = std::shared_ptr<CommonDecisionTree>;

}  // namespace tavimore::logic::ai::trees
