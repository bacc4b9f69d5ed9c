#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::model::player {

// Who sits at a seat: a computer, a human at this device, or a remote human.
class PlayerType : public orvik::enum_::Enum {
    ORVIK_CLASS(PlayerType)
public:
    PlayerType() = default;
    static const std::shared_ptr<PlayerType>& AI();
    static const std::shared_ptr<PlayerType>& Human();
    static const std::shared_ptr<PlayerType>& Network();
    // All constants in order.
    static const std::vector<std::shared_ptr<PlayerType>>& all();
};

using PlayerTypePtr = std::shared_ptr<PlayerType>;

}  // namespace tavimore::model::player
