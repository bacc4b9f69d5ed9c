/*
 * Puts an action bar controller into a node tree with a real HUD layer and rules whose answers a
 * test scripts. Building the scene creates the screen's sprite, whose texts also become the
 * scene's locale service, so HUD and tree share one object. A question put to the rules is noted
 * in a list, then passed to the test's function. That function can be set only once the scene
 * exists, so questions asked during construction are answered true. No engine is made here; the
 * test advances the controller's clock by hand.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/ActionBarControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/IActionBarRules.h"
#include "tavimore/display/support/BoardControllerScene.h"
#include "tavimore/display/support/GameScreenArt.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/GameModelNode.h"

namespace displaytest {

// The board's fake sprite with a real HUD layer.
class HudGameScreenSprite : public FakeGameScreenSprite {
public:
    // The HUD is built from *art and *texts, so both must stay declared before it: members are
    // initialised in declaration order, whatever this list says.
    HudGameScreenSprite()
        : art(gameScreenArt()), texts(gameScreenTexts()),
          hud(std::make_shared<tavimore::display::game::ui::UILayerDisplay>(*art, *texts, 1)) {
        hud->scaleToFit(1024, 745);
    }
    std::shared_ptr<tavimore::display::game::ui::UILayerDisplay> uiLayer() const override { return hud; }

    std::shared_ptr<engine::assets::AssetStore> art;
    std::shared_ptr<tavimore::locale::LocaleService> texts;
    std::shared_ptr<tavimore::display::game::ui::UILayerDisplay> hud;
};

class HudGameScreenNode : public quandrel::core::Node, public controllers::IGameScreen {
    ORVIK_CLASS(HudGameScreenNode)
public:
    HudGameScreenNode() : Node("GameScreen") {}
    // Creates the sprite on the first call and hands out the same one afterwards; until then
    // `sprite` is null for code that reads the field directly.
    std::shared_ptr<controllers::IGameScreenSprite> display() override {
        if (!sprite) sprite = std::make_shared<HudGameScreenSprite>();
        return sprite;
    }
    std::shared_ptr<HudGameScreenSprite> sprite;
};

// Rules whose answers the test gives; without one, every question answers true.
class FakeActionBarRulesNode : public quandrel::core::Node, public controllers::IActionBarRules {
    ORVIK_CLASS(FakeActionBarRulesNode)
public:
    FakeActionBarRulesNode() : Node("GameRules") {}
    bool canExploreFromHexModel(const Ptr<tavimore::model::board::HexModel>&,
                                const Ptr<tavimore::model::board::HexDirection>&,
                                const Ptr<tavimore::model::PlayerColor>&,
                                const Ptr<tavimore::model::GameModelNode>&) override {
        return answer("explore");
    }
    // Adds to the caller's list when one is passed, otherwise to a new one. A true answer alone is
    // not enough here: with influenceHex unset nothing is added, yet the question is still
    // recorded because answer() comes first in the condition.
    orvik::collection::TypedListPtr<tavimore::model::board::HexModel> hexesToInfluenceByPlayerColor(
        const Ptr<tavimore::model::PlayerColor>&, const Ptr<tavimore::model::GameModelNode>&,
        const orvik::collection::TypedListPtr<tavimore::model::board::HexModel>& result) override {
        auto list = result ? result : orvik::collection::TypedList<tavimore::model::board::HexModel>::create();
        if (answer("influence") && influenceHex) list->add(influenceHex);
        return list;
    }
    bool canResearchTechnology(const Ptr<tavimore::model::research::technology::Technology>&, bool,
                               const Ptr<tavimore::model::PlayerColor>&,
                               const Ptr<tavimore::model::GameModelNode>&) override {
        return answer("research");
    }
    bool canMoveShipTypeFrom(const Ptr<tavimore::model::ship::ShipType>&, int32_t,
                             const Ptr<tavimore::model::PlayerColor>&,
                             const Ptr<tavimore::model::GameModelNode>&) override {
        return answer("move");
    }
    bool canBuildShips(const Ptr<tavimore::model::ship::ShipType>&, int32_t,
                       const Ptr<tavimore::model::PlayerColor>&,
                       const Ptr<tavimore::model::GameModelNode>&) override {
        return answer("build");
    }
    // Shares the word "build" with canBuildShips, so a rule cannot tell ships from structures and
    // `asked` shows the same entry for both.
    bool canBuildSpaceStructure(const Ptr<tavimore::model::structure::SpaceStructureType>&, int32_t,
                                const Ptr<tavimore::model::PlayerColor>&,
                                const Ptr<tavimore::model::GameModelNode>&) override {
        return answer("build");
    }

    // The question's word to its answer.
    std::function<bool(const std::string&)> rule;
    // Question words in the order asked, repeats included; nothing here empties the list, so a
    // test interested only in later questions has to clear it.
    std::vector<std::string> asked;
    // The hex offered for influence while the rule allows it.
    std::shared_ptr<tavimore::model::board::HexModel> influenceHex;

private:
    // Records before calling the rule, so a refused question is kept too. With a rule that is true
    // only for "move", canMoveShipTypeFrom gives true, then canBuildShips false, and `asked` gains
    // "move", "build". The !rule check must come first, since calling an empty std::function
    // throws.
    bool answer(const std::string& question) {
        asked.push_back(question);
        return !rule || rule(question);
    }
};

// The scene the game screen builds around the action bar controller:
// "GameRoot" with the model, the rules and "Controllers", the navigator with
// the screen, and "LocaleService".
struct ActionBarControllerScene {
    using Controller = tavimore::display::navigation::screens::game::controllers::ActionBarControllerNode;

    explicit ActionBarControllerScene(tavimore::model::GameModelNodePtr gameModel) : model(std::move(gameModel)) {
        scene->addNode(root);
        scene->addNode(navigator);
        root->addNode(controllersNode);
        controllersNode->addNode(controller);
        root->addNode(model);
        root->addNode(rules);
        navigator->addNode(screen);
        // Makes sure the sprite exists, as the next line and bar() dereference the field without a
        // check.
        screen->display();
        scene->addObject(runtime::Value(screen->sprite->texts), "LocaleService");
    }
    // Takes the screen away from a bound controller while all the nodes are still alive; the
    // members are released only after this body, the model first because it is declared last.
    ~ActionBarControllerScene() {
        if (controller->isBound()) navigator->removeNode(screen);
    }
    tavimore::display::game::ui::actions::ActionBarDisplay& bar() { return *screen->sprite->hud->actionBarDisplay(); }
    void advance(double seconds) { controller->animationClock().advanceTime(seconds); }

    std::shared_ptr<quandrel::core::SceneNode> scene = quandrel::core::Node::create<quandrel::core::SceneNode>();
    std::shared_ptr<quandrel::core::ContainerNode> root =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("GameRoot");
    std::shared_ptr<quandrel::core::ContainerNode> controllersNode =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("Controllers");
    std::shared_ptr<quandrel::core::ContainerNode> navigator =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("TavimoreScreenNavigator");
    std::shared_ptr<HudGameScreenNode> screen = quandrel::core::Node::create<HudGameScreenNode>();
    std::shared_ptr<FakeActionBarRulesNode> rules = quandrel::core::Node::create<FakeActionBarRulesNode>();
    std::shared_ptr<Controller> controller = quandrel::core::Node::create<Controller>();
    tavimore::model::GameModelNodePtr model;
};

}  // namespace displaytest
