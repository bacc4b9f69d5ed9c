/*
 * Builds the tutorial, help and input-blocking popups with test art and checks them by measured
 * numbers, then by pictures. The tutorial tests write a small HTML page into a sample storage,
 * hand that storage to the popup, place the popup and follow its web view through show, resize and
 * hide. The help screens and the blocker need no page, so their tests read bounds, captions and
 * colours straight from the objects. The screenshot tests draw whole scenes and compare the pixels
 * with stored references; they skip themselves where no pixel scene is available.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/displaylist/Stage.h"
#include "engine/support/PixelTestSupport.h"
#include "engine/support/RenderTestSupport.h"
#include "tavimore/display/components/html/HtmlWebView.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/ui/popups/BlockScreenInteractionPopupDisplay.h"
#include "tavimore/display/game/ui/popups/DesktopHelpScreenPopupDisplay.h"
#include "tavimore/display/game/ui/popups/MobileHelpScreenPopupDisplay.h"
#include "tavimore/display/game/ui/popups/TutorialPopupDisplay.h"
#include "tavimore/display/support/MenuPopupTexts.h"
#include "tavimore/display/support/MidGameBoard.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/display/support/SamplePages.h"

using namespace tavimore::display::game::ui::popups;

namespace {

constexpr uint32_t kClear = 0x05070D;
constexpr const char* kReferences = "tavimore/display/reference";

// The popups' art with the Menu atlas (the help pictures) and the page fonts.
std::shared_ptr<engine::assets::AssetStore> tutorialAssets() {
    // The atlas is read from disk once, on the first call, and the static pointer keeps it after
    // the temporary store is gone. Later calls add that same atlas to their own store, so textures
    // of the Menu atlas are not loaded again for each test.
    static const engine::texture::TextureAtlasPtr menu = [] {
        engine::assets::AssetStore s;
        s.loadAtlas(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/Menu.atlas");
        return s.atlas("Menu");
    }();
    auto store = displaytest::popupAssets();
    store->addAtlas("Menu", menu);
    store->loadScaleFolder(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/pages/1x");
    return store;
}

const char* kPage =
    "<html><head><link rel=\"stylesheet\" href=\"pages.css\"></head><body>"
    "<h1>Exploring</h1><p>Tap a glowing hex next to your sectors to explore it. The new sector's "
    "wormholes must meet one of yours; turn it until they do, then place it.</p>"
    "<p>Each exploration costs one influence disc from your track.</p></body></html>";

// A stage with a 1024 × 768 root holding the popup as the navigator places it:
// across the bottom, 20 above the lower edge.
struct TutorialScene {
    // Members are destroyed in reverse order, so the popup pointer goes first, then the scene, and
    // the page storage last. Keep the pages declared above the popup, which is built on their
    // storage.
    displaytest::SamplePages pages;
    displaytest::PopupTouchScene scene;
    std::shared_ptr<TutorialPopupDisplay> popup;

    TutorialScene() {
        // The page has to be stored under the very name that showTutorial is later given, inside
        // the html folder, or the popup would have nothing to load.
        pages.write(pages.html() / TutorialPopupDisplay::TUTORIAL_FIRST_EXPLORE, kPage);
        popup = std::make_shared<TutorialPopupDisplay>(tutorialAssets(), displaytest::menuPopupTexts(),
                                                       pages.storage());
        // With the popup's size this comes to (32, 468): 768 - 20 leaves 748 for the lower edge,
        // and the height of 280 is taken from that. The view port numbers in the tests start from
        // this corner.
        popup->setPosition((1024 - TutorialPopupDisplay::WIDTH) / 2, 768 - 20 - TutorialPopupDisplay::HEIGHT);
        scene.root->addChild(popup);
    }
    bool attached() const { return popup->pageView()->webView()->isAttached(); }
    runtime::geom::Rectangle viewPort() const { return popup->pageView()->webView()->viewPort(); }
};

}  // namespace

TEST(TutorialPopup, ThePageShowsOnlyBetweenShowAndHideOverTheTextArea) {
    TutorialScene s;
    // A resize before any page was shown must not attach the web view by itself.
    s.popup->onResize();
    EXPECT_FALSE(s.attached());
    EXPECT_EQ(s.popup->pageView()->stage(), nullptr);

    s.popup->showTutorial(TutorialPopupDisplay::TUTORIAL_FIRST_EXPLORE);
    EXPECT_TRUE(s.attached());
    EXPECT_EQ(s.popup->pageView()->path(), std::optional<std::string>("html/tutorial_first_explore.html"));
    // (20, 30) of 700 × 220 in the popup at (32, 468).
    const runtime::geom::Rectangle v = s.viewPort();
    EXPECT_DOUBLE_EQ(v.x, 52);
    EXPECT_DOUBLE_EQ(v.y, 498);
    EXPECT_DOUBLE_EQ(v.width, 700);
    EXPECT_DOUBLE_EQ(v.height, 220);

    // Placed again (scaled, as on a smaller screen): the view port follows,
    // in whole numbers.
    s.scene.root->setScale(0.75);
    s.popup->onResize();
    const runtime::geom::Rectangle moved = s.viewPort();
    // The view port is in stage coordinates, so the root's scale applies to the popup's place as
    // well as to the page's offset in it. The top is 498 * 0.75 = 373.5 and is cut to 373, not
    // rounded to 374; the left is 52 * 0.75 = 39 exactly.
    EXPECT_DOUBLE_EQ(moved.x, std::trunc(52 * 0.75));
    EXPECT_DOUBLE_EQ(moved.y, std::trunc(498 * 0.75));
    EXPECT_DOUBLE_EQ(moved.width, 525);
    EXPECT_DOUBLE_EQ(moved.height, 165);
    EXPECT_TRUE(s.attached());

    // The page grows and shrinks with the popup at its own scale, even near
    // its fonts' pixel size: each page is written to fill the panel at 1x.
    for (double scale : {0.75, 0.9, 1.1, 1.8}) {
        s.scene.root->setScale(scale);
        s.popup->onResize();
        EXPECT_NEAR(s.popup->pageView()->webView()->pageScale(), scale, 1e-9) << scale;
    }
    s.scene.root->setScale(0.75);
    s.popup->onResize();

    s.popup->hideTutorial();
    EXPECT_FALSE(s.attached());
    // Hiding has to last: a resize that comes afterwards, as when a window changes, must not bring
    // the page back.
    s.popup->onResize();
    EXPECT_FALSE(s.attached());
}

TEST(TutorialPopup, ThePortraitAndTheContinueButtonStandAtTheRight) {
    TutorialScene s;
    const auto& portrait = s.popup->portrait();
    // The expected texture comes from a second store, made by a new call, so this equality holds
    // only while the stores share their loaded textures.
    EXPECT_EQ(portrait->texture(), tutorialAssets()->texture("ui/species/avatars/terran_federation"));
    const auto p = portrait->getBounds(s.popup.get());
    EXPECT_NEAR(p.x + p.width, 940, 1e-9);
    EXPECT_NEAR(p.y + p.height, 220, 1e-9);
    const auto& button = s.popup->continueButton();
    // Half the button's width of 200 is taken from the portrait's middle, which centres the button
    // under the picture. Its top at 200 lies 20 above the portrait's lower edge at 220, so the two
    // overlap.
    EXPECT_DOUBLE_EQ(button->x(), std::trunc(p.x + p.width / 2 - 100));
    EXPECT_DOUBLE_EQ(button->y(), 200);
    EXPECT_DOUBLE_EQ(button->buttonWidth(), 200);
    int triggers = 0;
    button->addNoticeListener(engine::ui::Button::TRIGGERED, [&](engine::notice::Notice&) { ++triggers; });
    // The scene wrote no page of this name. The continue button must still answer a tap then, or
    // the player would be stuck on the step.
    s.popup->showTutorial("tutorial_missing.html");
    s.scene.tapOn(*button);
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(TutorialPopupDisplay::TUTORIAL_PAGES.size(), 39u);
    EXPECT_STREQ(TutorialPopupDisplay::TUTORIAL_ROUND_THREE_FINAL_MESSAGE, "tutorial_round_three_final_message.html");
}

// Captions are anchored by a bottom corner, so bounds are compared by edge and not by position. A
// left-aligned caption is checked by its left edge, a right-aligned one by x + width. The expected
// bottoms are the points' heights less two: 561 for a point at 563, 244 for one at 246.
TEST(HelpScreens, EachCaptionsBottomCornerSitsTwoAboveItsPoint) {
    auto mobile = std::make_shared<MobileHelpScreenPopupDisplay>(tutorialAssets(), displaytest::menuPopupTexts());
    ASSERT_EQ(mobile->captions().size(), 4u);
    const auto& drag = mobile->captions()[2];
    EXPECT_EQ(drag->text(), "Drag the map");
    const auto b = drag->getBounds(mobile.get());
    EXPECT_DOUBLE_EQ(b.x, 657);
    EXPECT_DOUBLE_EQ(b.y + b.height, 561);
    const auto pinch = mobile->captions()[3]->getBounds(mobile.get());
    EXPECT_DOUBLE_EQ(pinch.x + pinch.width, 763);
    EXPECT_DOUBLE_EQ(pinch.y + pinch.height, 244);
    EXPECT_EQ(mobile->captions()[3]->hAlign(), engine::text::HAlign::Right);
    EXPECT_EQ(mobile->picture()->color(), 0x87D9F8u);
    EXPECT_EQ(mobile->backgroundDisplay(), nullptr);
    EXPECT_DOUBLE_EQ(mobile->w(), 1036);

    auto desktop = std::make_shared<DesktopHelpScreenPopupDisplay>(tutorialAssets(), displaytest::menuPopupTexts());
    ASSERT_EQ(desktop->captions().size(), 9u);
    EXPECT_EQ(desktop->captions()[8]->text(), "Zoom in and out");
    const auto wheel = desktop->captions()[8]->getBounds(desktop.get());
    EXPECT_DOUBLE_EQ(wheel.x + wheel.width, 912);
    EXPECT_DOUBLE_EQ(wheel.y + wheel.height, 582);
}

// The blocker has no children, yet its bounds must still cover the screen: from -4 to 1032 across,
// past both sides of a 1024 stage. The empty draw log shows that this box is only reported and
// costs no drawing.
TEST(InputBlocker, DrawsNothingAndReportsTheFullScreenBox) {
    auto blocker = std::make_shared<BlockScreenInteractionPopupDisplay>();
    EXPECT_EQ(blocker->numChildren(), 0);
    const auto b = blocker->getBounds(blocker.get());
    EXPECT_DOUBLE_EQ(b.x, -4);
    EXPECT_DOUBLE_EQ(b.width, 1036);
    EXPECT_DOUBLE_EQ(b.height, 780);
    enginetest::RecordedFrame frame(1024, 768);
    frame.draw(*blocker);
    EXPECT_TRUE(frame.renderer.drawLog().empty());
}

// Look at tests/tavimore/display/reference/tutorial_popup.png: a tutorial
// page in the panel along the bottom of a mid-game board, the guide at the
// right with the continue button.
TEST(TutorialPopupScreenshot, ATutorialPageOverTheBoard) {
    enginetest::PixelScene scene(1024, 768, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::stillClocks();
    displaytest::SectorCatalogue catalogue;
    displaytest::BoardLayerSet set(*tavimore::display::game::board::HexSize::Normal(), displaytest::gameArt(),
                                   displaytest::gameTexts());
    displaytest::MidGame().fill(set, catalogue);
    set.odds->validateContents();
    runtime::geom::Point centre;
    set.hexes->getHexCenter(0, 0, centre);
    set.root->setScale(0.45);
    // Puts the centre of hex (0, 0) at (512, 330): the hex centre is scaled by 0.45 with the root,
    // so the same scaled amount is taken off the target point.
    set.root->setPosition(512 - centre.x * 0.45, 330 - centre.y * 0.45);
    scene.root->addChild(set.root);

    displaytest::SamplePages pages;
    pages.write(pages.html() / TutorialPopupDisplay::TUTORIAL_FIRST_EXPLORE, kPage);
    auto popup =
        std::make_shared<TutorialPopupDisplay>(tutorialAssets(), displaytest::menuPopupTexts(), pages.storage());
    popup->setPosition((1024 - TutorialPopupDisplay::WIDTH) / 2, 768 - 20 - TutorialPopupDisplay::HEIGHT);
    scene.root->addChild(popup);
    popup->onResize();
    popup->showTutorial(TutorialPopupDisplay::TUTORIAL_FIRST_EXPLORE);
    // The capture must come while the page is still shown. It returns a bitmap of its own, so the
    // page can be hidden and the board disposed before the comparison.
    engine::texture::Bitmap drawn = scene.capture();
    popup->hideTutorial();
    scene.root->removeChild(set.root);
    set.dispose();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "tutorial_popup", 8, 60, kReferences));
}

// Look at tests/tavimore/display/reference/help_screens.png: the touch
// controls (left) and the mouse and keyboard controls, each caption by its
// part of the picture.
TEST(HelpScreensScreenshot, TheTouchAndDesktopHelpScreens) {
    enginetest::PixelScene scene(2048, 768, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    auto mobile = std::make_shared<MobileHelpScreenPopupDisplay>(tutorialAssets(), displaytest::menuPopupTexts());
    scene.root->addChild(mobile);
    auto desktop = std::make_shared<DesktopHelpScreenPopupDisplay>(tutorialAssets(), displaytest::menuPopupTexts());
    // Each screen gets one half of the 2048 wide scene, so a single reference holds both.
    desktop->setX(1024);
    scene.root->addChild(desktop);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "help_screens", 8, 60, kReferences));
}
