#pragma once

#include <memory>

namespace quandrel::arbiter::player {
class PlayerContainerNode;
class PlayerNode;
}  // namespace quandrel::arbiter::player
namespace tavimore::model {
class GameModelNode;
class PlayerColor;
}

namespace tavimore::logic {

// Finds the seat of a colour. The game root registers one seat per player
// model, in the order of `playerModels`, so the seat of a colour is the one
// at its player model's position.
class PlayerHelper {
public:
    PlayerHelper() = delete;

    // The seat at the position of the first player model of the colour, or
    // null when no player model has it (the ancients' colour, null).
    static std::shared_ptr<quandrel::arbiter::player::PlayerNode> playerForPlayerColor(
        const std::shared_ptr<model::PlayerColor>& playerColor,
        const quandrel::arbiter::player::PlayerContainerNode& players, const model::GameModelNode& gameModel);
};

}  // namespace tavimore::logic
