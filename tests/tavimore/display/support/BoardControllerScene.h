#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/displaylist/Quad.h"
#include "engine/displaylist/Sprite.h"
#include "orvik/geom/Point2D.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassDecl.h"
#include "runtime/error/Error.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IBoardRules.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreen.h"
#include "tavimore/display/navigation/screens/game/controllers/IGameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/IRoundOrderPanel.h"
#include "tavimore/display/support/MidGameBoard.h"
#include "tavimore/model/GameModelNode.h"

namespace displaytest {

namespace controllers = tavimore::display::navigation::screens::game::controllers;

// Players answer where `indexAt` says (none without it); touches are read on `display`.
class FakeRoundOrderPanel : public controllers::IRoundOrderPanel {
public:
    int32_t getPlayerIndexAtLocation(double x, double y) const override { return indexAt ? indexAt(x, y) : -1; }
    int32_t selectedPlayerIndex() const override { return _selected; }
    void setSelectedPlayerIndex(int32_t index) override { _selected = index; }
    std::shared_ptr<engine::displaylist::DisplayObject> touchDisplay() const override { return display; }

    // Looked up on every call, so a test can set or swap it at any time; while it is empty, each
    // location gives -1.
    std::function<int32_t(double, double)> indexAt;
    std::shared_ptr<engine::displaylist::Quad> display = std::make_shared<engine::displaylist::Quad>(200, 60);

private:
    // Starts at -1, the same value that stands for no player in the location lookup.
    int32_t _selected = -1;
};

// The game screen sprite with both layer sets, a visible area of w × h and
// scroll limits [0, maxX] × [0, maxY]; keys are pressed with `key`.
class FakeGameScreenSprite : public controllers::IGameScreenSprite {
public:
    // The two sets differ only in hex size. The view is declared with an initializer, so it
    // already exists when this body adds children to it.
    FakeGameScreenSprite()
        : normal(*board::HexSize::Normal(), gameArt(), gameTexts()),
          small(*board::HexSize::Small(), gameArt(), gameTexts()) {
        // The view the board's gestures are heard on: a backdrop wider than any board, then both sets.
        view->addChild(std::make_shared<engine::displaylist::Quad>(40000, 40000));
        view->addChild(normal.root);
        view->addChild(small.root);
    }
    // The battle layer goes first: its host is shared and may outlive this sprite, and would
    // otherwise keep the layer as a child. Inside a destructor the call runs this class's own
    // version.
    ~FakeGameScreenSprite() override {
        setBattleLayer(nullptr);
        normal.dispose();
        small.dispose();
    }

    std::shared_ptr<board::base::HexGridDisplay> normalHexGrid() const override { return normal.grid; }
    std::shared_ptr<board::base::HexLayerDisplay> normalHexLayer() const override { return normal.hexes; }
    std::shared_ptr<board::base::HexInfluenceLayerDisplay> normalHexInfluence() const override {
        return normal.influence;
    }
    std::shared_ptr<board::base::HexExplorationStatsLayerDisplay> normalHexStatsLayer() const override {
        return normal.odds;
    }
    std::shared_ptr<engine::displaylist::Sprite> normalHexAnimationLayer() const override { return normal.animation; }
    std::shared_ptr<board::base::HexGridDisplay> smallHexGrid() const override { return small.grid; }
    std::shared_ptr<board::base::HexLayerDisplay> smallHexLayer() const override { return small.hexes; }
    std::shared_ptr<board::base::HexInfluenceLayerDisplay> smallHexInfluence() const override {
        return small.influence;
    }
    std::shared_ptr<board::base::HexExplorationStatsLayerDisplay> smallHexStatsLayer() const override {
        return small.odds;
    }
    std::shared_ptr<engine::displaylist::Sprite> smallHexAnimationLayer() const override { return small.animation; }

