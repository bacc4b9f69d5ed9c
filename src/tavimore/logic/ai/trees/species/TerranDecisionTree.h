#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/trees/CommonDecisionTree.h"

namespace tavimore::logic::ai::trees::species {

// The graph of the six Terran species: the common graph, unchanged.
class TerranDecisionTree : public CommonDecisionTree {
    ORVIK_CLASS(TerranDecisionTree)
public:
    TerranDecisionTree();
    ~TerranDecisionTree() override;
};

}  // namespace tavimore::logic::ai::trees::species
