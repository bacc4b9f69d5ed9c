#pragma once

#include <memory>
#include <string>

#include "runtime/Object.h"

namespace tavimore::display::game::ui::popups {

// A back-end player record as the friend picker sees it: the host fills
// these from its back-end client's friends; only the display name shows.
struct OnlineFriend {
    std::string id;
    std::string displayName;
};

// One friend of the friend picker, shared by its two lists so that a pick
// shows in both at once.
class OnlineFriendRow : public runtime::Object {
    ORVIK_CLASS(OnlineFriendRow)
public:
    explicit OnlineFriendRow(OnlineFriend player) : player(std::move(player)) {}

    const OnlineFriend player;
    bool selected = false;
};

using OnlineFriendRowPtr = std::shared_ptr<OnlineFriendRow>;

}  // namespace tavimore::display::game::ui::popups
