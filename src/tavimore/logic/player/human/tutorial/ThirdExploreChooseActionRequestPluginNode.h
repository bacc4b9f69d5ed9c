/*
 * Declares a configuration of the explore-only choice without overrides of its methods, so which
 * actions are allowed is settled in TutorialExploreChooseActionRequestPluginNode and not here.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialExploreChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 11: the explore-only choice, at (0, 5), with "tutorial_third_explore.html".
class ThirdExploreChooseActionRequestPluginNode : public TutorialExploreChooseActionRequestPluginNode {
    ORVIK_CLASS(ThirdExploreChooseActionRequestPluginNode)
public:
    ThirdExploreChooseActionRequestPluginNode();
    ~ThirdExploreChooseActionRequestPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
