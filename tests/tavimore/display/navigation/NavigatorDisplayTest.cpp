/*
 * Checks the navigator's sprite by setting its state directly and reading back geometry, layer
 * order and draw calls. The popup, dim and star field tests build a bare display, while the planet
 * and wipe tests take the one a NavigatorScene's navigator owns. The drawing tests render into a
 * RecordedFrame and search its text log, so they depend on the exact wording of the renderer's
 * lines.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/Stage.h"
#include "engine/notice/ResizeNotice.h"
#include "engine/support/RenderTestSupport.h"
#include "quandrel/core/Node.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"
#include "tavimore/display/support/NavigatorScene.h"
#include "tavimore/display/support/TestMenuPopups.h"
#include "tavimore/display/support/TestScreens.h"

using displaytest::NavigatorScene;
using displaytest::PlainPopup;
using quandrel::core::Node;
using runtime::geom::Rectangle;
using tavimore::display::navigation::PopupAlignment;
using tavimore::display::navigation::PopupAlignmentPtr;
using tavimore::display::navigation::TavimoreScreenNavigatorSprite;

namespace {

// A plain substring search that keeps order and repeats, so the size of the result counts the
// matching draws. The part has to be specific enough not to match other lines.
std::vector<std::string> linesWith(const std::vector<std::string>& log, const std::string& part) {
    std::vector<std::string> found;
    for (const auto& line : log) {
        if (line.find(part) != std::string::npos) found.push_back(line);
    }
    return found;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// A navigator display whose star fields are plain boxes of the asked size, counted.
class CountingSprite : public TavimoreScreenNavigatorSprite {
public:
    using TavimoreScreenNavigatorSprite::TavimoreScreenNavigatorSprite;
    // One width and height pair for each call of createStarField, in call order, so its size tells
    // how often the field was built.
    std::vector<std::pair<double, double>> fields;

protected:
    // A call made from the base constructor would not reach this override, so the entry the resize
    // test finds after addChild comes from a call made once the object was complete.
    engine::displaylist::DisplayObjectPtr createStarField(double width, double height) override {
        fields.emplace_back(width, height);
        return std::make_shared<engine::displaylist::Sprite>();
    }
};

// Gives the display its size and alignment before the popup arrives, so that both are known when
// it is laid out.
std::shared_ptr<PlainPopup> placed(TavimoreScreenNavigatorSprite& display, double w, double h,
                                   const PopupAlignmentPtr& alignment, double contentWidth = 420,
                                   double contentHeight = 700) {
    display.setW(w);
    display.setH(h);
    display.setPopupAlignment(alignment);
    auto popup = std::make_shared<PlainPopup>(contentWidth, contentHeight);
    display.setPopupDisplay(popup);
    return popup;
}

}  // namespace

TEST(TavimoreScreenNavigatorSprite, PopupsFitTheDesignBoxUnderMaxScaleAndFollowTheirAlignment) {
    struct Case {
        double width, height, maxScale;
        PopupAlignmentPtr alignment;
        double scale;
    };
    // The scale is the display's height over 745, capped at maxScale: 768 / 745 is about 1.03 and
    // becomes 1, 720 / 745 is about 0.966 and stays, 1440 / 745 is about 1.93 and becomes 1.8.
    const std::vector<Case> cases{
        {1024, 768, 1, PopupAlignment::Center(), 1},
        {1280, 720, 1, PopupAlignment::Right(), 720.0 / 745},
        {1280, 720, 1, PopupAlignment::Bottom(), 720.0 / 745},
        {1280, 720, 1, PopupAlignment::Top(), 720.0 / 745},
        // Capped: not 1440 / 745.
        {2800, 1440, 1.8, PopupAlignment::HelpScreen(), 1.8},
    };
    auto assets = displaytest::menuTestAssets();
    for (const Case& c : cases) {
        TavimoreScreenNavigatorSprite display(c.maxScale, assets);
        auto popup = placed(display, c.width, c.height, c.alignment);
        const std::string what =
            std::to_string(int(c.width)) + "x" + std::to_string(int(c.height)) + " " + c.alignment->value();
        EXPECT_NEAR(popup->scaleX(), c.scale, 1e-12) << what;
        const Rectangle b = popup->getBounds(&display);
        // A centred position is cut to a whole number: a popup 405.9 wide in a display of 1280
        // would start at 437.05 and is put at 437.
        const double centredX = std::trunc((c.width - popup->width()) / 2);
        const double centredY = std::trunc((c.height - popup->height()) / 2);
        if (c.alignment == PopupAlignment::Right()) {
            EXPECT_DOUBLE_EQ(popup->x(), c.width - b.width - 20) << what;
            EXPECT_DOUBLE_EQ(popup->y(), centredY) << what;
        } else if (c.alignment == PopupAlignment::Bottom()) {
            EXPECT_DOUBLE_EQ(popup->y(), c.height - b.height - 20) << what;
            EXPECT_DOUBLE_EQ(popup->x(), centredX) << what;
        } else if (c.alignment == PopupAlignment::Top()) {
            EXPECT_DOUBLE_EQ(popup->y(), 60) << what;
        } else {
            EXPECT_DOUBLE_EQ(popup->x(), centredX) << what;
            EXPECT_DOUBLE_EQ(popup->y(), centredY) << what;
        }
        const Rectangle clip = display.popupClipRect();
        const Rectangle stage = popup->getBounds(nullptr);
        EXPECT_DOUBLE_EQ(clip.x, stage.x) << what;
        EXPECT_DOUBLE_EQ(clip.height, stage.height) << what;
        // The dim sits just beneath the popup, both on top.
        EXPECT_EQ(display.getChildIndex(popup.get()), display.numChildren() - 1) << what;
        EXPECT_EQ(display.getChildIndex(display.dim().get()), display.numChildren() - 2) << what;
    }
}

TEST(TavimoreScreenNavigatorSprite, TheDimReachesItsFullOpacityAtAThirdOfTheReveal) {
    auto assets = displaytest::menuTestAssets();
    TavimoreScreenNavigatorSprite display(1, assets);
    struct Case {
        double v, alpha;
        bool visible;
    };
    // The opacity is 0.7 times three times the visibility, held at 0.7 from a third on: 0.2 gives
    // 0.7 * 0.6 = 0.42. The 0 comes last to show that a dim already made visible is hidden again.
    for (const Case& c : std::vector<Case>{{0.2, 0.42, true}, {1.0 / 3, 0.7, true}, {0.9, 0.7, true}, {0, 0, false}}) {
        display.setPopupVisibility(c.v);
        EXPECT_NEAR(display.dim()->alpha(), c.alpha, 1e-9) << c.v;
        EXPECT_EQ(display.dim()->visible(), c.visible) << c.v;
    }
    // Still touchable at visibility 0: hiding goes through the visible flag, and touch need not be
    // switched back on for the next popup.
    EXPECT_TRUE(display.dim()->touchable());
}

TEST(TavimoreScreenNavigatorSprite, ThePlanetRisesBy160AsItsVisibilityFalls) {
    NavigatorScene scene(1280, 720);
    TavimoreScreenNavigatorSprite& display = *scene.navigator->navigatorDisplay();
    // The planet starts fully shown, at offset 0. The offset is -160 * (1 - visibility) and is not
    // scaled: at the scale of 0.9375 used here it is still 160, not 150.
    EXPECT_DOUBLE_EQ(display.planet()->y(), 0);
    EXPECT_DOUBLE_EQ(display.planet()->x(), 1280);
    EXPECT_DOUBLE_EQ(display.planet()->scaleX(), 720.0 / 768);
    EXPECT_DOUBLE_EQ(display.planetGlow()->scaleX(), 2 * 720.0 / 768);
    EXPECT_DOUBLE_EQ(display.bottomOverlay()->y(), 720);
    EXPECT_DOUBLE_EQ(display.bottomOverlay()->width(), 1280);
    display.setPlanetVisibility(0.5);
    EXPECT_DOUBLE_EQ(display.planet()->y(), -80);
    display.setPlanetVisibility(0);
    EXPECT_DOUBLE_EQ(display.planet()->y(), -160);
    EXPECT_DOUBLE_EQ(display.planetGlow()->y(), -160);
    display.setBackgroundVisible(false);
    for (const auto& layer : {display.starField(), engine::displaylist::DisplayObjectPtr(display.planet()),
                              engine::displaylist::DisplayObjectPtr(display.topOverlay())}) {
        EXPECT_FALSE(layer->visible());
    }
    EXPECT_FALSE(display.backgroundVisible());
}

TEST(TavimoreScreenNavigatorSprite, AResizeRefitsThePopupAndOutgrowingTheStarFieldRebuildsIt) {
    auto assets = displaytest::menuTestAssets();
    auto stage = std::make_shared<engine::displaylist::Stage>(1024, 768);
    auto display = std::make_shared<CountingSprite>(1.0, assets);
    stage->addChild(display);
    ASSERT_EQ(display->fields.size(), 1u);
    // The first field, for 1024x768, is 1280 on each side, so the step to 1280x720 below still
    // fits it and only 2560x1440 asks for a new one.
    EXPECT_EQ(display->fields[0], std::make_pair(1280.0, 1280.0));
    display->setPopupDisplay(std::make_shared<PlainPopup>(480, 320));
    display->setBackgroundVisible(false);
    stage->setStageWidth(1280);
    stage->setStageHeight(720);
    engine::notice::ResizeNotice resize(1280, 720);
    stage->dispatchNotice(resize);
    EXPECT_EQ(display->fields.size(), 1u);
    // The popup is only 320 high and would fit unscaled, but the scale comes from the design box
    // and not from the content.
    EXPECT_NEAR(display->popupDisplay()->scaleX(), 720.0 / 745, 1e-12);
    EXPECT_DOUBLE_EQ(display->popupClipRect().x, display->popupDisplay()->getBounds(nullptr).x);
    stage->setStageWidth(2560);
    stage->setStageHeight(1440);
    engine::notice::ResizeNotice larger(2560, 1440);
    stage->dispatchNotice(larger);
    ASSERT_EQ(display->fields.size(), 2u);
    EXPECT_EQ(display->fields[1], std::make_pair(2560.0 + 1280, 1280.0 * 2));
    // The new field keeps the old one's visibility, at the bottom.
    EXPECT_FALSE(display->starField()->visible());
    EXPECT_EQ(display->getChildIndex(display->starField().get()), 0);
}

TEST(TavimoreScreenNavigatorSprite, APopupIsDrawnAsABandBetweenTwoEdgeLines) {
    auto assets = displaytest::menuTestAssets();
    TavimoreScreenNavigatorSprite display(1, assets);
    auto popup = placed(display, 1024, 768, PopupAlignment::Center(), 500, 388);
    enginetest::RecordedFrame frame(1024, 768);
    struct Case {
        double v;
        bool popupDrawn;
        bool lines;
    };
    // Near the start only the lines are drawn, near the end only the popup. Where exactly the
    // switches happen is not pinned here.
    for (const Case& c : std::vector<Case>{{0.0125, false, true}, {0.5, true, true}, {0.99, true, false}}) {
        display.setPopupVisibility(c.v);
        frame.draw(display);
        // Each draw has to start a fresh log: the last case expects no lines right after two
        // frames that drew them.
        const auto& log = frame.renderer.log();
        // Both lines go in one draw of their texture.
        EXPECT_EQ(linesWith(log, "ui/popup/animation_line blend=add triangles=4").size(), c.lines ? 1u : 0u)
            << c.v << "\n"
            << joined(log);
        EXPECT_EQ(linesWith(log, "draw engine.quad").size(), c.popupDrawn ? 1u : 0u) << c.v << "\n" << joined(log);
    }
    // At half the reveal the band is the middle half of the clip rectangle.
    display.setPopupVisibility(0.5);
    frame.draw(display);
    const Rectangle clip = display.popupClipRect();
    // Half visibility leaves out a quarter of the height at the top: a clip at y 190 with height
    // 388 starts its band at 190 + 97 = 287. The text stops after y, so the band's width and
    // height are not compared.
    const std::string band =
        "scissor " + std::to_string(int(clip.x)) + "," + std::to_string(int(clip.y + clip.height * 0.25)) + ",";
    EXPECT_FALSE(linesWith(frame.renderer.log(), band).empty()) << band << "\n" << joined(frame.renderer.log());

    // A help screen is drawn whole, without the lines.
    display.setPopupDisplay(nullptr);
    // The alignment is changed while no popup is in place. The test leaves the visibility at 0.5,
    // where the centred popup was clipped, so the missing scissor is due to the alignment.
    display.setPopupAlignment(PopupAlignment::HelpScreen());
    display.setPopupDisplay(std::make_shared<PlainPopup>(1024, 768));
    frame.draw(display);
    EXPECT_TRUE(linesWith(frame.renderer.log(), "scissor").empty()) << joined(frame.renderer.log());
    EXPECT_TRUE(linesWith(frame.renderer.log(), "ui/popup/animation_line").empty());
}

TEST(TavimoreScreenNavigatorSprite, AWipeClipsTheTwoTopmostDisplaysAtTheSplitWithItsLine) {
    NavigatorScene scene;
    auto menu = Node::create<displaytest::TestButtonsMenu>(1.0, scene.audio);
    scene.navigator->pushScreen(menu, false);
    scene.navigator->pushScreen(Node::create<displaytest::TestMenuScreen>(1.0, scene.audio), true);
    TavimoreScreenNavigatorSprite& display = *scene.navigator->navigatorDisplay();
    enginetest::RecordedFrame frame(1024, 768);
    struct Case {
        double t;
        const char* leftClip;
        const char* rightClip;
        bool line;
    };
    // The split is at t times the width: 0.5 of 1024 gives 512. At either end one clip has width 0
    // but is still set, and the line is left out.
    for (const Case& c : std::vector<Case>{{0.5, "scissor 0,0,512,768", "scissor 512,0,512,768", true},
                                           {1, "scissor 0,0,1024,768", "scissor 1024,0,0,768", false},
                                           {0, "scissor 0,0,0,768", "scissor 0,0,1024,768", false}}) {
        display.setScreenTransition(c.t);
        frame.draw(display);
        const auto& log = frame.renderer.log();
        EXPECT_FALSE(linesWith(log, c.leftClip).empty()) << c.t << "\n" << joined(log);
        EXPECT_FALSE(linesWith(log, c.rightClip).empty()) << c.t << "\n" << joined(log);
        EXPECT_EQ(linesWith(log, "ui/menu/animation_line").size(), c.line ? 1u : 0u) << c.t << "\n" << joined(log);
    }
    // Hidden layers are drawn during a wipe.
    display.setBackgroundVisible(false);
    display.setScreenTransition(0.5);
    frame.draw(display);
    // The trailing space ends the texture's name, so a longer name that begins the same way does
    // not match.
    EXPECT_EQ(linesWith(frame.renderer.log(), "texture=menu/planet ").size(), 1u) << joined(frame.renderer.log());
    // Ending the transition brings the visible flags back into force: the background is still
    // switched off, so the planet is gone from the next frame.
    display.setScreenTransitionActive(false);
    frame.draw(display);
    EXPECT_TRUE(linesWith(frame.renderer.log(), "texture=menu/planet ").empty());
}
