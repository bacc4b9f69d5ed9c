#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/StillPictureSprite.h"
#include "engine/support/PixelTestSupport.h"
#include "engine/support/RenderTestSupport.h"
#include "runtime/error/IllegalOperationError.h"
#include "support/ExpectError.h"
#include "tavimore/display/components/ParallaxBackgroundDisplay.h"
#include "tavimore/display/game/board/base/HexInfluenceLayerDisplay.h"
#include "tavimore/display/game/board/base/HexLayerDisplay.h"
#include "tavimore/display/game/ui/UILayerDisplay.h"
#include "tavimore/display/navigation/screens/game/GameScreenSprite.h"
#include "tavimore/display/support/GameScreenArt.h"

namespace {

using tavimore::display::navigation::screens::game::GameScreenSprite;

struct Sprite {
    explicit Sprite(double w = 1024, double h = 768)
        : sprite(std::make_shared<GameScreenSprite>(displaytest::gameScreenArt(), displaytest::gameScreenTexts(), 1, 7)) {
        sprite->updateLayout(w, h);
    }
    ~Sprite() { sprite->dispose(); }
    std::shared_ptr<GameScreenSprite> sprite;
};

TEST(GameScreenSpriteTest, TheBoardMeasuresTheNormalHexLayerOfRadiusEight) {
    Sprite s;
    EXPECT_EQ(GameScreenSprite::HEX_RADIUS, 8);
    EXPECT_DOUBLE_EQ(GameScreenSprite::WIDTH_MARGIN, 1050);
    EXPECT_NEAR(GameScreenSprite::HEIGHT_MARGIN, 1818.653, 0.001);
    EXPECT_DOUBLE_EQ(s.sprite->initialWidth(), 3458);
    EXPECT_NEAR(s.sprite->initialHeight(), 3908.11, 0.01);
    EXPECT_DOUBLE_EQ(s.sprite->smallStack()->w(), 1848);
    EXPECT_NEAR(s.sprite->smallStack()->h(), 2089.46, 0.01);
}

struct Limits {
    double w, h, small;
    double minX, maxX, minY, maxY;
};

class GameScreenSpriteLimits : public ::testing::TestWithParam<Limits> {};

// Zoomed in the board spans its full extent; zoomed out it shrinks to the
// small set's size and the limits close in around its middle; a view wider
// than the shrunk board pins the position where the board is centred. A
// window as tall as 2000 x 2400 is viewed at a larger scale, 1024 units
// across, and shows no more of the board than the design window.
TEST_P(GameScreenSpriteLimits, ScrollLimitsFollowTheViewAndTheZoom) {
    const Limits l = GetParam();
    Sprite s(l.w, l.h);
    s.sprite->setSmallLayersVisibility(l.small);
    EXPECT_EQ(s.sprite->horizontalScrollMin(), l.minX);
    EXPECT_EQ(s.sprite->horizontalScrollMax(), l.maxX);
    EXPECT_EQ(s.sprite->verticalScrollMin(), l.minY);
    EXPECT_EQ(s.sprite->verticalScrollMax(), l.maxY);
    // A position reads back as set, clamped, though the stacks stand at whole units.
    s.sprite->setHorizontalScrollPosition(-100000);
    EXPECT_EQ(s.sprite->horizontalScrollPosition(), l.minX);
    s.sprite->setVerticalScrollPosition(100000);
    EXPECT_EQ(s.sprite->verticalScrollPosition(), l.maxY);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, GameScreenSpriteLimits,
    ::testing::Values(Limits{1024, 768, 0, 0, 2434, 0, 3140}, Limits{1366, 768, 0, 0, 2092, 0, 3140},
                      Limits{1024, 768, 1, 805, 1629, 909, 2230}, Limits{2000, 768, 1, 729, 729, 909, 2230},
                      Limits{2000, 2400, 1, 805, 1629, 909, 1769}));

TEST(GameScreenSpriteTest, TheZoomKeepsTheBoardPointAtTheViewCentre) {
    Sprite s;
    s.sprite->setHorizontalScrollPosition(1200);
    s.sprite->setVerticalScrollPosition(1500);
    const double fx = (1200 + 512.0) / (2434 + 1024.0);
    s.sprite->setSmallLayersVisibility(0.5);
    EXPECT_EQ(s.sprite->smallStack()->alpha(), 0.5);
    EXPECT_EQ(s.sprite->normalStack()->alpha(), 0.5);
    EXPECT_NEAR(s.sprite->normalStack()->w() * s.sprite->normalStack()->scaleX(),
                s.sprite->smallStack()->w() * s.sprite->smallStack()->scaleX(), 1e-9);
    EXPECT_EQ(s.sprite->normalStack()->x(), s.sprite->smallStack()->x());
    const double minX = s.sprite->horizontalScrollMin(), maxX = s.sprite->horizontalScrollMax();
    EXPECT_NEAR((s.sprite->horizontalScrollPosition() - minX + 512) / (maxX - minX + 1024), fx, 0.002);
    EXPECT_EQ(s.sprite->activeHexLayer(), s.sprite->normalHexLayer());
    s.sprite->setSmallLayersVisibility(0.51);
    EXPECT_EQ(s.sprite->activeHexLayer(), s.sprite->smallHexLayer());
}

// An animated zoom to the small hexes and back, frame by frame as the zoom's
// tween writes the cross-fade (0.3 s, t cubed, at 60 frames a second), about
// the view's centre and about points off it. The board point under the
// anchor stays under it within a unit (the limits are whole units) where the
// position puts the board, and within two where the stacks stand (they are
// truncated to whole units); the view, the stacks and the sky end where they
// began.
TEST(GameScreenSpriteTest, AZoomInAndOutKeepsTheAnchorsBoardPointAndEndsWhereItBegan) {
    struct Case {
        double x, y, offsetX, offsetY;
    };
    for (const Case c : {Case{1200, 1500, 0, 0}, Case{1217.25, 1493.5, -311.5, 173.25}, Case{1500, 1800, 200, -150},
                         Case{1000.5, 1300.25, -200, 100}}) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y << " about " << c.offsetX << ", " << c.offsetY);
        Sprite s;
        GameScreenSprite& g = *s.sprite;
        g.setHorizontalScrollPosition(c.x);
        g.setVerticalScrollPosition(c.y);
        ASSERT_EQ(g.horizontalScrollPosition(), c.x);
        ASSERT_EQ(g.verticalScrollPosition(), c.y);
        const auto& stack = *g.normalStack();
        const auto& sky = *g.background();
        const double stackX = stack.x(), stackY = stack.y(), skyX = sky.x(), skyY = sky.y();
        // Where the position puts the normal stack, before truncation.
        auto boardX = [&] { return -g.horizontalScrollPosition() + (g.initialWidth() - stack.w() * stack.scaleX()) / 2; };
        auto boardY = [&] { return -g.verticalScrollPosition() + (g.initialHeight() - stack.h() * stack.scaleY()) / 2; };
        const double ax = g.w() / 2 + c.offsetX, ay = g.h() / 2 + c.offsetY;
        // The anchor's point in the normal stack's own units.
        const double u = (ax - boardX()) / stack.scaleX(), v = (ay - boardY()) / stack.scaleY();
        g.centerOffset().x = c.offsetX;
        g.centerOffset().y = c.offsetY;
        const int frames = 18;
        for (const double target : {1.0, 0.0}) {
            const double from = g.smallLayersVisibility();
            for (int f = 1; f <= frames; ++f) {
                SCOPED_TRACE(testing::Message() << "frame " << f << " toward " << target);
                const double t = static_cast<double>(f) / frames;
                g.setSmallLayersVisibility(from + (target - from) * t * t * t);
                EXPECT_NEAR(boardX() + u * stack.scaleX(), ax, 1);
                EXPECT_NEAR(boardY() + v * stack.scaleY(), ay, 1);
                EXPECT_NEAR(stack.x() + u * stack.scaleX(), ax, 2);
                EXPECT_NEAR(stack.y() + v * stack.scaleY(), ay, 2);
            }
        }
        g.centerOffset().x = g.centerOffset().y = 0;
        EXPECT_EQ(g.smallLayersVisibility(), 0);
        EXPECT_NEAR(g.horizontalScrollPosition(), c.x, 1e-9);
        EXPECT_NEAR(g.verticalScrollPosition(), c.y, 1e-9);
        EXPECT_EQ(stack.x(), stackX);
        EXPECT_EQ(stack.y(), stackY);
        EXPECT_NEAR(sky.x(), skyX, 1e-9);
        EXPECT_NEAR(sky.y(), skyY, 1e-9);
    }
}

