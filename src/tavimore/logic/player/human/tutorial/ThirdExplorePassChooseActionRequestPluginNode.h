/*
 * Declares a pass-choice step that stores nothing itself; its key goes straight to the base
 * constructor, and the destructor is the one override.
 */
#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPassChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 12: the pass-only choice, at (0, 6).
class ThirdExplorePassChooseActionRequestPluginNode : public TutorialPassChooseActionRequestPluginNode {
    ORVIK_CLASS(ThirdExplorePassChooseActionRequestPluginNode)
public:
    ThirdExplorePassChooseActionRequestPluginNode();
    ~ThirdExplorePassChooseActionRequestPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
