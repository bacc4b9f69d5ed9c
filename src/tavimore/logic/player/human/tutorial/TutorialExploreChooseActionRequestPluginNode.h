#pragma once

#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// A tutorial choice that allows exactly the :speciesability::ExploreSpeciesAbility:Explore action.
class TutorialExploreChooseActionRequestPluginNode : public TutorialPlayerChooseActionRequestPluginNode {
    ORVIK_CLASS(TutorialExploreChooseActionRequestPluginNode)
public:
    static constexpr const char* NAME = "TutorialExploreChooseActionRequestPlugin";

    explicit TutorialExploreChooseActionRequestPluginNode(std::string name = NAME);
    ~TutorialExploreChooseActionRequestPluginNode() override;

    bool isActionSpeciesAbilityAvailable(const model::speciesability::ActionSpeciesAbility& action) const override;
};

}  // namespace tavimore::logic::player::human::tutorial
