#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerDiscoveryRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// A tutorial step's discovery tile: the normal discovery popup, taken only
// at the step's key, with the step's page. Only taking the bonus is heard,
// so keeping the tile as victory points does not end the step.
class TutorialDiscoveryRequestPlugin : public plugin::adhoc::HumanPlayerDiscoveryRequestPluginNode {
    ORVIK_CLASS(TutorialDiscoveryRequestPlugin)
public:
    static constexpr const char* NAME = "TutorialDiscoveryRequestPlugin";

    explicit TutorialDiscoveryRequestPlugin(std::string name = NAME);
    ~TutorialDiscoveryRequestPlugin() override;

    // The normal test, then the step's key.
    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    // Listens to the bonus choice only, then shows the page.
    void activate() override;

    virtual int32_t requiredRoundNumber() const { return 0; }
    virtual int32_t requiredActionsCount() const { return 0; }
    virtual std::string tutorialPopupID() const { return ""; }
};

}  // namespace tavimore::logic::player::human::tutorial
