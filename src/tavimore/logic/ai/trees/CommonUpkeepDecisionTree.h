#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/trees/CommonDecisionTree.h"

namespace tavimore::logic::ai::trees {

// The graph every computer seat walks in the upkeep phase, whatever its
// species: colonize when it can; otherwise, in the last round, trade for
// money when trade can bring any; otherwise pass. It needs no ship set or
// schedule.
class CommonUpkeepDecisionTree : public CommonDecisionTree {
    ORVIK_CLASS(CommonUpkeepDecisionTree)
public:
    CommonUpkeepDecisionTree();
    ~CommonUpkeepDecisionTree() override;

    void initializeWithPlayerModel(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::ai::trees
