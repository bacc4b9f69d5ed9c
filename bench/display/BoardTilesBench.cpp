/*
 * Times the display list's work for two full hex boards, one of normal tiles and one of small
 * ones, without a real screen. A template fills each board from the same sector catalogue, so the
 * two differ only in tile class and hex size. The first benchmark builds, batches and disposes of
 * both boards in every iteration. The other two build one scene outside the timed loop, let it run
 * a few frames, and then time single frames, either untouched or after a change of fleet count.
 * The art atlas is loaded once and shared by every board built in the process.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "tavimore/display/game/board/BoardGeometry.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/display/game/board/normal/NormalHexDisplay.h"
#include "tavimore/display/game/board/small/SmallHexDisplay.h"
#include "tavimore/display/game/tween/ColonizationShipsTween.h"
#include "tavimore/display/game/tween/PlanetTransitionTween.h"
#include "tavimore/display/support/BoardTiles.h"
#include "tavimore/display/support/SectorTiles.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

using tavimore::display::game::board::BoardGeometry;
using tavimore::display::game::board::HexSize;
using tavimore::display::game::board::normal::NormalHexDisplay;
using tavimore::display::game::board::small::SmallHexDisplay;
using tavimore::model::Species;
using tavimore::model::ship::ShipType;

namespace {

// The static local runs its loader on the first call only, so later boards reuse the loaded atlas.
// Callers get a shared pointer to const, which keeps the store alive while stopping tiles from
// changing it for each other.
std::shared_ptr<const engine::assets::AssetStore> gameArt() {
    static const std::shared_ptr<const engine::assets::AssetStore> store = [] {
        auto s = std::make_shared<engine::assets::AssetStore>();
        s->loadAtlas(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/Game.atlas");
        return s;
    }();
    return store;
}

// A whole radius-8 board: every one of its 169 cells holds a sector of the
// catalogue (taken in turn), every third one with two players' fleets.
template <class Tile>
std::shared_ptr<displaytest::BoardTiles> buildBoard(const HexSize& size,
                                                    const tavimore::model::board::sector::Sector* const* sectors,
                                                    size_t sectorCount) {
    // The geometry is needed only while tiles are being placed. It must be made from the same size
    // that suits Tile, because the cell bounds and not the tile set the spacing.
    const BoardGeometry board(size);
    auto tiles = std::make_shared<displaytest::BoardTiles>();
    const std::vector<displaytest::SectorFleet> fleets{{Species::Duduz(), ShipType::Cruiser(), 3},
                                                       {Species::TerranUnion(), ShipType::Dreadnought(), 12}};
    // Counts the cells on the board, not the loop steps, since cells off the board are skipped
    // before it moves. The loops visit 15 by 15 = 225 pairs from -7 to 7, and 169 of them pass the
    // check.
    size_t next = 0;
    for (int32_t col = 1 - BoardGeometry::BOARD_RADIUS; col < BoardGeometry::BOARD_RADIUS; ++col) {
        for (int32_t row = 1 - BoardGeometry::BOARD_RADIUS; row < BoardGeometry::BOARD_RADIUS; ++row) {
            if (!board.isOnBoard(col, row)) continue;
            // Read before the increment below, so the tile and its fleets belong to the same
            // number. Numbers 0, 3, 6 up to 168 are contested, which makes 57 tiles with fleets.
            // The very first tile is one of them, and the fleet benchmark depends on that.
            const bool contested = next % 3 == 0;
            // The remainder starts the catalogue again when it is shorter than the board: with 30
            // sectors, cell 30 gets sector 0. sectorCount must therefore be above zero.
            auto tile = displaytest::tileOf<Tile>(*sectors[next++ % sectorCount], gameArt(), false,
                                                  contested ? fleets : std::vector<displaytest::SectorFleet>{});
            const runtime::geom::Rectangle cell = board.cellBounds(col, row);
            // The casts drop the fraction towards zero, so tiles sit on whole points: 12.75
            // becomes 12 and -12.75 becomes -12.
            tile->setPosition(static_cast<int32_t>(cell.x), static_cast<int32_t>(cell.y));
            tile->setCol(col);
            tile->setRow(row);
            tiles->addChild(tile);
        }
    }
    return tiles;
}

// Members are initialised in the order they are declared, so factory has to stay above list, whose
// initialiser calls it. The raw pointers in sectors own nothing and are good only while list keeps
// its elements.
struct Catalogue {
    tavimore::model::board::sector::SectorFactory factory;
    orvik::collection::TypedListPtr<tavimore::model::board::sector::Sector> list =
        factory.sectorsForGameType(tavimore::model::GameType::Standard());
    std::vector<const tavimore::model::board::sector::Sector*> sectors;
    Catalogue() {
        for (const auto& s : *list) sectors.push_back(s.get());
    }
};

// Building both boards' tiles and their first merged batches.
void BM_BuildBoardTilesBothSizes(benchmark::State& state) {
    // Made once outside the loop, so creating the sectors is not timed and the pointers stay valid
    // for each iteration's tiles.
    Catalogue catalogue;
    int64_t tiles = 0;
    for (auto _ : state) {
        auto normal =
            buildBoard<NormalHexDisplay>(*HexSize::Normal(), catalogue.sectors.data(), catalogue.sectors.size());
        auto small = buildBoard<SmallHexDisplay>(*HexSize::Small(), catalogue.sectors.data(), catalogue.sectors.size());
        // These boards never join a stage and no frame is drawn here, so the batches have to be
        // asked for explicitly to be part of the time.
        normal->validateContents();
        small->validateContents();
        tiles += normal->numChildren() + small->numChildren();
        benchmark::DoNotOptimize(normal.get());
        // Disposal happens inside the timed loop, so its cost is part of the reported figure.
        normal->dispose();
        small->dispose();
    }
    // With only the 169 added tiles as children, each board gives 338 per iteration for the pair.
    // The total is divided by the iteration count, so the figure does not grow with a longer run.
    state.counters["tiles"] = benchmark::Counter(static_cast<double>(tiles), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BuildBoardTilesBothSizes)->Unit(benchmark::kMillisecond);

// Both boards on the stage, drawn by a renderer that counts draws and draws
// nothing, so the figure is the frame's CPU work alone.
struct BoardScene {
    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(1024, 768);
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    // Left empty until the constructor has switched recording off on the platform that the engine
    // takes.
    std::unique_ptr<engine::core::Engine> engine;
    std::shared_ptr<displaytest::BoardTiles> normal;
    std::shared_ptr<displaytest::BoardTiles> small;

    BoardScene() {
        Catalogue catalogue;
        platform->recordingRenderer().setRecording(false);
        // The lambda holds its own shared pointer to root rather than this, so it does not depend
        // on the scene's address.
        engine = std::make_unique<engine::core::Engine>(platform, [r = root] { return r; });
        normal = buildBoard<NormalHexDisplay>(*HexSize::Normal(), catalogue.sectors.data(), catalogue.sectors.size());
        small = buildBoard<SmallHexDisplay>(*HexSize::Small(), catalogue.sectors.data(), catalogue.sectors.size());
        root->addChild(normal);
        root->addChild(small);
        // Steps both tweens with the engine's own frame time, so the planets keep moving during
        // the timed frames. Without it the steady frame would leave that work out.
        engine->addFrameListener([](double dt) {
            tavimore::display::game::tween::PlanetTransitionTween::instance().advanceTime(dt);
            tavimore::display::game::tween::ColonizationShipsTween::instance().advanceTime(dt);
        });
        engine->start();
        // Three untimed frames, 0.05 s in all, let the first builds and uploads happen before the
        // measuring starts.
        platform->advanceFrames(3, 1.0 / 60);
    }
};

// One steady frame: both boards' merged batches and every planet's moving half.
void BM_BoardTilesFrame(benchmark::State& state) {
    BoardScene scene;
    for (auto _ : state) {
        scene.platform->advanceFrame(1.0 / 60);
    }
    state.counters["drawCalls"] = scene.engine->lastDrawCalls();
    // Read as it stands, not averaged. A value that rises with the iteration count means that
    // steady frames are rebuilding batches.
    state.counters["rebuilds"] = scene.normal->rebuilds + scene.small->rebuilds;
}
BENCHMARK(BM_BoardTilesFrame)->Unit(benchmark::kMicrosecond);

// A frame after one fleet's count changed on each board: that tile and the
// board's merged batches are built again.
void BM_BoardTilesFrameAfterAFleetMoved(benchmark::State& state) {
    BoardScene scene;
    // The cast is unchecked and relies on buildBoard adding only tiles of its template type. Child
    // 0 is cell number 0, a contested one, so it has the Duduz fleet that the loop changes.
    auto normalTile = std::static_pointer_cast<NormalHexDisplay>(scene.normal->getChildAt(0));
    auto smallTile = std::static_pointer_cast<SmallHexDisplay>(scene.small->getChildAt(0));
    int32_t count = 1;
    for (auto _ : state) {
        // Runs through 1 to 20 and back to 1, so the count differs from the one before in every
        // iteration: 1 gives 2, 19 gives 20 and 20 gives 1. The first value set is 2, which also
        // differs from the 3 the fleet was built with.
        count = count % 20 + 1;
        normalTile->getFleetDisplay(*Species::Duduz())->setCount(count);
        smallTile->getFleetDisplay(*Species::Duduz())->setCount(count);
        scene.platform->advanceFrame(1.0 / 60);
    }
    state.counters["drawCalls"] = scene.engine->lastDrawCalls();
}
BENCHMARK(BM_BoardTilesFrameAfterAFleetMoved)->Unit(benchmark::kMicrosecond);

}  // namespace
