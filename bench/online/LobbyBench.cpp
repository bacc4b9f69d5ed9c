/*
 * Measures one frame of the online lobby screen with 40 made-up challenges in each of its two
 * lists. Setup loads the built assets and menu texts, creates a backend on a temporary storage
 * folder, adds the lobby to the engine's root sprite and fills the lists. The timing loop then
 * does nothing but advance the platform by a sixtieth of a second.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "quandrel/core/Node.h"
#include "runtime/Array.h"
#include "runtime/PlainObject.h"
#include "tavimore/StorageFolder.h"
#include "tavimore/backend/BackendNode.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/online/OnlineMenuScreenSprite.h"

// Frames of the online lobby on the in-memory platform, whose renderer
// counts draws and draws nothing: the lobby's own work per frame.

namespace {

std::shared_ptr<engine::assets::AssetStore> builtAssets() {
    auto s = std::make_shared<engine::assets::AssetStore>();
    const std::filesystem::path folder = std::filesystem::path(TAVIMORE_BUILT_ASSETS_DIR) / "1x";
    // A directory iterator gives its entries in no fixed order, so two passes are used to have
    // every atlas loaded before the first font.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".atlas") s->loadAtlas(entry.path().string());
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".font") s->loadFont(entry.path().string());
    }
    return s;
}

runtime::Value challenge(int i) {
    auto script = std::make_shared<runtime::PlainObject>();
    // Cycles through 2 to 6 players: i = 0 gives 2, i = 4 gives 6 and i = 5 gives 2 again.
    script->set("playerCount", runtime::Value(static_cast<double>(2 + i % 5)));
    script->set("turnTimer", runtime::Value(86400.0));
    // A constant instead of the clock, so each run builds the same records.
    script->set("createdTime", runtime::Value(1767096000000.0));
    script->set("playerData", runtime::Value(std::make_shared<runtime::PlainObject>()));
    auto record = std::make_shared<runtime::PlainObject>();
    record->set("challengeId", runtime::Value("c" + std::to_string(i)));
    record->set("shortCode", runtime::Value(tavimore::backend::BackendNode::publicChallengeShortCode));
    // Every third record is ISSUED, starting with the first. For the 40 records made below that is
    // 14 issued and 26 running.
    record->set("state", runtime::Value(i % 3 == 0 ? "ISSUED" : "RUNNING"));
    record->set("accepted", runtime::Value(std::make_shared<runtime::Array>()));
    record->set("scriptData", runtime::Value(script));
    return runtime::Value(record);
}

}  // namespace

// One frame of a 1366 × 768 lobby with both lists full and the drawer shut.
void BM_OnlineLobbyFrame(benchmark::State& state) {
    auto platform = std::make_shared<engine::platform::MemoryPlatform>(1366, 768);
    platform->recordingRenderer().setRecording(false);
    auto root = std::make_shared<engine::displaylist::Sprite>();
    // The lambda holds its own share of root, so the sprite the engine receives is the one the
    // lobby is added to further down.
    engine::core::Engine engine(platform, [root] { return root; });
    engine.start();
    auto texts = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
    texts->loadBundle("en_US", "menu");
    texts->loadBundle("en_US", "game_options");
    const auto storage = std::filesystem::temp_directory_path() / "tavimore_lobby_bench";
    auto backend = quandrel::core::Node::create<tavimore::backend::BackendNode>(
        tavimore::backend::BackendSettings{}, tavimore::StorageFolder(storage), storage / "keys");
    auto lobby = std::make_shared<tavimore::online::OnlineMenuScreenSprite>(1, builtAssets(), texts, backend, nullptr);
    root->addChild(lobby);
    lobby->scaleToFit(1366, 768);
    std::vector<runtime::Value> games;
    for (int i = 0; i < 40; ++i) games.push_back(challenge(i));
    lobby->allGamesList()->setItems(games);
    lobby->playerGamesList()->setItems(games);
    // One frame runs before timing starts, so whatever the lobby does once after its lists are
    // filled stays out of the measured frames.
    platform->advanceFrame(1.0 / 60);
    for (auto _ : state) platform->advanceFrame(1.0 / 60);
    // Detaches the lobby while the engine and the platform still exist, since the locals are
    // destroyed only after this.
    root->removeChildren();
    std::filesystem::remove_all(storage);
}
BENCHMARK(BM_OnlineLobbyFrame)->Unit(benchmark::kMicrosecond);
