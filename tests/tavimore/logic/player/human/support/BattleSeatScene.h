#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "quandrel/arbiter/ArbiterNode.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/arbiter/request/Request.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/display/ScreenNode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"
#include "engine/animation/AnimationClock.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreen.h"
#include "tavimore/display/support/BoardControllerScene.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/player/human/support/FakeBattleController.h"
#include "tavimore/logic/player/human/support/FakeControllers.h"
#include "tavimore/logic/support/TestGameRoot.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"

namespace humantest {

// The game-screen face apart from the screen's own display().
class GameScreenFace : public controllers::IGameScreen {
public:
    std::shared_ptr<controllers::IGameScreenSprite> display() final { return gameDisplay(); }
    virtual std::shared_ptr<controllers::IGameScreenSprite> gameDisplay() = 0;
};

// The game screen as the board controller sees it: the test sprite with
// both hex layer sets.
class BoardOnlyGameScreen : public quandrel::display::ScreenNode, public GameScreenFace {
    ORVIK_CLASS(BoardOnlyGameScreen)
public:
    BoardOnlyGameScreen() : ScreenNode("GameScreen") {}
    std::shared_ptr<controllers::IGameScreenSprite> gameDisplay() override {
        if (!sprite) sprite = std::make_shared<displaytest::FakeGameScreenSprite>();
        return sprite;
    }
    std::shared_ptr<displaytest::FakeGameScreenSprite> sprite;
};

// A three-seat game on the standard rules in which First, a person's seat
// in the player container, fights on hex (0, -1), a tile with two planets
// of two places each and wormholes all round, next to First's own tile at
// (0, -2) (the way out) and Second's home at (1, -1). Under "Controllers":
// the recording bar, UI, popups and battle controller, and the real board
// controller, bound to a test game screen. In a ship battle First attacks
// with an interceptor and a cruiser, Second defends with two interceptors
// (one gauss shield each) and a dreadnought; in a planet battle Second's
// three cubes on the tile's planets defend alone.
struct BattleSeatScene {
    // With realBattle the battle controller is the real one, on `battleClock`,
    // and `battle` stays out of the tree.
    explicit BattleSeatScene(bool planetBattle = false, bool realBattle = false);
    ~BattleSeatScene();

    // Asks as the arbiter does: a pause answer pauses `engine` once.
    runtime::Value ask(const std::shared_ptr<quandrel::arbiter::request::Request>& request);
    // Ends the bar's, the battle's and the board's animations.
    void settle();
    static bool paused(const runtime::Value& answer) {
        return answer.isString() && answer.string() == quandrel::arbiter::ArbiterNode::PAUSE_EXECUTION_RESPONSE;
    }
    // The seat's one queued answer (a test failure, as an exception, otherwise).
    std::shared_ptr<quandrel::arbiter::request::Request> queued() const;

    // The IDs of a side's units of a type, in the fleet's order.
    std::vector<int32_t> unitIDs(bool attacker, const std::shared_ptr<tavimore::model::ship::ShipType>& type) const;
    std::shared_ptr<tavimore::model::combat::Fleet> fleet(bool attacker) const;
    // Records a hit of First's unit (a cannon of that damage, or a missile)
    // with that die; its index in the game's hit list.
    int32_t hit(int32_t unitID, int32_t die, int32_t damage = 1, bool missile = false);
    orvik::collection::ArrayListPtr indexes(std::initializer_list<int32_t> values) const;

    logic_test_support::TestGame game{game_model_test_support::firstSeats(3)};
    std::shared_ptr<quandrel::arbiter::AsyncArbiterNode> engine =
        quandrel::core::Node::create<quandrel::arbiter::AsyncArbiterNode>("TestArbiter");
    std::shared_ptr<FakeActionBarController> bar = quandrel::core::Node::create<FakeActionBarController>();
    std::shared_ptr<FakeUIController> ui = quandrel::core::Node::create<FakeUIController>();
    std::shared_ptr<FakePopupController> popups = quandrel::core::Node::create<FakePopupController>();
    std::shared_ptr<FakeBattleController> battle = quandrel::core::Node::create<FakeBattleController>();
    engine::animation::AnimationClock battleClock;
    std::shared_ptr<controllers::BattleControllerNode> realBattle;
    std::shared_ptr<controllers::BoardControllerNode> board =
        quandrel::core::Node::create<controllers::BoardControllerNode>();
    // The real navigator (the plugins reference it by class), holding the test screen.
    engine::animation::AnimationClock navigatorClock;
    std::shared_ptr<tavimore::display::navigation::TavimoreScreenNavigatorNode> navigator =
        quandrel::core::Node::create<tavimore::display::navigation::TavimoreScreenNavigatorNode>(1.0, 1.0,
                                                                                                  &navigatorClock);
    std::shared_ptr<BoardOnlyGameScreen> screen = quandrel::core::Node::create<BoardOnlyGameScreen>();
    std::shared_ptr<tavimore::logic::player::human::HumanPlayerNode> seat;
    std::shared_ptr<tavimore::model::board::HexModel> battleHex;
    std::shared_ptr<tavimore::model::board::HexModel> refuge;
    std::shared_ptr<tavimore::model::board::HexModel> secondHome;
};

}  // namespace humantest
