#pragma once

// A local game of random seats on a real game screen under a real
// navigator: the screen makes the real controllers and updaters, and every
// frame closes a popup the way a touch does, so the updaters' holds end as
// a player's would. Seats: random seats for the computer rows and, with
// `people`, a person's real seat for the human rows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/SceneNode.h"
#include "quandrel/game/GameLoopNode.h"
#include "quandrel/tween/JugglerNode.h"
#include "quandrel/tween/JugglerStepActionNode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Trace.h"
#include "support/ScratchFolder.h"
#include "tavimore/PlayerRow.h"
#include "tavimore/StorageFolder.h"
#include "tavimore/display/navigation/screens/game/GameScreenNode.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/event/PopupControllerEvent.h"
#include "quandrel/event/Listener.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenNode.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenSprite.h"
#include "tavimore/display/support/BattleScene.h"
#include "tavimore/display/support/GameScreenArt.h"
#include "tavimore/display/support/NavigatorScene.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"
#include "tavimore/logic/support/LocalGame.h"

namespace updatertest {

// The final scores' stand-in and its empty sprite.
class FinishedSprite : public tavimore::display::navigation::screens::menu::BaseMenuScreenSprite {
    ORVIK_CLASS(FinishedSprite)
public:
    using BaseMenuScreenSprite::BaseMenuScreenSprite;

protected:
    void layoutChildren(double, double) override {}
};

class FinishedScreen : public tavimore::display::navigation::screens::menu::BaseMenuScreenNode {
    ORVIK_CLASS(FinishedScreen)
public:
    explicit FinishedScreen(std::shared_ptr<engine::audio::SoundManager> audio)
        : BaseMenuScreenNode(1.0, 1, std::move(audio), "GameFinishedScreen") {}

protected:
    std::shared_ptr<tavimore::display::navigation::screens::BaseScreenSprite> createSprite() override {
        return std::make_shared<FinishedSprite>(
            maxScale(), assetManager(), localeService());
    }
};

// Random seats, with a person's real seat for every human row.
class PeopleRoot : public logic_test_support::RandomSeatRoot {
    ORVIK_CLASS(PeopleRoot)
public:
    explicit PeopleRoot(tavimore::StorageFolder storage) : RandomSeatRoot(std::move(storage)) {}
    std::vector<std::shared_ptr<tavimore::logic::player::human::HumanPlayerNode>> people;

protected:
    SeatPtr setupAIPlayer(const PlayerModelPtr& playerModel) override {
        return RandomSeatRoot::setupHumanPlayer(playerModel);
    }
    SeatPtr setupHumanPlayer(const PlayerModelPtr& playerModel) override {
        auto person = quandrel::core::Node::create<tavimore::logic::player::human::HumanPlayerNode>(playerModel);
        people.push_back(person);
        return person;
    }
};

// The game screen's art with the battle's.
inline std::shared_ptr<engine::assets::AssetStore> screenArt() {
    auto store = displaytest::gameScreenArt();
    store->addAtlas("Battle", displaytest::battleStore()->atlas("Battle"));
    return store;
}

// The game screen whose battle controller reads the built skeletons.
class BuiltArtGameScreen : public tavimore::display::navigation::screens::game::GameScreenNode {
    ORVIK_CLASS(BuiltArtGameScreen)
protected:
    std::shared_ptr<quandrel::core::Node> createController(const std::string& name) override {
        auto node = GameScreenNode::createController(name);
        if (auto battle =
                std::dynamic_pointer_cast<tavimore::display::navigation::screens::game::controllers::BattleControllerNode>(
                    node)) {
            battle->setSkeletonFolder(displaytest::builtSkeletonFolder());
            battle->setLayerCreationMillis(1'700'000'000'000.0);
        }
        return node;
    }
};

// The scene's "Juggler" as the application has it: stepped by a game loop
// on every scene step, so the delayed calls made on it fall due.
inline void addSteppedJuggler(quandrel::core::SceneNode& scene) {
    auto loop = quandrel::core::Node::create<quandrel::game::GameLoopNode>();
    scene.addNode(loop);
    auto juggler = quandrel::core::Node::create<quandrel::tween::JugglerNode>();
    loop->addNode(juggler->stepAction());
    scene.addNode(juggler);
}

struct ScreenGame {
    using Kind = tavimore::display::navigation::screens::game::controllers::PopupControllerNode::Kind;

