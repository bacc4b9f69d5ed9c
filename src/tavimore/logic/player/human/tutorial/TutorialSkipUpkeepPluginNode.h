#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerChooseUpkeepActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialStepKey.h"

namespace tavimore::logic::player::human::tutorial {

// A tutorial step's upkeep choice, taken only at the step's key. Its three
// tests are false, so the normal chooser goes through its offers (raising
// each flag) and passes; a step that makes canColonize true gets the
// colonization offer whatever the player's ships and planets.
class TutorialSkipUpkeepPluginNode : public plugin::upkeep::HumanPlayerChooseUpkeepActionRequestPluginNode {
    ORVIK_CLASS(TutorialSkipUpkeepPluginNode)
public:
    // A step keeps the node name of the plugin it narrows.
    static constexpr const char* NAME = HumanPlayerChooseUpkeepActionRequestPluginNode::NAME;

    explicit TutorialSkipUpkeepPluginNode(TutorialStepKey key = {}, std::string name = NAME);
    ~TutorialSkipUpkeepPluginNode() override;

    // The normal test, then the step's key.
    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;

    virtual int32_t requiredRoundNumber() const { return _key.round; }
    virtual int32_t requiredActionsCount() const { return _key.actionCount; }
    bool canColonize() const override { return false; }
    bool canFormDiplomaticRelations() const override { return false; }
    bool canAndHasToTrade() const override { return false; }

private:
    TutorialStepKey _key;
};

}  // namespace tavimore::logic::player::human::tutorial
