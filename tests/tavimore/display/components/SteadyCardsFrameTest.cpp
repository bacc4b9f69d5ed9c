/*
 * Counts allocations while an engine on an in-memory platform steps a scene of sky, seat cards,
 * ship card and chat panel. The whole scene is built first, a few frames are run to settle it, and
 * the counter is then read before and after the measured frames. A frame listener moves the sky
 * and the chat every frame, so the measured frames have real changes to draw.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/MemoryPlatform.h"
#include "orvik/random/Random.h"
#include "support/AllocationCounter.h"
#include "tavimore/display/components/GlowFrameAmbassadorButton.h"
#include "tavimore/display/components/OnlineChatDisplay.h"
#include "tavimore/display/components/ParallaxBackgroundDisplay.h"
#include "tavimore/display/components/PlayerAvatarDisplay.h"
#include "tavimore/display/components/ShipDataDisplay.h"
#include "tavimore/display/support/CardAssets.h"
#include "tavimore/locale/LocaleService.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

using namespace tavimore::display::components;

// Frames of the sky scrolling with parallax, a chat panel sliding, seat cards
// and a ship card draw from what they built: no allocation after the first frames.
TEST(SteadyCardsFrame, SkyChatAndCardsAllocateNothingPerFrame) {
    auto platform = std::make_shared<engine::platform::MemoryPlatform>(1024, 768);
    // Recording is off so that the count is not mixed with what a recorder would store for each
    // draw.
    platform->recordingRenderer().setRecording(false);
    auto root = std::make_shared<engine::displaylist::Sprite>();
    // The lambda hands the engine this same sprite, so children added to it before the start are
    // part of the scene.
    engine::core::Engine engine(platform, [root] { return root; });
    auto store = displaytest::cardArtAssets();
    auto texts = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
    texts->loadBundle("en_US", "menu");
    texts->loadBundle("en_US", "ship_ui");

    // A fixed seed gives the same sky, and with it the same work, on every run.
    orvik::random::Random random(4);
    auto sky = std::make_shared<ParallaxBackgroundDisplay>(1024, 768, 1280, 1280, 1400, 1300, 1500, 1400, store,
                                                           random);
    root->addChild(sky);
    const auto& species = *tavimore::model::Species::Zadur();
    auto tex = [&](const std::string& name) { return store->texture(name); };
    root->addChild(std::make_shared<PlayerAvatarDisplay>(
        "Ingrid", "ZADUR", species.color, tex("ui/species/avatars/zadur"), tex("ui/popup/button_big_background"),
        tex("ui/species/symbols/zadur"), tex("ui/species/symbol_background_glow"), *store));
    auto button = std::make_shared<GlowFrameAmbassadorButton>("Bo", species, *store);
    button->setX(300);
    root->addChild(button);
    auto ship = std::make_shared<ShipDataDisplay>("left", "Cruiser", "x1/4", *store, *texts);
    ship->setShipIcon(*tavimore::model::ship::ShipType::Cruiser(), species);
    for (const char* part : {"ion-cannon", "hull", "nuclear-drive"}) ship->addShipPart(part, true);
    ship->setPosition(500, 20);
    root->addChild(ship);
    auto chat = std::make_shared<OnlineChatDisplay>(1024, 320, 260, store, texts);
    // Pivot 320 placed at y 768 puts the top of the panel at 448, its bottom on the lower screen
    // edge.
    chat->setPivotY(320);
    chat->setY(768);
    for (int i = 0; i < 30; ++i) {
        // The default time point is a constant, so the lines do not depend on the clock.
        chat->addChatMessage("Line " + std::to_string(i), std::chrono::system_clock::time_point(), "Ann");
    }
    root->addChild(chat);

    // Grows by 0.01 a call: after the 13 frames below it is 0.13, the sky stands at x -13 and the
    // chat's visibility at 0.87.
    double f = 0;
    engine.addFrameListener([&](double) {
        f += 0.01;
        sky->setHorizontalAlign(f);
        sky->setX(-f * 100);
        chat->setVisibility(1 - f);
    });
    engine.start();
    // What is built or grown on first use falls into these frames and stays out of the count.
    platform->advanceFrames(3, 1.0 / 60);
    long before = tavimore::test::allocationCount();
    // The returned number proves that ten frames ran; a loop that stopped early would allocate
    // nothing and pass the next check for no reason.
    EXPECT_EQ(platform->advanceFrames(10, 1.0 / 60), 10);
    EXPECT_EQ(tavimore::test::allocationCount() - before, 0);
}
