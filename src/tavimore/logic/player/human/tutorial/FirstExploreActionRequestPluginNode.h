#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialExploreActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 2: the first exploration, at (0, 0), in the middle ring,
// turned so that a wormhole also faces an empty hex two steps from the centre.
class FirstExploreActionRequestPluginNode : public TutorialExploreActionRequestPluginNode {
    ORVIK_CLASS(FirstExploreActionRequestPluginNode)
public:
    FirstExploreActionRequestPluginNode();
    ~FirstExploreActionRequestPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
