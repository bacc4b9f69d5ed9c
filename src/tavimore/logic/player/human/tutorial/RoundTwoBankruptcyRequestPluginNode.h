/*
 * Declares the bankruptcy step as both a request handler and a TutorialScriptStep, joining the
 * ordinary bankruptcy behaviour with a key and a page from the script.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/upkeep/HumanPlayerBankruptcyRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialScriptStep.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 37: the bankruptcy at (1, 11). Only sectors without planets
// (in the live model) can be given up.
class RoundTwoBankruptcyRequestPluginNode : public plugin::upkeep::HumanPlayerBankruptcyRequestPluginNode,
                                            public TutorialScriptStep {
    ORVIK_CLASS(RoundTwoBankruptcyRequestPluginNode)
public:
    static constexpr const char* PAGE = "tutorial_bankruptcy.html";

    RoundTwoBankruptcyRequestPluginNode();
    ~RoundTwoBankruptcyRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    // Narrows which clicks reach the base handler; a refused click returns with no message or
    // redraw from here.
    void onHexSelected(int32_t hexIdx) override;

    TutorialStepKey stepKey() const override { return {1, 11}; }
    std::vector<std::string> stepPages() const override { return {PAGE}; }

protected:
    // Returns a runtime::Value to match the base method it overrides, so the result of the base
    // call must be handed back.
    runtime::Value setupDisplays() override;
};

}  // namespace tavimore::logic::player::human::tutorial
