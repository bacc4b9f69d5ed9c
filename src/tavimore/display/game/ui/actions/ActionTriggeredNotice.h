#pragma once

#include <string>

#include "engine/notice/Notice.h"

namespace tavimore::display::game::ui::actions {

// The action bar's report of a triggered item (not bubbling): the item's
// name, an action id of ActionBarConstants.
class ActionTriggeredNotice : public engine::notice::Notice {
public:
    ActionTriggeredNotice(std::string type, std::string actionId)
        : Notice(std::move(type)), _actionId(std::move(actionId)) {}

    const std::string& actionId() const noexcept { return _actionId; }

private:
    std::string _actionId;
};

}  // namespace tavimore::display::game::ui::actions
