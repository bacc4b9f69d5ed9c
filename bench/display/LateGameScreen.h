#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/RecordingAudioDevice.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlPlatform.h"
#include "quandrel/core/ContainerNode.h"
#include "quandrel/core/Node.h"
#include "quandrel/core/SceneNode.h"
#include "runtime/Trace.h"
#include "runtime/Value.h"
#include "tavimore/display/game/tween/ColonizationShipsTween.h"
#include "tavimore/display/game/tween/PlanetTransitionTween.h"
#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/navigation/screens/game/GameScreenNode.h"
#include "tavimore/display/navigation/screens/game/GameScreenSprite.h"
#include "tavimore/display/navigation/screens/game/controllers/BoardControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/InfluenceVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupControllerNode.h"
#include "tavimore/display/navigation/screens/game/controllers/UIControllerNode.h"
#include "ScreenFrames.h"
#include "tavimore/display/support/GameScreenArt.h"
#include "tavimore/display/support/TestGameRoot.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/ship/ShipType.h"

namespace benchdisplay {

namespace game = tavimore::display::navigation::screens::game;

// A six-seat game late in its run on the real game screen, with its real
// controllers, on the stage of an engine of the given platform: the centre,
// the inner and middle rings and the first outer ring explored, half the
// next ring too, as far as the sector piles go (each keeps one); each
// sector held by the seat whose home is
// nearest, with a colony on every planet, fleets at every home and on every
// third sector; the grid, the influence map, the first seat's exploration
// odds (on the empty cells next to its sectors) cut out of the darkening
// overlay and the rotation ring all shown;
// the HUD filled for the first seat. The board controller, the popups and
// the HUD run on the main clock, which the engine steps every frame.
struct LateGameScreen {
    LateGameScreen(std::shared_ptr<engine::platform::Platform> p, double width, double height)
        : platform(std::move(p)), previousSink(runtime::Trace::setSink([](std::string_view) {})) {
        engine = std::make_unique<engine::core::Engine>(platform, [r = root] { return r; });
        engine->addFrameListener([](double dt) {
            tavimore::display::game::tween::PlanetTransitionTween::instance().advanceTime(dt);
            tavimore::display::game::tween::ColonizationShipsTween::instance().advanceTime(dt);
            tavimore::display::game::tween::PulseTween::instance().advanceTime(dt);
        });
        engine->start();
        frame();

        scene->addObject(runtime::Value(displaytest::gameScreenArt()), "AssetManager");
        scene->addObject(runtime::Value(displaytest::gameScreenTexts()), "LocaleService");
        scene->addObject(runtime::Value(audio), "AudioManager");
        scene->start();
        gameRoot->fill(factories.standard(game_model_test_support::fullTable()));
        gameRoot->addNode(quandrel::core::Node::create<tavimore::model::research::technology::TechnologyFactory>());
        exploreLate(*gameRoot->model);
        scene->addNode(gameRoot);
        scene->addNode(navigator);
        screen->setStarSeed(7);
        navigator->addNode(screen);
        screen->setUpDisplay(width, height);
        screen->activate(false);
        root->addChild(screen->gameSprite());
        showBoard();
        fillHud();
        for (int i = 0; i < 30; ++i) frame();
    }
    ~LateGameScreen() {
        root->removeChildren();
        navigator->removeNode(screen);
        while (scene->nodeCount() > 0) scene->getNodeAt(0)->removeFromParent();
        engine->dispose();
        runtime::Trace::setSink(previousSink);
    }

    void frame() { drawFrame(*platform); }
    game::GameScreenSprite& sprite() { return *screen->gameSprite(); }
    template <class C>
    C& controller() {
        return *gameRoot->controllers->getNodeByClass<C>();
    }
    game::controllers::BoardControllerNode& board() { return controller<game::controllers::BoardControllerNode>(); }
    game::controllers::PopupControllerNode& popups() { return controller<game::controllers::PopupControllerNode>(); }
    // The first seat's home (where its fleet is), as a hex index.
    int32_t home() const { return homes.at(0); }

    std::shared_ptr<engine::platform::Platform> platform;
    // The screen's trace lines are left out of the figures' output.
    runtime::Trace::Sink previousSink;
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::unique_ptr<engine::core::Engine> engine;
    std::shared_ptr<engine::audio::SoundManager> audio =
        std::make_shared<engine::audio::SoundManager>(std::make_shared<engine::audio::RecordingAudioDevice>());
    game_model_test_support::Factories factories;
    std::shared_ptr<quandrel::core::SceneNode> scene = quandrel::core::Node::create<quandrel::core::SceneNode>();
    std::shared_ptr<displaytest::TestGameRootNode> gameRoot =
        quandrel::core::Node::create<displaytest::TestGameRootNode>();
    std::shared_ptr<quandrel::core::ContainerNode> navigator =
        quandrel::core::Node::create<quandrel::core::ContainerNode>("TavimoreScreenNavigator");
    std::shared_ptr<game::GameScreenNode> screen = quandrel::core::Node::create<game::GameScreenNode>();
    std::vector<int32_t> homes;

private:
    using HexModel = tavimore::model::board::HexModel;
    using Sector = tavimore::model::board::sector::Sector;

