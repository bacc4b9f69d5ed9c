/*
 * Declares a leaf of the pass-choice base with no fields and no overrides beyond the destructor,
 * so a change in the base's behaviour reaches this step directly.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPassChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 28: the pass-only choice, at (1, 8), with "tutorial_round_two_pass.html".
class RoundTwoPassChooseActionRequestPlugin : public TutorialPassChooseActionRequestPluginNode {
    ORVIK_CLASS(RoundTwoPassChooseActionRequestPlugin)
public:
    RoundTwoPassChooseActionRequestPlugin();
    ~RoundTwoPassChooseActionRequestPlugin() override;
};

}  // namespace tavimore::logic::player::human::tutorial
