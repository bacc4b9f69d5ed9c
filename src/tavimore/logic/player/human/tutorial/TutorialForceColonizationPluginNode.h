#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerChooseActionRequestPluginNode.h"

namespace tavimore::logic::player::human::tutorial {

// The tutorial's first colonization: the action choice at (0, 1), right
// after the first exploration, raises the seat's colonization-after-action
// flag and then chooses as usual, which writes the Colonize index at once
// when the player can colonize, so that the colonization step takes the
// request without an action choice being shown.
class TutorialForceColonizationPluginNode : public plugin::action::HumanPlayerChooseActionRequestPluginNode {
    ORVIK_CLASS(TutorialForceColonizationPluginNode)
public:
    static constexpr const char* NAME = "TutorialForceColonizationPlugin";

    explicit TutorialForceColonizationPluginNode(std::string name = NAME);
    ~TutorialForceColonizationPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    runtime::Value processRequest() override;
};

}  // namespace tavimore::logic::player::human::tutorial
