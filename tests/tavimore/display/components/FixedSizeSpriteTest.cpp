/*
 * Checks the reported size, the clipping and the page shift of sprites whose size is declared
 * rather than measured from their children. Bounds are compared directly, while clipping and
 * paging are read from recorded draw calls, which hold vertex positions and the scissor rectangle.
 * A sprite of fixed size reports and clips by that size, and a paging sprite moves its children
 * behind an unmoved window.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/displaylist/Quad.h"
#include "engine/displaylist/Sprite.h"
#include "engine/support/RenderTestSupport.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/components/PagingSprite.h"

using engine::displaylist::Quad;
using engine::displaylist::Sprite;
using runtime::geom::Rectangle;
using tavimore::display::components::FixedSizeSprite;
using tavimore::display::components::PagingSprite;

namespace {

// The tolerance is there for rotated cases, where sine and cosine leave tiny remainders instead of
// exact zeros.
void expectRect(const Rectangle& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

// A plain quad serves as a visible child; its first vertex in a draw call tells where the child
// ended up.
std::shared_ptr<Quad> quadAt(double x, double y, double w = 10, double h = 10) {
    auto q = std::make_shared<Quad>(w, h, 0xFF0000);
    q->setPosition(x, y);
    return q;
}

// The transform to apply to a 50 × 30 sprite and the box it should occupy in its parent.
struct BoundsCase {
    const char* what;
    double x, y, scaleX, scaleY, rotation, pivotX, pivotY;
    Rectangle expected;
};

}  // namespace

TEST(FixedSizeSprite, BoundsFollowTheDeclaredSizeByTheFixedSizeRule) {
    const double quarter = std::numbers::pi / 2;
    // A point p lands at position + scale × (p - pivot) when there is no rotation. In the mirrored
    // case with a pivot, y runs from 100 - (0 - 10) = 110 to 100 - (30 - 10) = 80, so the box
    // starts at 80 and is 30 high. The quarter turn sends the corner (50, 30) to (-30, 50), hence
    // the box left of x 70.
    const BoundsCase cases[] = {
        {"placed", 10, 20, 1, 1, 0, 0, 0, Rectangle(10, 20, 50, 30)},
        {"mirrored on x", 100, 0, -1, 1, 0, 0, 0, Rectangle(50, 0, 50, 30)},
        {"mirrored on y with a pivot", 0, 100, 2, -1, 0, 5, 10, Rectangle(-10, 80, 100, 30)},
        {"scaled around the pivot", 40, 40, 2, 0.5, 0, 25, 15, Rectangle(-10, 32.5, 100, 15)},
        {"a quarter turn clockwise", 70, 5, 1, 1, quarter, 0, 0, Rectangle(70 - 30, 5, 30, 50)},
        {"a half turn", 70, 50, 1, 1, 2 * quarter, 0, 0, Rectangle(20, 20, 50, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto parent = std::make_shared<Sprite>();
        auto sprite = std::make_shared<FixedSizeSprite>(50, 30);
        parent->addChild(sprite);
        sprite->addChild(quadAt(-500, -500, 2000, 2000));  // children never enter the bounds
        sprite->setPosition(c.x, c.y);
        sprite->setScaleX(c.scaleX);
        sprite->setScaleY(c.scaleY);
        sprite->setRotation(c.rotation);
        sprite->setPivotX(c.pivotX);
        sprite->setPivotY(c.pivotY);
        expectRect(sprite->getBounds(parent.get()), c.expected.x, c.expected.y, c.expected.width,
                   c.expected.height);
        // Without a rotation the parent rule and the two-corner rule agree.
        Rectangle viaStage;
        // A null target asks for stage coordinates. The parent has no transform of its own, so the
        // same expected box applies. Half and quarter turns also pass, because two opposite
        // corners still span the full box there.
        FixedSizeSprite::fixedSizeBounds(*sprite, 50, 30, nullptr, viaStage);
        expectRect(viaStage, c.expected.x, c.expected.y, c.expected.width, c.expected.height);
        // In its own coordinates the sprite ignores its transform, so the box starts at zero in
        // every case.
        expectRect(sprite->getBounds(sprite.get()), 0, 0, 50, 30);
    }
}

TEST(FixedSizeSprite, OnlyTwoCornersAreMappedUnderOtherRotations) {
    auto parent = std::make_shared<Sprite>();
    auto sprite = std::make_shared<FixedSizeSprite>(10, 10);
    parent->addChild(sprite);
    sprite->setRotation(std::numbers::pi / 4);
    // (0, 0) and (10, 10) map to (0, 0) and (0, 14.14…): a box of no width.
    Rectangle r = sprite->getBounds(parent.get());
    // The two corners left out would land about 7.07 to either side. A box around all four would
    // be 14.14 wide, so this pins the fixed rule down.
    EXPECT_NEAR(r.width, 0, 1e-9);
    EXPECT_NEAR(r.height, std::sqrt(200.0), 1e-9);
}

TEST(FixedSizeSprite, WidthAndHeightAreTheScaledDeclaredSizeAndSizeChangesMoveNoChild) {
    auto parent = std::make_shared<Sprite>();
    auto sprite = std::make_shared<FixedSizeSprite>(50, 30);
    parent->addChild(sprite);
    auto child = quadAt(5, 5);
    sprite->addChild(child);
    sprite->setScaleX(-2);
    // A mirrored sprite still has a positive width: 50 × 2 = 100.
    EXPECT_DOUBLE_EQ(sprite->width(), 100);
    EXPECT_DOUBLE_EQ(sprite->height(), 30);
    // setW() changes the declared size and leaves the scale alone, so the width becomes 80 × 2 =
    // 160. A height without scaling is simply the new 10.
    sprite->setW(80);
    sprite->setH(10);
    EXPECT_DOUBLE_EQ(sprite->width(), 160);
    EXPECT_DOUBLE_EQ(sprite->height(), 10);
    EXPECT_EQ(child->x(), 5);
    EXPECT_EQ(child->y(), 5);
    // An empty sprite reports its declared size too.
    FixedSizeSprite empty(7, 9);
    expectRect(empty.getBounds(&empty), 0, 0, 7, 9);
}

TEST(FixedSizeSprite, ClipsItsChildrenToItsStageBoundsUnlessToldNotTo) {
    for (bool clip : {true, false}) {
        SCOPED_TRACE(clip ? "clipping" : "not clipping");
        enginetest::RecordedFrame frame(200, 100);
        auto root = std::make_shared<Sprite>();
        // Moving the root as well shows that the scissor is in stage coordinates: 20 + 10 = 30.
        root->setX(20);
        auto sprite = std::make_shared<FixedSizeSprite>(50, 40, clip);
        sprite->setPosition(10, 5);
        root->addChild(sprite);
        sprite->addChild(quadAt(60, 0));  // beyond w
        frame.draw(*root);
        // Asserted rather than expected because the next line reads the first draw. The child lies
        // outside the clip area but is still submitted; the scissor cuts it off, not a visibility
        // test.
        ASSERT_EQ(frame.renderer.draws().size(), 1u);
        const auto& draw = frame.renderer.draws()[0];
        // 20 for the root, 10 for the sprite and 60 for the child.
        EXPECT_EQ(draw.positions[0].x, 90);
        if (clip) {
            // The optional must hold a value before the lines below read from it.
            ASSERT_TRUE(draw.scissor.has_value());
            EXPECT_EQ(draw.scissor->x, 30);
            EXPECT_EQ(draw.scissor->y, 5);
            EXPECT_EQ(draw.scissor->width, 50);
            EXPECT_EQ(draw.scissor->height, 40);
        } else {
            EXPECT_FALSE(draw.scissor.has_value());
        }
        // The clip is popped again.
        EXPECT_FALSE(frame.state.hasClipRect());
    }
}

TEST(FixedSizeSprite, TheClipFollowsSizeChangesAtOnce) {
    enginetest::RecordedFrame frame(200, 100);
    auto root = std::make_shared<Sprite>();
    auto sprite = std::make_shared<FixedSizeSprite>(50, 40);
    root->addChild(sprite);
    sprite->addChild(quadAt(0, 0));
    // The size changes after the child was added and before drawing. A scissor still 50 wide would
    // mean the clip had been fixed at construction.
    sprite->setW(120);
    frame.draw(*root);
    ASSERT_EQ(frame.renderer.draws().size(), 1u);
    EXPECT_EQ(frame.renderer.draws()[0].scissor->width, 120);
}

TEST(PagingSprite, PagesShiftTheChildrenButNotTheWindow) {
    // Drawn positions are relative to the window. They equal the child's position minus page ×
    // window size, and fractions of a page are allowed: with page 0.5 of 300 a child at 300
    // appears at 150.
    struct Case {
        double horizontalPage, verticalPage;
        double childX, childY;
        double drawnX, drawnY;
    };
    const Case cases[] = {
        {0, 1, 0, 320, 0, 20},      // 20 below the window's top edge
        {0, 1, 0, 10, 0, -290},     // above the window: clipped away
        {0, 0.5, 0, 150, 0, 0},     // the lower half of page 0 at the top
        {0, 0.5, 0, 300, 0, 150},   // over the upper half of page 1
        {2, 0, 210, 0, 10, 0},      // two pages of 100 to the right
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontalPage << "," << c.verticalPage);
        enginetest::RecordedFrame frame(400, 400);
        auto root = std::make_shared<Sprite>();
        auto pages = std::make_shared<PagingSprite>(100, 300);
        pages->setPosition(50, 40);
        root->addChild(pages);
        pages->addChild(quadAt(c.childX, c.childY));
        pages->setHorizontalPage(c.horizontalPage);
        pages->setVerticalPage(c.verticalPage);
        frame.draw(*root);
        ASSERT_EQ(frame.renderer.draws().size(), 1u);
        const auto& draw = frame.renderer.draws()[0];
        EXPECT_DOUBLE_EQ(draw.positions[0].x, 50 + c.drawnX);
        EXPECT_DOUBLE_EQ(draw.positions[0].y, 40 + c.drawnY);
        // The scissor stays at the sprite's own position and size for every page. If it moved with
        // the children, the neighbouring pages would show through.
        ASSERT_TRUE(draw.scissor.has_value());
        EXPECT_EQ(draw.scissor->x, 50);
        EXPECT_EQ(draw.scissor->y, 40);
        EXPECT_EQ(draw.scissor->width, 100);
        EXPECT_EQ(draw.scissor->height, 300);
    }
}

TEST(PagingSprite, SubclassesDrawInsideThePageShift) {
    // Draws a line of its own before the children, as a subclass with decorations would do. The
    // line is given no offset, so any shift it shows comes from the paging sprite.
    class Decorated : public PagingSprite {
    public:
        Decorated() : PagingSprite(100, 100) {}
        void internalRender(engine::render::RenderState& state, double parentAlpha) override {
            Quad line(100, 1, 0x00FF00);
            state.batchQuad(line, parentAlpha, nullptr, engine::render::TextureSmoothing::Bilinear);
            PagingSprite::internalRender(state, parentAlpha);
        }
    };
    enginetest::RecordedFrame frame;
    auto pages = std::make_shared<Decorated>();
    pages->setVerticalPage(0.25);
    frame.draw(*pages);
    ASSERT_EQ(frame.renderer.draws().size(), 1u);
    // A quarter of the 100 high window is 25 points up. The shift therefore has to be in place
    // before internalRender() is entered, not set up inside the base version that runs after the
    // line.
    EXPECT_DOUBLE_EQ(frame.renderer.draws()[0].positions[0].y, -25);
}