    double horizontalScrollPosition() const override { return _h; }
    // Values outside the limits are pulled in: with maxX at 500, setting 620 stores 500 and
    // setting -20 stores 0. Lowering maxX later does not move a position already stored, and maxX
    // must not be negative, as std::clamp needs ordered bounds.
    void setHorizontalScrollPosition(double value) override { _h = std::clamp(value, 0.0, maxX); }
    double verticalScrollPosition() const override { return _v; }
    void setVerticalScrollPosition(double value) override { _v = std::clamp(value, 0.0, maxY); }
    double horizontalScrollMin() const override { return 0; }
    double horizontalScrollMax() const override { return maxX; }
    double verticalScrollMin() const override { return 0; }
    double verticalScrollMax() const override { return maxY; }
    double smallLayersVisibility() const override { return _small; }
    // Only stored: neither layer set is shown, hidden or faded by it, so a test checks the value
    // itself.
    void setSmallLayersVisibility(double value) override { _small = value; }
    // Handed out by reference, so callers change the stored point directly and no setter sees it.
    orvik::geom::Point2D& centerOffset() override { return _centerOffset; }
    double w() const override { return width; }
    double h() const override { return height; }
    controllers::IRoundOrderPanel& roundOrderPanel() override { return roundOrder; }
    // The key is the address of the listener's owner, and an owner has one listener at most.
    // Adding again replaces the earlier one and moves it to the end of the call order.
    void addKeyListener(const void* key, KeyListener listener) override {
        removeKeyListener(key);
        _keys.emplace_back(key, std::move(listener));
    }
    void removeKeyListener(const void* key) override {
        _keys.erase(std::remove_if(_keys.begin(), _keys.end(), [key](const auto& e) { return e.first == key; }),
                    _keys.end());
    }
    // Walks a copy, because a listener may add or remove listeners while it runs, which would
    // invalidate the iteration. A listener removed during the call therefore still hears this key,
    // and one added hears only the next.
    void key(int32_t code, bool down) {
        auto copy = _keys;
        for (auto& entry : copy) entry.second(code, down);
    }
    size_t keyListenerCount() const { return _keys.size(); }
    std::shared_ptr<engine::displaylist::DisplayObject> gestureTarget() const override { return view; }

    std::shared_ptr<engine::displaylist::Sprite> view = std::make_shared<engine::displaylist::Sprite>();

    FakeRoundOrderPanel roundOrder;
    std::shared_ptr<tavimore::display::game::ui::UILayerDisplay> uiLayer() const override { return ui; }
    const std::shared_ptr<tavimore::display::game::battle::BattleLayerDisplay>& battleLayer() const override {
        return _battleLayer;
    }
    // The layer goes on `battleHost` (when one is given), fitted to width × height.
    void setBattleLayer(std::shared_ptr<tavimore::display::game::battle::BattleLayerDisplay> layer) override {
        // Checked before anything changes, so the first layer stays in place when this throws. To
        // replace a layer, set null first and then the new one.
        if (layer && _battleLayer) throw runtime::error::Error("battle layer already set");
        if (!layer) {
            if (_battleLayer) {
                // Taken out of its parent before it is disposed, so the host does not hold a
                // disposed child.
                _battleLayer->removeFromParent();
                _battleLayer->dispose();
            }
            _battleLayer.reset();
            return;
        }
        _battleLayer = std::move(layer);
        if (battleHost) battleHost->addChild(_battleLayer);
        // Uses the size at this moment; changing width or height afterwards does not fit the layer
        // again.
        _battleLayer->scaleToFit(width, height);
    }

    BoardLayerSet normal;
    BoardLayerSet small;
    double width = 1024;
    double height = 768;
    // Wide limits that leave ordinary scrolling unclamped; a test lowers them to check behaviour
    // at the edges.
    double maxX = 100000;
    double maxY = 100000;
    std::shared_ptr<tavimore::display::game::ui::UILayerDisplay> ui;
    // Has to be set before the battle layer is, since a layer set without a host is kept and
    // scaled but gets no parent.
    std::shared_ptr<engine::displaylist::DisplayObjectContainer> battleHost;

private:
    double _h = 0;
    double _v = 0;
    double _small = 0;
    orvik::geom::Point2D _centerOffset;
    std::vector<std::pair<const void*, KeyListener>> _keys;
    std::shared_ptr<tavimore::display::game::battle::BattleLayerDisplay> _battleLayer;
};

// The game screen node: its sprite is made on first use.
class FakeGameScreenNode : public quandrel::core::Node, public controllers::IGameScreen {
    ORVIK_CLASS(FakeGameScreenNode)
public:
    FakeGameScreenNode() : Node("GameScreen") {}
    std::shared_ptr<controllers::IGameScreenSprite> display() override {
        // Later calls return the same sprite, also after the screen has been removed and added
        // again, so its scroll positions and listeners carry over.
        if (!sprite) sprite = std::make_shared<FakeGameScreenSprite>();
        return sprite;
    }
    std::shared_ptr<FakeGameScreenSprite> sprite;
};

// Rules whose answers the test gives; without one, every question answers false.
class FakeBoardRulesNode : public quandrel::core::Node, public controllers::IBoardRules {
    ORVIK_CLASS(FakeBoardRulesNode)
public:
    using HexModelPtr = std::shared_ptr<tavimore::model::board::HexModel>;
    using DirectionPtr = std::shared_ptr<tavimore::model::board::HexDirection>;
    using SectorPtr = std::shared_ptr<tavimore::model::board::sector::Sector>;
    using ColorPtr = std::shared_ptr<tavimore::model::PlayerColor>;
    using ModelPtr = std::shared_ptr<tavimore::model::GameModelNode>;

