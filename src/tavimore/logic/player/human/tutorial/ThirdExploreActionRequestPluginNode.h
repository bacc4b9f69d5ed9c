#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialExploreActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 10: the third exploration, at (0, 5), next to the centre,
// between exactly two of the person's sectors that have planets.
class ThirdExploreActionRequestPluginNode : public TutorialExploreActionRequestPluginNode {
    ORVIK_CLASS(ThirdExploreActionRequestPluginNode)
public:
    ThirdExploreActionRequestPluginNode();
    ~ThirdExploreActionRequestPluginNode() override;

    bool isProperHexSelected(const model::board::HexModel& hexModel) const override;
};

}  // namespace tavimore::logic::player::human::tutorial
