#pragma once

#include <memory>
#include "quandrel/display/ScreenNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreen.h"
#include "tavimore/display/support/BoardControllerScene.h"

namespace humantest {

// The game screen for the board controller: the display tests' sprite. The
// face gives the board its sprite under a name of its own, as the screen's
// display() is the navigator's.
class BoardScreenFace : public tavimore::display::navigation::screens::game::controllers::IGameScreen {
public:
    std::shared_ptr<tavimore::display::navigation::screens::game::controllers::IGameScreenSprite> display() final {
        return gameDisplay();
    }
    virtual std::shared_ptr<tavimore::display::navigation::screens::game::controllers::IGameScreenSprite>
    gameDisplay() = 0;
};

// "GameScreen" under the real navigator, holding only the board's layers.
class BoardScreenNode : public quandrel::display::ScreenNode, public BoardScreenFace {
    ORVIK_CLASS(BoardScreenNode)
public:
    BoardScreenNode() : ScreenNode("GameScreen") {}
    std::shared_ptr<tavimore::display::navigation::screens::game::controllers::IGameScreenSprite> gameDisplay()
        override {
        if (!sprite) sprite = std::make_shared<displaytest::FakeGameScreenSprite>();
        return sprite;
    }
    std::shared_ptr<displaytest::FakeGameScreenSprite> sprite;
};

}  // namespace humantest
