/*
 * Declares a pass-choice step with no members of its own beyond constructor and destructor; moving
 * the step to another point means changing the key in the .cpp, not this declaration.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPassChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 9: the pass-only choice, at (0, 4), with "tutorial_second_explore_pass.html".
class SecondExplorePassChooseActionRequestPluginNode : public TutorialPassChooseActionRequestPluginNode {
    ORVIK_CLASS(SecondExplorePassChooseActionRequestPluginNode)
public:
    SecondExplorePassChooseActionRequestPluginNode();
    ~SecondExplorePassChooseActionRequestPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
