#pragma once

#include <memory>

namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::model::combat {
class Hit;
}
namespace tavimore::model::ship {
class Ship;
}

namespace tavimore::display::navigation::screens::game::controllers {

// The one rule question the battle controller asks: whether a shot dropped
// on a ship of that design hits it. The rules live in a layer above the
// display code, so the controller finds them as this interface on the node
// under "GameRoot://GameRules"; the rules node implements it.
class IBattleRules {
public:
    virtual ~IBattleRules() = default;

    virtual bool isHit(const std::shared_ptr<model::combat::Hit>& hit,
                       const std::shared_ptr<model::ship::Ship>& destinationShip,
                       const std::shared_ptr<model::GameModelNode>& gameModel) = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
