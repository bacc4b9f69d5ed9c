#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialExploreActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 7: the second exploration, at (0, 3), in the middle ring.
class SecondExploreActionRequestPluginNode : public TutorialExploreActionRequestPluginNode {
    ORVIK_CLASS(SecondExploreActionRequestPluginNode)
public:
    SecondExploreActionRequestPluginNode();
    ~SecondExploreActionRequestPluginNode() override;
};

}  // namespace tavimore::logic::player::human::tutorial
