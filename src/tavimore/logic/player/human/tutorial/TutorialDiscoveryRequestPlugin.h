#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerDiscoveryRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialStepKey.h"

namespace tavimore::logic::player::human::tutorial {

// A tutorial step's discovery tile: the normal discovery popup, taken only
// at the step's key, with the step's page. Only taking the bonus is heard,
// so keeping the tile as victory points does not end the step.
class TutorialDiscoveryRequestPlugin : public plugin::adhoc::HumanPlayerDiscoveryRequestPluginNode {
    ORVIK_CLASS(TutorialDiscoveryRequestPlugin)
public:
    // A step keeps the node name of the plugin it narrows.
    static constexpr const char* NAME = HumanPlayerDiscoveryRequestPluginNode::NAME;

    // The step at `key`, showing `pageID` ("" for none).
    explicit TutorialDiscoveryRequestPlugin(TutorialStepKey key = {}, std::string pageID = "",
                                            std::string name = NAME);
    ~TutorialDiscoveryRequestPlugin() override;

    // The normal test, then the step's key.
    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    // Listens to the bonus choice only, then shows the page.
    void activate() override;

    virtual int32_t requiredRoundNumber() const { return _key.round; }
    virtual int32_t requiredActionsCount() const { return _key.actionCount; }
    virtual std::string tutorialPopupID() const { return _pageID; }

private:
    TutorialStepKey _key;
    std::string _pageID;
};

}  // namespace tavimore::logic::player::human::tutorial