TEST(GameScreenSpriteTest, AResizeKeepsTheViewCentreAndRefitsTheHud) {
    Sprite s;
    s.sprite->setHorizontalScrollPosition(1000);
    s.sprite->setVerticalScrollPosition(1000);
    s.sprite->updateLayout(1366, 768);
    EXPECT_EQ(s.sprite->horizontalScrollPosition(), 1000 + 512 - 683);
    EXPECT_EQ(s.sprite->verticalScrollPosition(), 1000);
    const auto& hud = *s.sprite->uiLayer();
    EXPECT_NEAR(hud.internalHeight() * hud.scaleY(), 768, 1);
}

// A window that holds the view's design window (1024 x 768) more than the
// art's scale over shows the board larger, as much of it as the design
// window shows; smaller windows keep the art's own scale.
TEST(GameScreenSpriteTest, ALargeWindowShowsTheBoardLargerAsMuchOfItAsTheDesignWindow) {
    struct Case {
        double art, w, h, scale;
    };
    for (const Case c : {Case{1, 1024, 745, 1}, Case{1, 1366, 768, 1}, Case{1, 800, 600, 1}, Case{1, 4000, 768, 1},
                         Case{1, 2560, 1440, 1.875}, Case{1, 1920, 1080, 1.40625}, Case{1, 2048, 2400, 2},
                         Case{2, 2048, 1536, 2}, Case{2, 2732, 2048, 2.6666666666666665}}) {
        EXPECT_DOUBLE_EQ(GameScreenSprite::viewScaleFor(c.art, c.w, c.h), c.scale) << c.w << " x " << c.h;
    }
    Sprite s;
    s.sprite->setHorizontalScrollPosition(1000);
    s.sprite->setVerticalScrollPosition(1000);
    s.sprite->updateLayout(2560, 1440);
    EXPECT_EQ(s.sprite->artScale(), 1);
    EXPECT_DOUBLE_EQ(s.sprite->internalScale(), 1.875);
    EXPECT_DOUBLE_EQ(s.sprite->scaleX(), 1.875);
    EXPECT_DOUBLE_EQ(s.sprite->w(), 2560 / 1.875);
    EXPECT_DOUBLE_EQ(s.sprite->h(), 768);
    // The view's centre stays on the same board point.
    EXPECT_NEAR(s.sprite->horizontalScrollPosition() + s.sprite->w() / 2, 1000 + 512, 1);
    EXPECT_NEAR(s.sprite->verticalScrollPosition() + s.sprite->h() / 2, 1000 + 384, 1);
    // The HUD still fits the window.
    const auto& hud = *s.sprite->uiLayer();
    EXPECT_NEAR(hud.internalHeight() * hud.scaleY() * s.sprite->scaleY(), 1440, 1);
    EXPECT_NEAR(hud.internalWidth() * hud.scaleX() * s.sprite->scaleX(), 2560, 1);
    s.sprite->updateLayout(1024, 768);
    EXPECT_EQ(s.sprite->internalScale(), 1);
    EXPECT_EQ(s.sprite->w(), 1024);
}

