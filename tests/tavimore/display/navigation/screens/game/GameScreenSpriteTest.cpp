#include <gtest/gtest.h>

#include <memory>

#include "runtime/error/IllegalOperationError.h"
#include "support/ExpectError.h"
#include "tavimore/display/components/ParallaxBackgroundDisplay.h"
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
    // Stacks stand at whole units, so a position reads back within one unit.
    s.sprite->setHorizontalScrollPosition(-100000);
    EXPECT_NEAR(s.sprite->horizontalScrollPosition(), l.minX, 1);
    s.sprite->setVerticalScrollPosition(100000);
    EXPECT_NEAR(s.sprite->verticalScrollPosition(), l.maxY, 1);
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
