/*
 * Times a battle frame in which 64 animated skeleton ships are advanced and drawn without a GPU.
 * shipJson() writes the skeleton as JSON text, which is parsed once against a small atlas made in
 * memory, and each ship is built from that result. The names in the text have to agree with each
 * other and with the atlas regions "hull" and "fx". Parsing, building and a first frame happen
 * before the timed loop.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/skeleton/SkeletonDisplay.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/texture/ConcreteTexture.h"
#include "engine/texture/TextureAtlas.h"

using engine::skeleton::SkeletonDisplay;
using engine::skeleton::SkeletonJson;

namespace {

// A ship as the battle's are made: a hull, two engine plumes (meshes) with
// nozzle glows, eleven damage slots of which four show, three breathing
// lights, and the looping "engine" animation keying plume scales and every
// glow's colour.
std::string shipJson() {
    // The text grows in separate pieces for bones, slots, skin and slot timelines, which are
    // joined at the end. The first three start with entries, so everything appended to them begins
    // with a comma.
    std::string bones = R"({"name": "root"}, {"name": "hull", "parent": "root"},
        {"name": "engine0", "parent": "hull", "x": 100, "y": -10}, {"name": "engine1", "parent": "hull", "x": 100, "y": 10})";
    std::string slots = R"({"name": "flame0", "bone": "engine0", "attachment": "flame", "blend": "add"},
        {"name": "flame1", "bone": "engine1", "attachment": "flame", "blend": "add"},
        {"name": "shipImage", "bone": "hull", "attachment": "hull"})";
    // Each plume is a strip of six points, three along the top edge and three along the bottom,
    // cut into four triangles. It narrows from 16 units high at the nozzle to 8 at x = 60.
    std::string skin = R"("flame0": {"flame": {"type": "mesh", "path": "fx", "vertices": [0, -8, 30, -6, 60, -4, 0, 8, 30, 6, 60, 4],
                             "uvs": [0, 0, 0.5, 0, 1, 0, 0, 1, 0.5, 1, 1, 1], "triangles": [0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4]}},
        "flame1": {"flame": {"type": "mesh", "path": "fx", "vertices": [0, -8, 30, -6, 60, -4, 0, 8, 30, 6, 60, 4],
                             "uvs": [0, 0, 0.5, 0, 1, 0, 0, 1, 0.5, 1, 1, 1], "triangles": [0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4]}},
        "shipImage": {"hull": {"path": "hull", "width": 200, "height": 80}})";
    std::string slotTimelines;
    for (int i = 1; i <= 11; ++i) {
        std::string name = "battle/damage/" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        // The skin has a "burn" for all eleven slots, but only slots 1 to 4 name it as their
        // attachment; the others start empty. The offsets i * 12 - 60 spread them along the hull
        // from x = -48 to x = 72.
        slots += R"(, {"name": ")" + name + R"(", "bone": "hull")" + (i <= 4 ? R"(, "attachment": "burn"})" : "}");
        skin += R"(, ")" + name + R"(": {"burn": {"path": "fx", "x": )" + std::to_string(i * 12 - 60) +
                R"(, "width": 24, "height": 24, "rotation": )" + std::to_string(i * 67) + "}}";
    }
    for (int i = 0; i < 3; ++i) {
        std::string name = "light" + std::to_string(i);
        bones += R"(, {"name": ")" + name + R"(", "parent": "hull", "x": )" + std::to_string(i * 30 - 40) + "}";
        slots += R"(, {"name": ")" + name + R"(", "bone": ")" + name + R"(", "attachment": "glow", "blend": "add"})";
        skin += R"(, ")" + name + R"(": {"glow": {"path": "fx", "width": 20, "height": 20}})";
        // This string starts empty, so the first entry must go in without a comma. The first and
        // last colour keys are equal, so the loop repeats without a jump.
        slotTimelines += std::string(i ? ", " : "") + "\"" + name +
                         R"(": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1.2, "color": "ffffff40"},
                                          {"time": 2.4, "color": "ffffffff"}]})";
    }
    // Both plumes return to scale 1 at 2.4, the full duration, so they loop smoothly as well.
    // Their middle keys fall at different times, which keeps the two from moving in step.
    std::string animation = R"("engine": {"duration": 2.4, "bones": {
        "engine0": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.3, "x": 0.85, "y": 1.05}, {"time": 0.6, "x": 1.1, "y": 0.95},
                              {"time": 2.4, "x": 1, "y": 1}]},
        "engine1": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.45, "x": 0.9, "y": 1.02}, {"time": 2.4, "x": 1, "y": 1}]}},
        "slots": {)" + slotTimelines + "}}";
    return "{\"bones\": [" + bones + "], \"slots\": [" + slots + "], \"skins\": {\"default\": {" + skin +
           "}}, \"animations\": {" + animation + "}}";
}

// A battle's frame: 64 ships (eight groups of eight) advanced by a frame and
// drawn by the recording renderer (the engine's work without the GPU's).
void BM_BattleFrame64Ships(benchmark::State& state) {
    engine::texture::Bitmap pixels(256, 256, 0xFFFFFFFF);
    auto atlas = std::make_shared<engine::texture::TextureAtlas>(
        std::make_shared<engine::texture::ConcreteTexture>(pixels, 1, false, "Battle"), "Battle");
    atlas->addRegion("hull", runtime::geom::Rectangle(0, 0, 100, 40));
    atlas->addRegion("fx", runtime::geom::Rectangle(0, 64, 64, 64));
    // The atlas is passed as a plain pointer, which shares no ownership; the local shared pointer
    // keeps it alive until the benchmark ends.
    auto data = SkeletonJson::parse(shipJson(), "ship", 0.5, atlas.get());
    auto platform = std::make_shared<engine::platform::MemoryPlatform>(1280, 800);
    platform->recordingRenderer().setRecording(false);
    auto root = std::make_shared<engine::displaylist::Sprite>();
    std::vector<std::shared_ptr<SkeletonDisplay>> ships;
    for (int i = 0; i < 64; ++i) {
        auto ship = std::make_shared<SkeletonDisplay>(data);
        // Eight columns by eight rows: ship 9 lands at (220, 150) and the last one, 63, at (1060,
        // 690), inside the 1280 by 800 screen.
        ship->setPosition(80 + i % 8 * 140, 60 + i / 8 * 90);
        ship->setScale(0.765);
        ship->state().setAnimation(0, "engine", true);
        // Gives each ship a different point in the loop, and needs the animation to be set first.
        // Ship 63 starts at 8.19 seconds, which is 0.99 into its fourth round of 2.4.
        ship->advanceTime(i * 0.13);
        root->addChild(ship);
        ships.push_back(ship);
    }
    engine::core::Engine engine(platform, [root] { return root; });
    engine.start();
    platform->advanceFrame(0);
    for (auto _ : state) {
        // The ships are advanced by hand and render() is called directly, so the timing covers the
        // animation and the drawing. The separate vector keeps their real type, which advanceTime
        // needs.
        for (const auto& ship : ships) {
            ship->advanceTime(1.0 / 60);
        }
        engine.render();
    }
    state.counters["draws"] = engine.lastDrawCalls();
}
BENCHMARK(BM_BattleFrame64Ships)->Unit(benchmark::kMicrosecond);

}  // namespace