    FakeBoardRulesNode() : Node("GameRules") {}
    bool canExploreFromHexModel(const HexModelPtr& hex, const DirectionPtr& d, const ColorPtr& c,
                                const ModelPtr& m) override {
        // An empty function is tested first and gives false; calling it would throw
        // std::bad_function_call. The other two questions work the same way.
        return explore && explore(hex, d, c, m);
    }
    bool isConnectionWithSector(const SectorPtr& s, const DirectionPtr& d, const ColorPtr& c,
                                const ModelPtr& m) override {
        return connection && connection(s, d, c, m);
    }
    bool canColonizeHexIndex(int32_t hex, int32_t planet, int32_t place,
                             const std::shared_ptr<tavimore::model::ResourceType>& type, const ColorPtr& c,
                             const ModelPtr& m) override {
        return colonize && colonize(hex, planet, place, type, c, m);
    }

    std::function<bool(const HexModelPtr&, const DirectionPtr&, const ColorPtr&, const ModelPtr&)> explore;
    std::function<bool(const SectorPtr&, const DirectionPtr&, const ColorPtr&, const ModelPtr&)> connection;
    std::function<bool(int32_t, int32_t, int32_t, const std::shared_ptr<tavimore::model::ResourceType>&,
                       const ColorPtr&, const ModelPtr&)>
        colonize;
};

// A scene as the game screen builds it: "GameRoot" with the model, the
// rules and "Controllers" holding the board controller, the screen
// navigator with the game screen, and the asset store as "AssetManager".
// Each reference is given or taken away on its own.
struct BoardControllerScene {
    // The controller joins its group, and the group the root, before the model, rules, screen or
    // assets are attached, so tests can follow each one's arrival. The navigator sits beside the
    // root, not under it.
    explicit BoardControllerScene(tavimore::model::GameModelNodePtr gameModel) : model(std::move(gameModel)) {
        scene->addNode(root);
        scene->addNode(navigator);
        controllersNode->addNode(controller);
        root->addNode(controllersNode);
    }
    // A controller that is still bound loses its screen here, while the nodes, the sprite and the
    // model all still exist. When it is not bound the screen is left alone, as it may never have
    // been added.
    ~BoardControllerScene() {
        if (controller->isBound()) removeScreen();
    }
    void addModel() { root->addNode(model); }
    void addRules() { root->addNode(rules); }
    void addScreen() { navigator->addNode(screen); }
    // The cast is needed because gameArt() gives a pointer to const. That store is shared by the
    // whole test program, so nothing may be changed through this reference.
    void addAssets() { scene->addObject(runtime::Value(std::const_pointer_cast<engine::assets::AssetStore>(gameArt())), "AssetManager"); }
    void removeScreen() { navigator->removeNode(screen); }
    void removeModel() { root->removeNode(model); }
    // The assets come last, so the controller has the other three before them; a test of another
    // order calls the steps itself.
    void completeAll() {
        addModel();
        addRules();
        addScreen();
        addAssets();
    }
    // Valid only once display() has made the sprite; before that the pointer is null and must not
    // be dereferenced.
    FakeGameScreenSprite& sprite() { return *screen->sprite; }

    // The struct holds its own pointer to each node, so one taken out of the tree lives on and can
    // be added again.
    std::shared_ptr<quandrel::core::SceneNode> scene = quandrel::core::Node::create<quandrel::core::SceneNode>();
    std::shared_ptr<quandrel::core::ContainerNode> root =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("GameRoot");
    std::shared_ptr<quandrel::core::ContainerNode> controllersNode =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("Controllers");
    std::shared_ptr<quandrel::core::ContainerNode> navigator =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("TavimoreScreenNavigator");
    std::shared_ptr<FakeGameScreenNode> screen = quandrel::core::Node::create<FakeGameScreenNode>();
    std::shared_ptr<FakeBoardRulesNode> rules = quandrel::core::Node::create<FakeBoardRulesNode>();
    std::shared_ptr<controllers::BoardControllerNode> controller =
        quandrel::core::Node::create<controllers::BoardControllerNode>();
    tavimore::model::GameModelNodePtr model;
};

}  // namespace displaytest
