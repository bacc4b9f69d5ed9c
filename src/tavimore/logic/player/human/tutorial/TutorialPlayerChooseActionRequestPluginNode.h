#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialStepKey.h"

namespace quandrel::event {
class Event;
}
namespace tavimore::model::speciesability {
class SpeciesAbility;
}

namespace tavimore::logic::player::human::tutorial {

// A tutorial step's action choice: the normal choice of the Action phase,
// taken only at the step's key. It narrows the UI clone's current player to
// the actions the step allows, so the bar (built from the clone) enables
// only those, shows the step's page before the bar is refilled, and hears
// the bar alone: the HUD's free-action shortcuts do nothing meanwhile. The
// choice itself is looked up in the live player's actions, as usual.
class TutorialPlayerChooseActionRequestPluginNode : public plugin::action::HumanPlayerChooseActionRequestPluginNode {
    ORVIK_CLASS(TutorialPlayerChooseActionRequestPluginNode)
public:
    // A step keeps the node name of the plugin it narrows.
    static constexpr const char* NAME = HumanPlayerChooseActionRequestPluginNode::NAME;

    // The step at `key`, showing `pageID` ("" for none).
    explicit TutorialPlayerChooseActionRequestPluginNode(TutorialStepKey key = {}, std::string pageID = "",
                                                         std::string name = NAME);
    ~TutorialPlayerChooseActionRequestPluginNode() override;

    // The normal test, then the step's key.
    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    // Makes the UI clone, narrows its current player's actions and listens to the bar only.
    void activate() override;
    // Removes the UI clone, then as the normal choice.
    void deactivate() override;

    // The step: its key, the actions it allows and its page ("" for none).
    virtual int32_t requiredRoundNumber() const { return _key.round; }
    virtual int32_t requiredActionsCount() const { return _key.actionCount; }
    virtual bool isActionSpeciesAbilityAvailable(const model::speciesability::SpeciesAbility& action) const;
    virtual std::string tutorialPopupID() const { return _pageID; }

protected:
    // The page first, then the normal refill.
    void refreshDisplays() override;

private:
    void onStepBarAction(quandrel::event::Event& event);

    TutorialStepKey _key;
    std::string _pageID;
};

}  // namespace tavimore::logic::player::human::tutorial
