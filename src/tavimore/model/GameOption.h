#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::model {

// The options of a game, chosen on the set-up screens and held as a set.
class GameOption : public orvik::enum_::Enum {
    ORVIK_CLASS(GameOption)
public:
    GameOption() = default;
    static const std::shared_ptr<GameOption>& AutoCombat();
    static const std::shared_ptr<GameOption>& NoPlasmaMissiles();
    // All constants in order.
    static const std::vector<std::shared_ptr<GameOption>>& all();
};

}  // namespace tavimore::model
