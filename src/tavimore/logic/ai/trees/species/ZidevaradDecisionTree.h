#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/trees/CommonDecisionTree.h"

namespace tavimore::logic::ai::trees::species {

// The Zidevarad graph: the common graph, unchanged.
class ZidevaradDecisionTree : public CommonDecisionTree {
    ORVIK_CLASS(ZidevaradDecisionTree)
public:
    ZidevaradDecisionTree();
    ~ZidevaradDecisionTree() override;
};

}  // namespace tavimore::logic::ai::trees::species
