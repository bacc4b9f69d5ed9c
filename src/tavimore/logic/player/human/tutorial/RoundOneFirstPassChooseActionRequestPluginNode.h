/*
 * Declares the earlier of two pass-choice nodes that share a base and differ only in key and page.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPassChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 13: the pass-only choice, at (0, 7), with "tutorial_round_one_first_pass.html".
class RoundOneFirstPassChooseActionRequestPluginNode : public TutorialPassChooseActionRequestPluginNode {
    // The class named here has to be the one registered by ORVIK_DEFINE_CLASS in the .cpp.
    ORVIK_CLASS(RoundOneFirstPassChooseActionRequestPluginNode)
public:
    RoundOneFirstPassChooseActionRequestPluginNode();
    ~RoundOneFirstPassChooseActionRequestPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
