/*
 * Declares an explore-only choice step without overrides, so the limit to exploring comes from the
 * base class and only the key and page are its own.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialExploreChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 1: the explore-only choice, at (0, 0), with "tutorial_first_explore.html".
class FirstExploreChooseActionRequestPluginNode : public TutorialExploreChooseActionRequestPluginNode {
    ORVIK_CLASS(FirstExploreChooseActionRequestPluginNode)
public:
    FirstExploreChooseActionRequestPluginNode();
    ~FirstExploreChooseActionRequestPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
