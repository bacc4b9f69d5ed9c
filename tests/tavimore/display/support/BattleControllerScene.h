#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/event/Listener.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IBattleRules.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerEvent.h"
#include "tavimore/display/support/BattleScene.h"
#include "tavimore/display/support/BoardControllerScene.h"
#include "tavimore/display/support/HudArt.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/ship/Ship.h"

namespace displaytest {

// The rules' shot question as the rules answer it: the weapon is a weapon,
// the die is not 1, and it is 6 or die + the firing design's computers − the
// target's shields reaches 6. Every question is kept.
class FakeBattleRulesNode : public quandrel::core::Node, public controllers::IBattleRules {
    ORVIK_CLASS(FakeBattleRulesNode)
public:
    FakeBattleRulesNode() : Node("GameRules") {}
    bool isHit(const std::shared_ptr<tavimore::model::combat::Hit>& hit,
               const std::shared_ptr<tavimore::model::ship::Ship>& destinationShip,
               const std::shared_ptr<tavimore::model::GameModelNode>&) override;

    std::vector<std::pair<int32_t, int32_t>> asked;  // (die, target shields)
};

// A scene as the game screen builds it for a battle: "GameRoot" with the
// live model, the rules and "Controllers" holding the battle controller, the
// screen navigator with the game screen (its sprite hosts the battle layer
// on the stage of an engine on the in-memory platform, 1024 × 745, so that
// touches reach it), and the scene objects "AssetManager" and
// "LocaleService". The controller and every battle layer run on `clock`,
// advanced by hand; `t` is the time it has been advanced by.
struct BattleControllerScene {
    // Without `touchEngine` no engine is made: the caller hosts the layer
    // (a pixel test's own scene) by setting the sprite's `battleHost` after
    // completeAll.
    explicit BattleControllerScene(tavimore::model::GameModelNodePtr gameModel, bool touchEngine = true);
    ~BattleControllerScene();

    // Everything the controller needs; it binds.
    void completeAll();
    void removeScreen() { navigator->removeNode(screen); }
    FakeGameScreenSprite& sprite() { return *screen->sprite; }
    const std::shared_ptr<tavimore::display::game::battle::BattleLayerDisplay>& layer() const {
        return controller->battleLayer();
    }

    // Advances the clock in steps of `step` (drawing a frame after each; the
    // default step is exact in binary, so that sums of steps hit the times),
    // until `until` is true or `seconds` have passed; false when it ran out.
    bool advance(double seconds, const std::function<bool()>& until = {}, double step = 1.0 / 64);
    // Draws a frame, which lays the layer out and takes queued touches.
    void frame(double dt = 0);
    // A drag of one finger from one stage point to another, in small moves,
    // one frame each.
    void drag(double fromX, double fromY, double toX, double toY);
    void tap(double x, double y);
    // The stage point of a point of a display.
    static runtime::geom::Point stagePoint(const engine::displaylist::DisplayObject& object, double x, double y);

    // The events heard on the controller, as "type@seconds" (the time of the
    // clock when it came, 3 decimals), and with a payload where it has one.
    std::vector<std::string> events;
    void listen(const std::string& type);
    void listenToAll();
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    double t = 0;
    engine::animation::AnimationClock clock;
    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(1024, 745);
    std::shared_ptr<engine::displaylist::Sprite> stage = std::make_shared<engine::displaylist::Sprite>();
    std::shared_ptr<engine::core::Engine> engine;
    std::shared_ptr<engine::assets::AssetStore> store = battleStore();
    std::shared_ptr<tavimore::locale::LocaleService> texts;
    std::shared_ptr<quandrel::core::SceneNode> scene = quandrel::core::Node::create<quandrel::core::SceneNode>();
    std::shared_ptr<quandrel::core::ContainerNode> root =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("GameRoot");
    std::shared_ptr<quandrel::core::ContainerNode> controllersNode =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("Controllers");
    std::shared_ptr<quandrel::core::ContainerNode> navigator =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("TavimoreScreenNavigator");
    std::shared_ptr<FakeGameScreenNode> screen = quandrel::core::Node::create<FakeGameScreenNode>();
    std::shared_ptr<FakeBattleRulesNode> rules = quandrel::core::Node::create<FakeBattleRulesNode>();
    std::shared_ptr<controllers::BattleControllerNode> controller =
        quandrel::core::Node::create<controllers::BattleControllerNode>();
    tavimore::model::GameModelNodePtr model;

private:
    void record(quandrel::event::Event& event);
};

}  // namespace displaytest
