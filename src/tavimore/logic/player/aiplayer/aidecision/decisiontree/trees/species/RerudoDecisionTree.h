#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/CommonDecisionTree.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees::species {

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
    DecisionTreeNodePtr researchBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                   const ChooserPtr& chooseTechnologyStrategy,
                                                   const PlayerModel& playerModel, const AIConfig& aiConfig) override;
    DecisionTreeNodePtr mustHaveExploreBranchWithExitNode(const DecisionTreeNodePtr& exitNode,
                                                          const PlayerModel& playerModel,
                                                          const AIConfig& aiConfig) override;
    std::shared_ptr<aicondition::ShouldBuildOrbitalsAICondition> shouldBuildOrbitalsForPlayerModel(
        const PlayerModel& playerModel, const AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees::species
