#pragma once

#include <string>
#include <vector>

#include "tavimore/logic/player/TavimorePlayerPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialStepKey.h"

namespace tavimore::logic::player::human::tutorial {

// What a step of the script that narrows a normal plugin declares: the
// moment it takes its request at and the pages it may show, in the order the
// person meets them. The script's readers (and its tests) walk the seat's
// plugins by it instead of knowing each normal plugin's kind.
class TutorialScriptStep {
public:
    virtual ~TutorialScriptStep() = default;

    virtual TutorialStepKey stepKey() const = 0;
    virtual std::vector<std::string> stepPages() const = 0;

    // Whether the plugin's seat stands at this step's key in the live model.
    bool isAtStepKey(const TavimorePlayerPluginNode& plugin) const {
        return TutorialStepKey::current(plugin) == stepKey();
    }
};

}  // namespace tavimore::logic::player::human::tutorial
