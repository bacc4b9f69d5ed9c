/*
 * Declares a pass-choice node that overrides no behaviour of its base; only its construction sets
 * it apart.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPassChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 18: the pass-only choice, at (1, 1).
class ImprovedHullPassChooseActionRequestPluginNode : public TutorialPassChooseActionRequestPluginNode {
    ORVIK_CLASS(ImprovedHullPassChooseActionRequestPluginNode)
public:
    // Takes no arguments because the creator calls Node::create without any; the step key is set
    // in the .cpp.
    ImprovedHullPassChooseActionRequestPluginNode();
    ~ImprovedHullPassChooseActionRequestPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
