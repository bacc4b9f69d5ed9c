/*
 * Declares the research step as both a request handler and a TutorialScriptStep, so one object
 * carries the research behaviour as well as the key and page of its place in the script.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/plugin/action/HumanPlayerResearchActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialScriptStep.h"

namespace tavimore::logic::player::human::tutorial {

// Tutorial step 17: the research chosen at (1, 0). Only the improved hull
// counts; a drop of any other technology is put back.
class ImprovedHullResearchActionRequestPluginNode : public plugin::action::HumanPlayerResearchActionRequestPluginNode,
                                                    public TutorialScriptStep {
    ORVIK_CLASS(ImprovedHullResearchActionRequestPluginNode)
public:
    static constexpr const char* PAGE = "tutorial_research_action.html";
    // Compared by exact text with the name passed to onResearchFinished, so a different spelling
    // would turn the right drop away.
    static constexpr const char* TECHNOLOGY = "improved-hull";

    ImprovedHullResearchActionRequestPluginNode();
    ~ImprovedHullResearchActionRequestPluginNode() override;

    bool canHandleRequest(const std::shared_ptr<quandrel::arbiter::request::Request>& request) override;
    void onResearchFinished(const std::string& technologyName) override;

    TutorialStepKey stepKey() const override { return {1, 0}; }
    // Lists the same PAGE constant that setupDisplays shows; a page added there belongs in this
    // list too.
    std::vector<std::string> stepPages() const override { return {PAGE}; }

protected:
    void setupDisplays() override;
};

}  // namespace tavimore::logic::player::human::tutorial
