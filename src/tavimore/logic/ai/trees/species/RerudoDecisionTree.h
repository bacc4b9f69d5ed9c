#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/trees/CommonDecisionTree.h"

namespace tavimore::logic::ai::trees::species {

// The Rerudo graph: no must-have research for any character; research is
// tried early, right after the planned-move test and before the space
// structures, and only while no move is planned; its own research plan
// choice, its own must-have exploration (the middle ring only) and up to
// two orbitals.
class RerudoDecisionTree : public CommonDecisionTree {
    ORVIK_CLASS(RerudoDecisionTree)
public:
    RerudoDecisionTree();
    ~RerudoDecisionTree() override;

protected:
    bool researchesAfterStructures() const override { return true; }
    graph::DecisionTreeNodePtr researchBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                   const ChooserPtr& chooseTechnologyStrategy,
                                                   const PlayerModel& playerModel, const helper::AIConfig& aiConfig) override;
    graph::DecisionTreeNodePtr mustHaveExploreBranchWithExitNode(const graph::DecisionTreeNodePtr& exitNode,
                                                          const PlayerModel& playerModel,
                                                          const helper::AIConfig& aiConfig) override;
    std::shared_ptr<ai::conditions::ShouldBuildOrbitalsAICondition> shouldBuildOrbitalsForPlayerModel(
        const PlayerModel& playerModel, const helper::AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::ai::trees::species