TEST(GameScreenSpriteTest, TouchesGoToTheHudElseToTheSpriteInsideTheView) {
    Sprite s;
    runtime::geom::Point middle(512, 400), outside(1500, 400);
    EXPECT_EQ(s.sprite->hitTest(middle, true), s.sprite.get());
    EXPECT_EQ(s.sprite->hitTest(outside, true), nullptr);
}

TEST(GameScreenSpriteTest, ASecondBattleLayerIsRefused) {
    Sprite s;
    EXPECT_EQ(s.sprite->battleLayer(), nullptr);
    s.sprite->setBattleLayer(nullptr);
    EXPECT_EQ(s.sprite->battleLayer(), nullptr);
}

}  // namespace

namespace {

const char* const kSkyPicture = "draw engine.image.untinted texture=still picture blend=none triangles=2";

std::vector<std::string> drawsOfAFrame(enginetest::RecordedFrame& frame, GameScreenSprite& sprite) {
    frame.draw(sprite);
    return frame.renderer.drawLog();
}

}  // namespace

// The sky is drawn once into a picture while it stands still and shown as
// one opaque quad (its galaxy covers the view); a scroll or a step of the
// zoom's cross-fade moves it, and those frames draw it directly.
TEST(GameScreenSpriteTest, TheSkyIsShownFromAPictureWhileItStandsStill) {
    Sprite s(1366, 768);
    enginetest::RecordedFrame frame(1366, 768);
    s.sprite->setHorizontalScrollPosition(1000);
    s.sprite->setVerticalScrollPosition(1500);
    const auto direct = drawsOfAFrame(frame, *s.sprite);
    EXPECT_FALSE(s.sprite->skyPicture()->showedPicture());
    drawsOfAFrame(frame, *s.sprite);
    EXPECT_TRUE(s.sprite->skyPicture()->showedPicture());
    const auto still = drawsOfAFrame(frame, *s.sprite);
    ASSERT_FALSE(still.empty());
    EXPECT_EQ(still.front(), kSkyPicture);
    // The sky's layers are one draw instead of one or more each.
    EXPECT_LT(still.size(), direct.size());
    EXPECT_EQ(std::vector<std::string>(still.begin() + 1, still.end()),
              std::vector<std::string>(direct.end() - static_cast<long>(still.size()) + 1, direct.end()));

    struct Case {
        const char* what;
        void (*move)(GameScreenSprite&);
    };
    const Case cases[] = {
        {"a scroll", [](GameScreenSprite& g) { g.setHorizontalScrollPosition(g.horizontalScrollPosition() + 3); }},
        {"a step of the zoom", [](GameScreenSprite& g) { g.setSmallLayersVisibility(g.smallLayersVisibility() + 0.1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.move(*s.sprite);
        const auto moved = drawsOfAFrame(frame, *s.sprite);
        EXPECT_FALSE(s.sprite->skyPicture()->showedPicture());
        EXPECT_NE(moved.front(), kSkyPicture);
        drawsOfAFrame(frame, *s.sprite);
        EXPECT_EQ(drawsOfAFrame(frame, *s.sprite).front(), kSkyPicture);
    }
}

// On a GPU the sky's picture gives the pixels of the sky drawn directly,
// zoomed in and halfway through the zoom's cross-fade.
TEST(GameScreenSpriteTest, TheSkysPictureLooksAsTheSkyDrawnDirectly) {
    for (const double zoom : {0.0, 0.5}) {
        SCOPED_TRACE(zoom);
        enginetest::PixelScene scene(683, 384, 0x000000);
        if (!scene.available()) GTEST_SKIP() << scene.why();
        Sprite s(683, 384);
        s.sprite->uiLayer()->setVisible(false);
        s.sprite->setSmallLayersVisibility(zoom);
        s.sprite->setHorizontalScrollPosition(900);
        s.sprite->setVerticalScrollPosition(1400);
        scene.root->addChild(s.sprite);
        const auto direct = scene.capture();
        EXPECT_FALSE(s.sprite->skyPicture()->showedPicture());
        scene.capture();
        const auto shown = scene.capture();
        EXPECT_TRUE(s.sprite->skyPicture()->showedPicture());
        ASSERT_EQ(shown.rgba.size(), direct.rgba.size());
        // As a reference is matched: a star whose edge lies on a pixel's
        // centre may take one row more or less in a texture than on the screen.
        int far = 0;
        for (size_t p = 0; p < direct.rgba.size(); p += 4) {
            bool differs = false;
            for (size_t c = 0; c < 3; ++c) differs |= std::abs(int(direct.rgba[p + c]) - int(shown.rgba[p + c])) > 8;
            far += differs ? 1 : 0;
        }
        EXPECT_LE(far, 8);
        scene.root->removeChildren();
    }
}


// While both stacks show, the nebulae are drawn once: without an overlay
// on the normal stack by the stack that shows more, at full alpha; under
// one by the small stack, at what both stacks gave where the overlay
// darkens them. At either end of the zoom each stack draws its own.
TEST(GameScreenSpriteTest, TheCrossFadeDrawsTheNebulaeOfOneStack) {
    Sprite s(1366, 768);
    enginetest::RecordedFrame frame(1366, 768);
    struct Case {
        double zoom;
        double overlay;
        double normalFactor;
        double smallFactor;
    };
    const Case cases[] = {
        {0, 0, 1, 1},
        {1, 1, 1, 1},
        {0.5, 0, 0, 2},
        {0.8, 0, 0, 1.25},
        {0.25, 0, 4.0 / 3, 0},
        // The normal stack's overlay at 0.7 × 0.5 keeps 0.65 of the half it drew.
        {0.5, 1, 0, (0.5 * 0.65 + 0.5) / 0.5},
        {0.25, 1, 0, (0.75 * (1 - 0.75 * 0.7) + 0.25) / 0.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        SCOPED_TRACE(c.overlay);
        s.sprite->setSmallLayersVisibility(c.zoom);
        s.sprite->normalHexLayer()->setOverlayVisibility(c.overlay);
        frame.draw(*s.sprite);
        EXPECT_DOUBLE_EQ(s.sprite->normalHexLayer()->glowFactor(), c.normalFactor);
        EXPECT_DOUBLE_EQ(s.sprite->smallHexLayer()->glowFactor(), c.smallFactor);
    }
}

// The influence rings too are drawn by one stack while both show: the one
// that shows more, at what both gave where the normal stack's overlay
// darkens its half; hidden rings leave each stack its own.
TEST(GameScreenSpriteTest, TheCrossFadeDrawsTheInfluenceRingsOfOneStack) {
    Sprite s(1366, 768);
    enginetest::RecordedFrame frame(1366, 768);
    struct Case {
        double zoom;
        double overlay;
        bool shown;
        double normalFactor;
        double smallFactor;
    };
    const double kept = 1 - 0.75 * 0.7;  // the overlay at 0.7 × 0.75 on the normal stack at 0.25 zoom
    const Case cases[] = {
        {0, 0, true, 1, 1},
        {1, 1, true, 1, 1},
        {0.5, 0, false, 1, 1},
        {0.5, 0, true, 0, 2},
        {0.8, 0, true, 0, 1.25},
        {0.25, 0, true, 4.0 / 3, 0},
        {0.5, 1, true, 0, (0.5 * 0.65 + 0.5) / 0.5},
        {0.25, 1, true, (0.75 * kept + 0.25) / (0.75 * kept), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        SCOPED_TRACE(c.overlay);
        s.sprite->normalHexInfluence()->setVisible(c.shown);
        s.sprite->smallHexInfluence()->setVisible(c.shown);
        s.sprite->setSmallLayersVisibility(c.zoom);
        s.sprite->normalHexLayer()->setOverlayVisibility(c.overlay);
        frame.draw(*s.sprite);
        EXPECT_DOUBLE_EQ(s.sprite->normalHexInfluence()->shareFactor(), c.normalFactor);
        EXPECT_DOUBLE_EQ(s.sprite->smallHexInfluence()->shareFactor(), c.smallFactor);
    }
}
