#include <gtest/gtest.h>

#include <memory>

#include "engine/support/PixelTestSupport.h"
#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/game/ui/resources/ResourcesDisplay.h"
#include "tavimore/display/support/HudArt.h"
#include "tavimore/display/support/MidGameBars.h"

using tavimore::display::game::ui::resources::ResourcesDisplay;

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
    tavimore::display::game::tween::PulseTween::instance().advanceTime(
        2.5 - tavimore::display::game::tween::PulseTween::instance().time());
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
