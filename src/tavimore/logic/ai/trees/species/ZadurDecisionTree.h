#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/trees/CommonDecisionTree.h"

namespace tavimore::logic::ai::trees::species {

// The Zadur graph: the common graph, unchanged (the seat's own upgrade schedule
// comes with the factory).
class ZadurDecisionTree : public CommonDecisionTree {
    ORVIK_CLASS(ZadurDecisionTree)
public:
    ZadurDecisionTree();
    ~ZadurDecisionTree() override;
};

}  // namespace tavimore::logic::ai::trees::species