    ScreenGame(std::vector<tavimore::PlayerRow> rows, uint32_t seed)
        : previousSink(runtime::Trace::setSink([](std::string_view) {})) {
        for (const char* bundle : {"game_ui", "action_bar_ui", "battle_ui", "ship_ui", "resource_ui", "species_ui"}) {
            nav.texts->loadBundle("en_US", bundle);
        }
        addSteppedJuggler(*nav.scene);
        auto audio = nav.audio;
        nav.navigator->setScreenFactory("GameFinishedScreen", [this, audio](const runtime::Value&) {
            ++finishedScreens;
            return quandrel::core::Node::create<FinishedScreen>(audio);
        });
        root = quandrel::core::Node::create<PeopleRoot>(tavimore::StorageFolder(scratch / "storage"));
        root->setSeed(seed);
        root->playerData() = std::move(rows);
        root->savePlayerData();
        nav.scene->addNode(root);
        screen = quandrel::core::Node::create<BuiltArtGameScreen>();
        screen->setStarSeed(7);
        nav.navigator->pushScreen(screen, false);
    }
    ~ScreenGame() { runtime::Trace::setSink(previousSink); }

    std::shared_ptr<quandrel::core::ContainerNode> controllers() const {
        return std::dynamic_pointer_cast<quandrel::core::ContainerNode>(root->getNodeByName("Controllers"));
    }
    std::shared_ptr<tavimore::display::navigation::screens::game::controllers::PopupControllerNode> popups() const {
        auto c = controllers();
        return c ? c->getNodeByClass<tavimore::display::navigation::screens::game::controllers::PopupControllerNode>()
                 : nullptr;
    }
    std::shared_ptr<tavimore::display::navigation::screens::game::controllers::BattleControllerNode> battle() const {
        auto c = controllers();
        return c ? c->getNodeByClass<tavimore::display::navigation::screens::game::controllers::BattleControllerNode>()
                 : nullptr;
    }
    // The popup in the slot is of that kind.
    bool showing(Kind kind) const {
        auto p = popups();
        return p && p->currentPopupHandler() && p->currentPopupHandler() == p->handler(kind);
    }
    // One frame; a popup that is fully shown is closed, as the player's
    // touch or button would, unless `keepOpen` says otherwise. The discovery
    // popup of a replay has no touch or button: its replay closes it.
    void frame(double dt = 0.1) {
        nav.frame(dt);
        nav.advance(dt);
        auto p = popups();
        if (!p) return;
        if (!listening) {
            listening = true;
            p->addEventListener(tavimore::display::navigation::screens::game::controllers::event::PopupControllerEvent::SHOW,
                                quandrel::event::Listener::keyed(this, [this] { popupShown = true; }));
        }
        const auto& current = p->currentPopupHandler();
        if (popupShown && current && !showing(Kind::Discovery) && !(keepOpen && keepOpen())) {
            popupShown = false;
            current->hidePopup(true);
        }
    }

    tavimore::test::ScratchFolder scratch{"tavimore-updaters"};
    displaytest::NavigatorScene nav{1024, 768, 1, screenArt()};
    std::shared_ptr<PeopleRoot> root;
    std::shared_ptr<tavimore::display::navigation::screens::game::GameScreenNode> screen;
    std::function<bool()> keepOpen;
    int finishedScreens = 0;
    bool listening = false;
    bool popupShown = false;
    runtime::Trace::Sink previousSink;
};

}  // namespace updatertest
