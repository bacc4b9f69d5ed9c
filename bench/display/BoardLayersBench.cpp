#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/MemoryPlatform.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/display/game/tween/ColonizationShipsTween.h"
#include "tavimore/display/game/tween/PlanetTransitionTween.h"
#include "tavimore/display/support/MidGameBoard.h"
#include "tavimore/model/Species.h"

using tavimore::display::game::board::HexSize;
using tavimore::model::Species;

namespace {

// The layer sets on the stage of an engine whose renderer counts draws and
// draws nothing, so the figures are the frame's CPU work alone.
struct BoardLayersScene {
    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(1024, 768);
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::unique_ptr<engine::core::Engine> engine;
    std::vector<std::unique_ptr<displaytest::BoardLayerSet>> sets;

    explicit BoardLayersScene(const std::vector<const HexSize*>& sizes) {
        displaytest::SectorCatalogue catalogue;
        platform->recordingRenderer().setRecording(false);
        engine = std::make_unique<engine::core::Engine>(platform, [r = root] { return r; });
        for (const HexSize* size : sizes) {
            sets.push_back(
                std::make_unique<displaytest::BoardLayerSet>(*size, displaytest::gameArt(), displaytest::gameTexts()));
            displaytest::fillWholeBoardSet(*sets.back(), catalogue);
            // The board seen at the zoom of the game screen: a quarter of the normal board.
            sets.back()->root->setScale(size == HexSize::Normal().get() ? 0.3 : 0.55);
            root->addChild(sets.back()->root);
        }
        engine->addFrameListener([](double dt) {
            tavimore::display::game::tween::PlanetTransitionTween::instance().advanceTime(dt);
            tavimore::display::game::tween::ColonizationShipsTween::instance().advanceTime(dt);
        });
        engine->start();
        platform->advanceFrames(3, 1.0 / 60);
    }
    ~BoardLayersScene() {
        for (auto& set : sets) set->dispose();
    }
};

std::vector<const HexSize*> sizesOf(int64_t arg) {
    if (arg == 0) return {HexSize::Normal().get()};
    if (arg == 1) return {HexSize::Small().get()};
    return {HexSize::Normal().get(), HexSize::Small().get()};
}

// One steady frame of a whole board with every layer: 0 normal, 1 small, 2 both (the zoom's cross-fade).
void BM_BoardLayersFrame(benchmark::State& state) {
    BoardLayersScene scene(sizesOf(state.range(0)));
    for (auto _ : state) {
        scene.platform->advanceFrame(1.0 / 60);
    }
    state.counters["drawCalls"] = scene.engine->lastDrawCalls();
}
BENCHMARK(BM_BoardLayersFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A frame after one sector changed (its fleet count, as the board
// controller's update of one hex does): only that tile batches its content
// again; the layer merges the tiles' prepared batches once.
void BM_BoardLayersFrameAfterUpdateHex(benchmark::State& state) {
    BoardLayersScene scene(sizesOf(state.range(0)));
    auto& layer = *scene.sets.front()->hexes;
    // The first tile holds fleets (every third does).
    auto tile = std::static_pointer_cast<tavimore::display::game::board::base::HexDisplay>(layer.getChildAt(0));
    auto fleet = tile->getFleetDisplay(*Species::Duduz());
    int32_t count = 1;
    int32_t tilesRebuilt = 0;
    for (auto _ : state) {
        count = count % 20 + 1;
        fleet->setCount(count);
        state.PauseTiming();
        tilesRebuilt = 0;
        for (const auto& child : layer.children()) {
            tilesRebuilt += static_cast<tavimore::display::components::MultiQuadBatchDisplayObjectContainer&>(*child)
                                    .contentsValid()
                                ? 0
                                : 1;
        }
        state.ResumeTiming();
        scene.platform->advanceFrame(1.0 / 60);
    }
    state.counters["drawCalls"] = scene.engine->lastDrawCalls();
    state.counters["tilesRebuilt"] = tilesRebuilt;
}
BENCHMARK(BM_BoardLayersFrameAfterUpdateHex)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
