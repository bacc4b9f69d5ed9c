#pragma once

#include <array>
#include <cstdint>
#include <memory>

namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::model::player {
class PlayerColor;
}

namespace tavimore::display::navigation::screens::game::controllers {

// The rule questions the popup controller asks; the rules node under
// "GameRoot://GameRules" implements it (the rules live above the display code).
class IPopupRules {
public:
    virtual ~IPopupRules() = default;

    // The lowest and the highest victory points the player may end with.
    virtual std::array<int32_t, 2> victoryPointsRangeForPlayerColor(
        const std::shared_ptr<model::player::PlayerColor>& playerColor,
        const std::shared_ptr<model::GameModelNode>& gameModel) = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
