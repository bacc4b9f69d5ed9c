/*
 * Declares a pass step that differs from its siblings only in the key and page its constructor
 * passes on; the rule that limits the choice to passing is inherited.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPassChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 5: the pass-only choice, at (0, 2), with "tutorial_first_explore_pass.html".
class FirstExplorePassChooseActionRequestPluginNode : public TutorialPassChooseActionRequestPluginNode {
    ORVIK_CLASS(FirstExplorePassChooseActionRequestPluginNode)
public:
    FirstExplorePassChooseActionRequestPluginNode();
    ~FirstExplorePassChooseActionRequestPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
