#pragma once

#include <memory>

#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"

namespace tavimore::display::navigation::screens::game::controllers {

// The game screen node as the board controller sees it: the node under
// "TavimoreScreenNavigator/GameScreen" implements it.
class IGameScreen {
public:
    virtual ~IGameScreen() = default;

    // The game screen sprite, made on first use.
    virtual std::shared_ptr<IGameScreenSprite> display() = 0;
};

}  // namespace tavimore::display::navigation::screens::game::controllers
