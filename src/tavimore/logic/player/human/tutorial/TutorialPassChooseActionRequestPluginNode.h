/*
 * Declares the pass-only form of the tutorial's action choice, which differs from its base by one
 * filter.
 */
#pragma once

#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// A tutorial choice that allows exactly the :speciesability::coreability::PassSpeciesAbility:Pass action.
class TutorialPassChooseActionRequestPluginNode : public TutorialPlayerChooseActionRequestPluginNode {
    ORVIK_CLASS(TutorialPassChooseActionRequestPluginNode)
public:
    // The defaults let the registered creator build a node without arguments; such a node stands
    // at key (0, 0) and shows no page.
    explicit TutorialPassChooseActionRequestPluginNode(TutorialStepKey key = {}, std::string pageID = "",
                                                    std::string name = NAME);
    ~TutorialPassChooseActionRequestPluginNode() override;

    bool isActionSpeciesAbilityAvailable(const model::speciesability::SpeciesAbility& action) const override;
};

}  // namespace tavimore::logic::player::human::tutorial
