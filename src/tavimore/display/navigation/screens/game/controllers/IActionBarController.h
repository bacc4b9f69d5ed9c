#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Value.h"

namespace tavimore::model {
class PlayerColor;
}

namespace tavimore::display::navigation::screens::game::controllers {

// The action bar as its users see it: the node "ActionBarController" under
// "GameRoot://Controllers" implements it, and is the only way to change the
// bar. Content is replaced while the bar is out of view, inside the function
// given to `callWhileHidden` (typically a text or action fill, then
// `appendControls`, then `setControlsEnabled`).
//
// Events, dispatched on the controller node, never bubbling (the types are
// the strings below): SHOW once the bar is in view and settled, HIDE once it
// is out of view and settled, CALL_WHILE_HIDDEN when a `callWhileHidden` is
// done, ACTION_TRIGGERED (an ActionBarControllerActionEvent with `actionID`)
// for every item the user triggers. Listen once for an event before starting
// the call that leads to it: SHOW and HIDE may come at once.
class IActionBarController {
public:
    using ColorPtr = std::shared_ptr<::tavimore::model::PlayerColor>;

    static constexpr const char* SHOW = "showActionBarControllerEvent";
    static constexpr const char* HIDE = "hideActionBarControllerEvent";
    static constexpr const char* CALL_WHILE_HIDDEN = "callWhileHiddenActionBarControllerEvent";
    static constexpr const char* ACTION_TRIGGERED = "actionTriggeredActionBarControllerActionEvent";

    virtual ~IActionBarController() = default;

    virtual void showActionBar(bool animated) = 0;
    virtual void hideActionBar(bool animated) = 0;
    // In place and not being hidden.
    virtual bool actionBarVisible() const = 0;

    // The action items and the pass or end-turn slider of the player (null:
    // the current player of the active model).
    virtual void updatePlayerActions(const ColorPtr& playerColor = nullptr) = 0;
    // One text line of bundle "action_bar_ui", "{0}", "{1}" … filled from
    // textParams, with the species symbols of up to two seats.
    virtual void updateBasicInfoAction(const std::string& textID, const std::vector<runtime::Value>& textParams = {},
                                       const ColorPtr& playerColor = nullptr,
                                       const ColorPtr& otherPlayerColor = nullptr) = 0;
    // The description line of one action: "buildInfo", "exploreInfo",
    // "influenceInfo", "influenceInfoRemove", "influenceInfoAdd", "moveInfo",
    // "researchInfo" or "upgradeInfo" (else an argument error "invalid action
    // id: " + id).
    virtual void updateMainInfoAction(const std::string& infoActionID, const ColorPtr& playerColor = nullptr,
                                      bool showSpeciesSymbol = false) = 0;
    // The chosen buttons behind the content, in the order accept, cancel, back.
    virtual void appendControls(bool accept, bool cancel, bool back) = 0;
    // Enables the items named "accept", "cancel" and "back"; others stay.
    virtual void setControlsEnabled(bool accept, bool cancel, bool back) = 0;

    // Hides the bar, calls func once it is hidden, shows it again unless
    // showAfterwards is false, then dispatches CALL_WHILE_HIDDEN.
    virtual void callWhileHidden(bool animated, std::function<void()> func, bool showAfterwards = true) = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
