/*
 * Declares a species tree that DecisionTreeFactory constructs without arguments and then
 * initializes through the base class, which is why the only addition is a protected hook.
 */
#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/trees/CommonDecisionTree.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees::species {

// The Dazero graph: the common graph, planning up to two orbitals.
class DazeroDecisionTree : public CommonDecisionTree {
    ORVIK_CLASS(DazeroDecisionTree)
public:
    DazeroDecisionTree();
    ~DazeroDecisionTree() override;

protected:
    // The return type has to match the base hook exactly, since shared pointers are not covariant.
    std::shared_ptr<aicondition::ShouldBuildOrbitalsAICondition> shouldBuildOrbitalsForPlayerModel(
        const PlayerModel& playerModel, const AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree::trees::species
