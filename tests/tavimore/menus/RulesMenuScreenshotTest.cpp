/*
 * Builds the six-button menu sprite by hand, without the screen node or a navigator, and compares
 * the drawn scene with a stored picture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/support/PixelTestSupport.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenSprite.h"

using tavimore::display::navigation::TavimoreScreenNavigatorSprite;
using tavimore::display::navigation::screens::menu::ButtonsMenuScreenSprite;

// The rules menu with a saved tutorial, its six buttons as the screen makes
// them: look at tests/tavimore/display/reference/rules_menu.png.
TEST(RulesMenuScreenshot, SixButtonsBesideTheTitle) {
    enginetest::PixelScene scene(1024, 768, 0x02040A);
    // Without a usable graphics scene the test is skipped with the reason, not failed.
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto assets = std::make_shared<engine::assets::AssetStore>();
    const std::string folder = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/";
    // Just the art this menu draws with is loaded, so a sprite that starts using another atlas or
    // font needs it added here.
    for (const char* atlas : {"UI", "Menu", "Background"}) assets->loadAtlas(folder + atlas + ".atlas");
    assets->loadFont(folder + "hero_glow_30pt.font");
    auto display = std::make_shared<TavimoreScreenNavigatorSprite>(1.0, assets);
    scene.root->addChild(display);
    auto menu = std::make_shared<ButtonsMenuScreenSprite>(1.0, assets, nullptr);
    for (const char* caption : {"RESUME TUTORIAL", "TUTORIAL", "MANUAL", "SPECIES", "CONTROLS", "BACK"}) {
        menu->addButton(caption);
    }
    // Runs after the last addButton, so the layout covers all six buttons.
    menu->updateLayout(1024, 768);
    display->addChild(menu);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "rules_menu", 8, 60, "tavimore/display/reference"));
}
