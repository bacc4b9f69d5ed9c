#include <gtest/gtest.h>

#include <memory>

#include "engine/support/PixelTestSupport.h"
#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/game/ui/diplomacy/DiplomacyTrackDisplay.h"
#include "tavimore/display/game/ui/resources/ResourcesDisplay.h"
#include "tavimore/display/game/ui/round/RoundOrderDisplay.h"
#include "tavimore/display/support/HudArt.h"
#include "tavimore/display/support/MidGameBars.h"
#include "tavimore/display/support/MidGameHud.h"

using tavimore::display::game::ui::diplomacy::DiplomacyTrackDisplay;
using tavimore::display::game::ui::resources::ResourcesDisplay;
using tavimore::display::game::ui::round::RoundOrderDisplay;

namespace {

constexpr uint32_t kClear = 0x060A18;
constexpr const char* kReferences = "tavimore/display/reference";

}  // namespace

// The resources bar of a mid-game player drawing its own backgrounds: the
// influence track into the warning and bankruptcy colours, production and
// storage, four colony ships of which two are used, the exchange ratio.
TEST(HudBarsScreenshot, TheResourcesBarOfAMidGamePlayer) {
    enginetest::PixelScene scene(1100, 120, kClear);
    if (!scene.available())
        GTEST_SKIP() << scene.why();
    displaytest::setPulsePhase(2.5);
    auto art = displaytest::hudArt();
    auto texts = displaytest::hudTexts();
    auto bar = std::make_shared<ResourcesDisplay>(*art, *texts);
    bar->scaleToFit(1090, 768);
    bar->setPosition(4, 6);
    displaytest::fillResources(*bar);
    scene.root->addChild(bar);

    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "hud_resources_bar", 8, 60, kReferences));
    scene.root->removeChildren();
}

// The round order of a six-seat game, drawing its own plates: the viewed
// seat enlarged and named, passed and traitor marks, a wormhole generator,
// round 5 and a victory point range; and a second strip of a traitor.
TEST(HudBarsScreenshot, TheRoundOrderOfASixSeatGame) {
    enginetest::PixelScene scene(340, 170, kClear);
    if (!scene.available())
        GTEST_SKIP() << scene.why();
    auto art = displaytest::hudArt();
    auto texts = displaytest::hudTexts();
    auto strip = std::make_shared<RoundOrderDisplay>(*art, *texts);
    strip->setPosition(8, 14);
    displaytest::fillRoundOrder(*strip);
    scene.root->addChild(strip);
    auto traitor = std::make_shared<RoundOrderDisplay>(*art, *texts);
    traitor->setPosition(8, 96);
    traitor->setupPlayers({tavimore::model::Species::Zadur(), tavimore::model::Species::TerranFederation(),
                           tavimore::model::Species::Rerudo()});
    traitor->setSelectedPlayerIndex(2);
    traitor->setSelectedPlayerName("Rerudo");
    traitor->setRoundNumber(9);
    traitor->setVictoryPoints(22);
    scene.root->addChild(traitor);

    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "hud_round_order", 8, 60, kReferences));
    scene.root->removeChildren();
}

// The diplomacy track of a mid-game player, open and collapsed.
TEST(HudBarsScreenshot, TheDiplomacyTrackOpenAndCollapsed) {
    enginetest::PixelScene scene(430, 270, kClear);
    if (!scene.available())
        GTEST_SKIP() << scene.why();
    displaytest::setPulsePhase(2.5);
    auto art = displaytest::hudArt();
    auto texts = displaytest::hudTexts();
    auto open = std::make_shared<DiplomacyTrackDisplay>(*art, *texts);
    open->setPosition(8, 10);
    displaytest::fillDiplomacy(*open);
    scene.root->addChild(open);
    auto collapsed = std::make_shared<DiplomacyTrackDisplay>(*art, *texts);
    collapsed->setPosition(8, 140);
    displaytest::fillDiplomacy(*collapsed);
    collapsed->setHidden(true);
    scene.root->addChild(collapsed);

    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "hud_diplomacy_track", 8, 60, kReferences));
    scene.root->removeChildren();
}
