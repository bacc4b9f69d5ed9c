#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerResourceChoiceRequestPluginNode.h"

namespace tavimore::logic::player::human::plugin::adhoc {

// Cubes of lost any-resource places and of lost orbitals go back to the
// production tracks the person picks in the population clean-up popup;
// the answer holds one population target per cube.
class HumanPlayerCleanUpPopulationRequestPluginNode : public HumanPlayerResourceChoiceRequestPluginNode {
    ORVIK_CLASS(HumanPlayerCleanUpPopulationRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerCleanUpPopulationRequestPlugin";

    explicit HumanPlayerCleanUpPopulationRequestPluginNode(std::string name = NAME);
    ~HumanPlayerCleanUpPopulationRequestPluginNode() override;

    // A CleanupPopulationRequest without ambassador colours.
    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;

protected:
    std::string infoText() const override;
    void showPopup() override;
    bool isFinished(bool done) const override;
    void answer() override;
};

}  // namespace tavimore::logic::player::human::plugin::adhoc
