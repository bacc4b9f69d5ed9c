/*
 * Declares a fixed configuration of the explore-only choice: the filter on actions is inherited
 * unchanged, and the constructor takes no parameters because its key is written in the .cpp.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialExploreChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 6: the explore-only choice, at (0, 3), with "tutorial_second_explore.html".
class SecondExploreChooseActionRequestPluginNode : public TutorialExploreChooseActionRequestPluginNode {
    ORVIK_CLASS(SecondExploreChooseActionRequestPluginNode)
public:
    SecondExploreChooseActionRequestPluginNode();
    ~SecondExploreChooseActionRequestPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
