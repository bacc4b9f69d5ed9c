#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerResourceChoiceRequestPluginNode.h"

namespace tavimore::logic::player::human::plugin::adhoc {

// One cube per lost ambassador goes back to the production track the
// person picks in the ambassador clean-up popup; the answer holds one
// population target per cube.
class HumanPlayerCleanUpAmbassadorsRequestPluginNode : public HumanPlayerResourceChoiceRequestPluginNode {
    ORVIK_CLASS(HumanPlayerCleanUpAmbassadorsRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerCleanUpAmbassadorsRequestPlugin";

    explicit HumanPlayerCleanUpAmbassadorsRequestPluginNode(std::string name = NAME);
    ~HumanPlayerCleanUpAmbassadorsRequestPluginNode() override;

    // A CleanupPopulationRequest with ambassador colours.
    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;

protected:
    std::string infoText() const override;
    void showPopup() override;
    bool isFinished(bool done) const override;
    void answer() override;
};

}  // namespace tavimore::logic::player::human::plugin::adhoc
