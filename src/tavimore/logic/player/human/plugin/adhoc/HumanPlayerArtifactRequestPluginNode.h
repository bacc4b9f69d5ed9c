#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/adhoc/HumanPlayerResourceChoiceRequestPluginNode.h"

namespace tavimore::logic::player::human::plugin::adhoc {

// Each artifact packet is exchanged for resources of the type the person
// picks in the artifact popup (5 of it per packet); the answer lists one
// type per packet, Money first, then Science, then Materials.
class HumanPlayerArtifactRequestPluginNode : public HumanPlayerResourceChoiceRequestPluginNode {
    ORVIK_CLASS(HumanPlayerArtifactRequestPluginNode)
public:
    static constexpr const char* NAME = "HumanPlayerArtifactRequestPlugin";

    explicit HumanPlayerArtifactRequestPluginNode(std::string name = NAME);
    ~HumanPlayerArtifactRequestPluginNode() override;

    // An ArtifactKeyRequest.
    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;

protected:
    std::string infoText() const override;
    void showPopup() override;
    bool isFinished(bool done) const override;
    void answer() override;
};

}  // namespace tavimore::logic::player::human::plugin::adhoc
