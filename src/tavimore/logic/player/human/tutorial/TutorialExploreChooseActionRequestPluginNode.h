/*
 * Declares the shared base of the explore-only choices, which adds a filter on actions and no
 * fields.
 */
#pragma once

#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// A tutorial choice that allows exactly the :speciesability::ExploreSpeciesAbility:Explore action.
class TutorialExploreChooseActionRequestPluginNode : public TutorialPlayerChooseActionRequestPluginNode {
    ORVIK_CLASS(TutorialExploreChooseActionRequestPluginNode)
public:
    // The defaults let the creator build the node without arguments, while a subclass passes its
    // key and page and can leave the node name at NAME.
    explicit TutorialExploreChooseActionRequestPluginNode(TutorialStepKey key = {}, std::string pageID = "",
                                                    std::string name = NAME);
    ~TutorialExploreChooseActionRequestPluginNode() override;

    bool isActionSpeciesAbilityAvailable(const model::speciesability::SpeciesAbility& action) const override;
};

}  // namespace tavimore::logic::player::human::tutorial
