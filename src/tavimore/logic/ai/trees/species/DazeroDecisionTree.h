#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/trees/CommonDecisionTree.h"

namespace tavimore::logic::ai::trees::species {

// The Dazero graph: the common graph, planning up to two orbitals.
class DazeroDecisionTree : public CommonDecisionTree {
    ORVIK_CLASS(DazeroDecisionTree)
public:
    DazeroDecisionTree();
    ~DazeroDecisionTree() override;

protected:
    std::shared_ptr<ai::conditions::ShouldBuildOrbitalsAICondition> shouldBuildOrbitalsForPlayerModel(
        const PlayerModel& playerModel, const helper::AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::ai::trees::species
