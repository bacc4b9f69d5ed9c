#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/support/PixelTestSupport.h"
#include "engine/text/TextField.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/game/ui/PopupDisplay.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"
#include "tavimore/display/navigation/screens/menu/BaseMenuScreenSprite.h"
#include "tavimore/display/navigation/screens/menu/ButtonsMenuScreenSprite.h"
#include "tavimore/display/support/NavigatorScene.h"

using tavimore::display::components::GlowPanel;
using tavimore::display::game::ui::PopupDisplay;
using tavimore::display::navigation::TavimoreScreenNavigatorSprite;
using tavimore::display::navigation::screens::menu::BaseMenuScreenSprite;
using tavimore::display::navigation::screens::menu::ButtonsMenuScreenSprite;

namespace {

constexpr uint32_t kClear = 0x02040A;
constexpr const char* kReferences = "tavimore/display/reference";

// A menu of the main menu's look: four big buttons beside the title art.
std::shared_ptr<ButtonsMenuScreenSprite> mainMenu(const std::shared_ptr<engine::assets::AssetStore>& assets) {
    auto menu = std::make_shared<ButtonsMenuScreenSprite>(1.0, assets, nullptr);
    for (const char* caption : {"PLAY", "RULES", "SETTINGS", "CREDITS"}) menu->addButton(caption);
    menu->updateLayout(1024, 768);
    return menu;
}

// A screen of another kind: the standard window panel with a heading.
class PanelScreenSprite : public BaseMenuScreenSprite {
public:
    explicit PanelScreenSprite(const std::shared_ptr<engine::assets::AssetStore>& assets)
        : BaseMenuScreenSprite(1.0, assets, nullptr) {
        panel =
            std::make_shared<GlowPanel>(GlowPanel::EdgeTexture{assets->texture("ui/thin_window_edge")},
                                        runtime::geom::Point(4, 5.5), assets->texture("ui/window_gradient"),
                                        assets->texture("ui/window_pattern"), PopupDisplay::getScaledPolygon(760, 560));
        addChild(panel);
        heading =
            std::make_shared<engine::text::TextField>(760, 60, "CREDITS", assets->font("hero_glow_30pt"), 0, 0xFFFFFF);
        heading->setBlendMode(engine::render::BlendMode::Add);
        addChild(heading);
    }
    std::shared_ptr<GlowPanel> panel;
    std::shared_ptr<engine::text::TextField> heading;

protected:
    void layoutChildren(double w, double h) override {
        panel->setPosition(std::trunc((w - 760) / 2), std::trunc((h - 560) / 2));
        heading->setPosition(panel->x(), panel->y() + 30);
    }
};

}  // namespace

// The main menu on the navigator's background: the planet at the top
// right, the faint overlays, the title art and the column of big buttons.
TEST(NavigatorScreenshot, AButtonsMenuOnTheMenuBackground) {
    enginetest::PixelScene scene(1024, 768, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto assets = displaytest::menuArtAssets();
    auto display = std::make_shared<TavimoreScreenNavigatorSprite>(1.0, assets);
    scene.root->addChild(display);
    display->addChild(mainMenu(assets));
    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "navigator_main_menu", 8, 60, kReferences));
}

// Half-way through the wipe from the main menu to a panel screen: the new
// screen covers the right half, the glow line stands on the split, and the
// planet art is half-way up.
TEST(NavigatorScreenshot, TheWipeHalfWay) {
    enginetest::PixelScene scene(1024, 768, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto assets = displaytest::menuArtAssets();
    auto display = std::make_shared<TavimoreScreenNavigatorSprite>(1.0, assets);
    scene.root->addChild(display);
    display->addChild(mainMenu(assets));
    auto panel = std::make_shared<PanelScreenSprite>(assets);
    panel->updateLayout(1024, 768);
    display->addChild(panel);
    display->setScreenTransitionActive(true);
    display->setScreenTransition(0.5);
    display->setPlanetVisibility(0.5);
    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "navigator_wipe_half_way", 8, 60, kReferences));
}

// A framed popup half revealed over the main menu: the dim at its full
// opacity, the middle half of the popup between the two glowing edge lines.
TEST(NavigatorScreenshot, APopupHalfRevealed) {
    enginetest::PixelScene scene(1024, 768, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto assets = displaytest::menuArtAssets();
    auto display = std::make_shared<TavimoreScreenNavigatorSprite>(1.0, assets);
    scene.root->addChild(display);
    display->addChild(mainMenu(assets));
    display->setPopupDisplay(std::make_shared<PopupDisplay>(assets, 480, 320));
    display->setPopupVisibility(0.5);
    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "navigator_popup_half_revealed", 8, 60, kReferences));
}
