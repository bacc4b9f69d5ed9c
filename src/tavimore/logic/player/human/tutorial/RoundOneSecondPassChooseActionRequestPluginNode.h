/*
 * Declares the later of the two pass-choice nodes; like the earlier one, it has no overrides and
 * relies on its base.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPassChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 14: the pass-only choice, at (0, 8), with "tutorial_round_one_second_pass.html".
class RoundOneSecondPassChooseActionRequestPluginNode : public TutorialPassChooseActionRequestPluginNode {
    ORVIK_CLASS(RoundOneSecondPassChooseActionRequestPluginNode)
public:
    // Has no parameters, as the creator supplies none; the key and page are set in the .cpp.
    RoundOneSecondPassChooseActionRequestPluginNode();
    ~RoundOneSecondPassChooseActionRequestPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
