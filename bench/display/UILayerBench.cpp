/*
 * Measures the CPU time of one game frame in three setups: the board alone, the board under the
 * full HUD, and the board under a collapsed HUD. GameScreen builds the platform, the display tree
 * and the engine, and the timed loops then do nothing but call advanceFrame, which drives the
 * engine and its frame listener. Building the screen and running its first frames stay outside the
 * timing. The figures can be subtracted from each other because each setup uses the same board,
 * screen size and step of 1/60 second.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "tavimore/display/game/board/BoardGeometry.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/normal/NormalHexDisplay.h"
#include "tavimore/display/game/tween/ColonizationShipsTween.h"
#include "tavimore/display/game/tween/PlanetTransitionTween.h"
#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/support/BoardTiles.h"
#include "tavimore/display/support/MidGameHud.h"
#include "tavimore/display/support/SectorTiles.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

using tavimore::display::game::board::BoardGeometry;
using tavimore::display::game::board::HexSize;
using tavimore::display::game::board::normal::NormalHexDisplay;
using tavimore::display::game::ui::UILayerDisplay;

namespace {

// The static is filled on the first call and the same store is returned from then on. This matters
// because board() asks for the art once per tile, and the benchmark library may run a benchmark
// function several times while it settles on an iteration count.
std::shared_ptr<const engine::assets::AssetStore> gameArt() {
    static const std::shared_ptr<const engine::assets::AssetStore> store = [] {
        auto s = std::make_shared<engine::assets::AssetStore>();
        s->loadAtlas(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/Game.atlas");
        return s;
    }();
    return store;
}

// A whole radius-8 board of normal tiles, every third sector contested.
std::shared_ptr<displaytest::BoardTiles> board() {
    tavimore::model::board::sector::SectorFactory factory;
    auto list = factory.sectorsForGameType(tavimore::model::GameType::Standard());
    std::vector<const tavimore::model::board::sector::Sector*> sectors;
    // These plain pointers own nothing. They stay valid through the loop below because list keeps
    // the sectors until the function returns.
    for (const auto& s : *list) sectors.push_back(s.get());
    const BoardGeometry geometry(*HexSize::Normal());
    auto tiles = std::make_shared<displaytest::BoardTiles>();
    const std::vector<displaytest::SectorFleet> fleets{
        {tavimore::model::Species::Duduz(), tavimore::model::ship::ShipType::Cruiser(), 3},
        {tavimore::model::Species::TerranUnion(), tavimore::model::ship::ShipType::Dreadnought(), 12}};
    size_t next = 0;
    for (int32_t col = 1 - BoardGeometry::BOARD_RADIUS; col < BoardGeometry::BOARD_RADIUS; ++col) {
        for (int32_t row = 1 - BoardGeometry::BOARD_RADIUS; row < BoardGeometry::BOARD_RADIUS; ++row) {
            if (!geometry.isOnBoard(col, row)) continue;
            // Read before next is incremented in the call below. The counter moves on for on-board
            // cells only, so cells 0, 3, 6 and so on are contested however many positions outside
            // the board are skipped between them. The sectors repeat from the start once all have
            // been used.
            const bool contested = next % 3 == 0;
            auto tile = displaytest::tileOf<NormalHexDisplay>(*sectors[next++ % sectors.size()], gameArt(), false,
                                                              contested ? fleets
                                                                        : std::vector<displaytest::SectorFleet>{});
            const runtime::geom::Rectangle cell = geometry.cellBounds(col, row);
            // The casts drop any fraction towards zero, so tiles sit on whole pixels.
            tile->setPosition(static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y));
            tile->setCol(col);
            tile->setRow(row);
            tiles->addChild(tile);
        }
    }
    return tiles;
}

// The board of a six-seat game with, optionally, the whole HUD over it, on
// a 2048 × 1536 screen of the in-memory platform (a renderer that counts
// draws and draws nothing: the figures are the frame's CPU work alone).
struct GameScreen {
    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(2048, 1536);
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::unique_ptr<engine::core::Engine> engine;
    std::shared_ptr<engine::assets::AssetStore> art = displaytest::hudArt();
    std::shared_ptr<tavimore::locale::LocaleService> texts = displaytest::wholeHudTexts();
    // Members are destroyed in reverse order, so the clock goes before root does. A HUD still
    // attached to root at that point would outlive the clock, which is why the destructor takes
    // the tree apart by hand.
    engine::animation::AnimationClock clock;
    std::shared_ptr<UILayerDisplay> hud;

    explicit GameScreen(bool withHud) {
        platform->recordingRenderer().setRecording(false);
        // The lambda holds its own shared pointer to root, so the engine can ask for the root
        // without depending on this object's address.
        engine = std::make_unique<engine::core::Engine>(platform, [r = root] { return r; });
        auto tiles = board();
        tiles->setPosition(-600, -700);
        root->addChild(tiles);
        if (withHud) {
            hud = std::make_shared<UILayerDisplay>(*art, *texts, 1.5, clock);
            hud->scaleToFit(2048, 1536);
            displaytest::fillHud(*hud);
            root->addChild(hud);
        }
        // The tweens come from instance() and not from this screen, so the listener captures
        // nothing and they move only as frames are advanced. It is added before start(), so the
        // warm-up frames already run it.
        engine->addFrameListener([](double dt) {
            tavimore::display::game::tween::PlanetTransitionTween::instance().advanceTime(dt);
            tavimore::display::game::tween::ColonizationShipsTween::instance().advanceTime(dt);
            tavimore::display::game::tween::PulseTween::instance().advanceTime(dt);
        });
        engine->start();
        // Warm-up: what the first frames have to set up is paid here and not in the timed loop.
        platform->advanceFrames(3, 1.0 / 60);
    }
    // The HUD's action bar lets go of its tweens on the clock: the tree goes first.
    ~GameScreen() {
        // Detaching comes first because root shares ownership of the HUD. With hud.reset() alone
        // the HUD would live on as a child of root.
        root->removeChildren();
        hud.reset();
        engine.reset();
    }
};

// The screen is built once per run, ahead of the loop, so only the frames are timed. Its
// destructor runs after the counters have been read.
void steady(benchmark::State& state, bool withHud) {
    GameScreen screen(withHud);
    for (auto _ : state) {
        screen.platform->advanceFrame(1.0 / 60);
    }
    // This is the count of the last frame, not a sum over the iterations, so it doesn't grow with
    // the length of the run.
    state.counters["drawCalls"] = screen.engine->lastDrawCalls();
    if (screen.hud) {
        // Gathering the side panels again is a change's work, not a steady frame's.
        state.counters["panelBatchBuilds"] = screen.hud->panelBatchBuilds();
    }
}

// The board alone, for the difference.
void BM_BoardAlone2048(benchmark::State& state) {
    steady(state, false);
}
BENCHMARK(BM_BoardAlone2048)->Unit(benchmark::kMicrosecond);

// The whole HUD over the board: the HUD's share is this minus the board alone.
void BM_WholeHudOverTheBoard2048(benchmark::State& state) {
    steady(state, true);
}
BENCHMARK(BM_WholeHudOverTheBoard2048)->Unit(benchmark::kMicrosecond);

// The HUD with every panel collapsed and slid out, as during most of a turn.
void BM_CollapsedHudOverTheBoard2048(benchmark::State& state) {
    GameScreen screen(true);
    auto& hud = *screen.hud;
    // Each of the four panels gets both settings: hidden through its own display, and visibility 0
    // through the HUD.
    hud.researchTrackDisplay()->setHidden(true);
    hud.technologyTrackDisplay()->setHidden(true);
    hud.diplomacyTrackDisplay()->setHidden(true);
    hud.shipsPanelDisplay()->setHidden(true);
    hud.setResearchTrackVisibility(0);
    hud.setTechnologyTrackVisibility(0);
    hud.setDiplomacyTrackVisibility(0);
    hud.setShipsPanelVisibility(0);
    // Two more frames let the HUD take in the new panel state, so that the loop times the settled
    // layout and not the change.
    screen.platform->advanceFrames(2, 1.0 / 60);
    for (auto _ : state) {
        screen.platform->advanceFrame(1.0 / 60);
    }
    state.counters["drawCalls"] = screen.engine->lastDrawCalls();
    state.counters["panelBatchBuilds"] = hud.panelBatchBuilds();
}
BENCHMARK(BM_CollapsedHudOverTheBoard2048)->Unit(benchmark::kMicrosecond);

}  // namespace