    void exploreLate(tavimore::model::GameModelNode& model) {
        using tavimore::model::ship::ShipType;
        const auto& board = *model.boardModel();
        const auto centre = board.hexCenter();
        const auto& seats = *model.playerModels();
        for (const auto& hex : *board.hexModels()) {
            if (hex->sector() && hex != centre) homes.push_back(hex->idx());
        }
        // One sector of each pile is left to explore.
        auto take = [](const orvik::collection::TypedListPtr<Sector>& pool) -> std::shared_ptr<Sector> {
            if (!pool || pool->size() <= 1) return nullptr;
            auto sector = pool->at(pool->size() - 1);
            pool->remove(runtime::Value(sector));
            return sector;
        };
        int32_t placed = 0;
        for (const auto& hex : *board.hexModels()) {
            const int32_t ring = HexModel::distanceBetweenHexModels(*centre, *hex);
            if (hex->sector() || ring > 4 || (ring == 4 && hex->idx() % 2 != 0)) continue;
            auto sector = take(ring == 1 ? model.innerSectors() : ring == 2 ? model.middleSectors()
                                                                            : model.outerSectors());
            if (!sector) continue;
            sector->setDirection(tavimore::model::board::HexDirection::all()[placed++ % 6]);
            hex->setSector(sector);
        }
        int32_t n = 0;
        for (const auto& hex : *board.hexModels()) {
            const auto& sector = hex->sector();
            if (!sector || hex == centre) continue;
            // The seat whose home is nearest holds it.
            int32_t best = 0, bestDistance = 1000;
            for (size_t i = 0; i < homes.size(); ++i) {
                const int32_t d = HexModel::distanceBetweenHexModels(*board.hexModelForIndex(homes[i]), *hex);
                if (d < bestDistance) bestDistance = d, best = static_cast<int32_t>(i);
            }
            const auto& color = seats.at(best)->color();
            sector->setOwnerColor(color);
            for (const auto& planet : *sector->planets()) {
                if (planet->populationPlaces()->size() > 0) planet->populationPlaces()->at(0)->setIsOccupied(true);
            }
            if (bestDistance == 0) {
                sector->setShips(3, *color, *ShipType::Interceptor());
                sector->setShips(2, *color, *ShipType::Cruiser());
                sector->setShips(1, *color, *ShipType::Dreadnought());
                sector->setShips(1, *color, *ShipType::Starbase());
            } else if (n++ % 3 == 0) {
                sector->setShips(2, *color, *ShipType::Cruiser());
                // A neighbour's fleet has come in too.
                sector->setShips(1, *seats.at((best + 1) % seats.size())->color(), *ShipType::Interceptor());
            }
        }
        model.setCurrentRound(7);
        model.setCurrentPlayerColor(seats.at(0)->color());
        seats.at(0)->setResources(8, *tavimore::model::ResourceType::Materials());
    }

    void showBoard() {
        auto& b = board();
        const auto& model = *gameRoot->model;
        const auto first = model.playerModels()->at(0)->color();
        for (const auto& hex : *model.boardModel()->hexModels()) b.updateHex(hex->idx());
        b.updateEntireGrid(first);
        // The first seat may explore the empty cells next to its sectors.
        std::vector<int32_t> explorable;
        for (const auto& hex : *model.boardModel()->hexModels()) {
            if (hex->sector()) continue;
            for (const auto& direction : tavimore::model::board::HexDirection::all()) {
                const auto next = hex->hexModelForDirection(*direction);
                if (next && next->sector() && next->sector()->ownerColor() == first) {
                    explorable.push_back(hex->idx());
                    break;
                }
            }
        }
        b.updateExplorationStats(&explorable, first);
        b.updateHexOverlay(explorable);
        b.showOverlay(false);
        b.showExplorationStats(false);
        // The influence map as the Shift key shows it.
        const bool interaction = b.userBoardInteractionEnabled();
        b.setUserBoardInteractionEnabled(true);
        b.influenceHandler()->toggle();
        b.setUserBoardInteractionEnabled(interaction);
        // A sector of the outer ring being turned into place.
        for (const auto& hex : *model.boardModel()->hexModels()) {
            if (hex->sector() && HexModel::distanceBetweenHexModels(*model.boardModel()->hexCenter(), *hex) == 3) {
                b.enableHexRotation(hex->idx());
                break;
            }
        }
        b.focusOnHex(0, false, true);
    }

    void fillHud() {
        auto& ui = controller<game::controllers::UIControllerNode>();
        ui.updateRoundOrder();
        ui.updateAvailableActions();
        ui.updateResourcesAndInfluence();
        ui.updateResearchPanel();
        ui.updateTechnologyPanel();
        ui.updateShipPanel();
    }
};

}  // namespace benchdisplay
