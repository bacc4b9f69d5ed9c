#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::model {

// The colour of a seat and the seat's identity throughout the game. The
// identifier is the seat's name everywhere outside the model; `Ancient` owns
// the ancients' ships and the galactic centre's defence and is never a seat.
class PlayerColor : public orvik::enum_::Enum {
    ORVIK_CLASS(PlayerColor)
public:
    PlayerColor() = default;
    explicit PlayerColor(std::string colorName) : colorName(std::move(colorName)) {}

    static const std::shared_ptr<PlayerColor>& Ancient();
    static const std::shared_ptr<PlayerColor>& First();
    static const std::shared_ptr<PlayerColor>& Second();
    static const std::shared_ptr<PlayerColor>& Third();
    static const std::shared_ptr<PlayerColor>& Fourth();
    static const std::shared_ptr<PlayerColor>& Fifth();
    static const std::shared_ptr<PlayerColor>& Sixth();
    static const std::vector<std::shared_ptr<PlayerColor>>& all();

    // The colour's lower-case word ("orange" for First).
    const std::string colorName;
};

}  // namespace tavimore::model
