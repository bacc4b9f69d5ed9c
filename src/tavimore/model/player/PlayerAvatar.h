#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::model::player {

// The picture of a seat.
class PlayerAvatar : public orvik::enum_::Enum {
    ORVIK_CLASS(PlayerAvatar)
public:
    PlayerAvatar() = default;
    static const std::shared_ptr<PlayerAvatar>& Beginner();
    // All constants in order.
    static const std::vector<std::shared_ptr<PlayerAvatar>>& all();
};

using PlayerAvatarPtr = std::shared_ptr<PlayerAvatar>;

}  // namespace tavimore::model::player
