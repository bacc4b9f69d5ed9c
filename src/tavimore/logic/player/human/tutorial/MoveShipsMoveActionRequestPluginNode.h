#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerMoveActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialScriptStep.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 26: the move chosen at (1, 6). Ships leave only a hex where
// the person has ships and the ancients none, and go only to a neighbouring
// hex with ancients that is not the centre (both read in the live model);
// accept is enabled with exactly two moves. The source choice shows its
// first page with no move planned and its second with one; the destination
// page comes with the first ship type picked.
class MoveShipsMoveActionRequestPluginNode : public plugin::action::HumanPlayerMoveActionRequestPluginNode,
                                             public TutorialScriptStep {
    ORVIK_CLASS(MoveShipsMoveActionRequestPluginNode)
public:
    static constexpr const char* FIRST_SOURCE_PAGE = "tutorial_move_action.html";
    static constexpr const char* SECOND_SOURCE_PAGE = "tutorial_move_action_2.html";
    static constexpr const char* DESTINATION_PAGE = "tutorial_move_action_destination.html";
    static constexpr int32_t MOVES = 2;

    MoveShipsMoveActionRequestPluginNode();
    ~MoveShipsMoveActionRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    void onHexSelected(int32_t hexIdx) override;
    void onShipTypeSelected(const ShipTypePtr& shipType) override;
    bool isAcceptForSourceSelection() const override;
    void refreshUIForSourceSelection() override;

    TutorialStepKey stepKey() const override { return {1, 6}; }
    std::vector<std::string> stepPages() const override {
        return {FIRST_SOURCE_PAGE, SECOND_SOURCE_PAGE, DESTINATION_PAGE};
    }

private:
    bool isProperSource(int32_t hexIdx) const;
    bool isProperDestination(int32_t hexIdx) const;
};

}  // namespace tavimore::logic::player::human::tutorial
