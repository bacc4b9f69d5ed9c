/*
 * Tests the geometry of quads and images and the ways a display tree finds and notifies its
 * objects. A quad's four corners give its bounds in whichever coordinate space is asked for, and
 * the same corners decide hits. Images add texture coordinates, set relative to their region but
 * stored relative to the whole page. The later tests put quads into sprites, where visibility,
 * touchability and child order settle which object answers a point, and where a notice climbs from
 * a quad to its ancestors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/Quad.h"
#include "engine/displaylist/Sprite.h"
#include "engine/displaylist/Stage.h"
#include "engine/notice/Notice.h"
#include "engine/texture/SubTexture.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"
#include "support/ExpectError.h"
#include "engine/support/RenderTestSupport.h"

using engine::displaylist::DisplayObject;
using engine::displaylist::Image;
using engine::displaylist::Quad;
using engine::displaylist::Sprite;
using engine::notice::Notice;
using engine::texture::SubTexture;
using runtime::geom::Point;
using runtime::geom::Rectangle;

TEST(Quad, CornersColoursAndBoundsInEverySpace) {
    Quad quad(40, 20, 0x123456);
    EXPECT_EQ(quad.color(), 0x123456u);
    EXPECT_FALSE(Quad(1, 1).tinted());
    EXPECT_TRUE(quad.tinted());
    quad.setVertexColor(2, 0xFFFFFF);
    EXPECT_EQ(quad.vertexColor(2), 0xFFFFFFu);
    // Recolouring corner 2 leaves the colour reported for the whole quad unchanged.
    EXPECT_EQ(quad.color(), 0x123456u);
    // Alpha is limited to 1, so 7 is stored as 1.
    quad.setVertexAlpha(1, 7);
    EXPECT_EQ(quad.vertexAlpha(1), 1);
    EXPECT_ERROR(quad.setVertexColor(4, 0), runtime::error::RangeError, "invalid vertex index: 4");
    EXPECT_ERROR(quad.vertexPosition(-1), runtime::error::RangeError, "invalid vertex index: -1");

    auto parent = std::make_shared<Sprite>();
    auto q = std::make_shared<Quad>(40, 20);
    parent->addChild(q);
    q->setPosition(100, 0);
    q->setScaleX(-1);  // mirrored: extends to the left of x
    // Mirroring about x = 100 spans 60 to 100; bounds and width stay positive although the scale
    // is negative.
    Rectangle r = q->getBounds(parent.get());
    EXPECT_EQ(r.x, 60);
    EXPECT_EQ(r.width, 40);
    EXPECT_EQ(q->width(), 40);
    q->setScaleX(1);
    q->setRotation(std::numbers::pi / 2);
    // A quarter turn swings the height of 20 to the left of x = 100, giving 80 to 100 across and
    // 40 down. The tolerance is needed because the sine and cosine of pi / 2 are not exact in
    // floating point.
    r = q->getBounds(parent.get());
    EXPECT_NEAR(r.x, 80, 1e-9);
    EXPECT_NEAR(r.width, 20, 1e-9);
    EXPECT_NEAR(r.height, 40, 1e-9);
    // In the quad's own space its rotation and position do not count.
    r = q->getBounds(q.get());
    EXPECT_EQ(r.width, 40);

    // Moved corners make any four-cornered shape.
    q->setRotation(0);
    // The corners are now (0, 0), (40, 0), (0, 20) and (80, 60). Below, (70, 45) lies exactly on
    // the slanted right edge and counts as a hit, while at x = 5 the lower edge is at y = 22.5,
    // well above 45.
    q->setVertexPosition(3, 80, 60);
    r = q->getBounds(q.get());
    EXPECT_EQ(r.width, 80);
    EXPECT_EQ(r.height, 60);
    EXPECT_EQ(q->hitTest(Point(70, 45)), q.get());
    EXPECT_EQ(q->hitTest(Point(5, 45)), nullptr);  // inside the bounds, outside the shape
}

TEST(Quad, ImagesTakeTheirTexturesSizeAndMapTheirCornersIntoThePage) {
    auto page = enginetest::page(100, 50, "ui");
    auto region = std::make_shared<SubTexture>(page, Rectangle(50, 0, 50, 50));
    auto image = std::make_shared<Image>(region);
    EXPECT_EQ(image->width(), 50);
    // The region covers the right half of the page, so its corners run from 0.5 to 1.0 across.
    EXPECT_FLOAT_EQ(image->vertices()[3].u, 1.0f);
    EXPECT_FLOAT_EQ(image->vertices()[0].u, 0.5f);
    // Halfway across the region is (50 + 0.5 * 50) / 100 = 0.75 on the page, while texCoords still
    // gives back 0.5.
    image->setTexCoords(1, 0.5, 0);
    EXPECT_FLOAT_EQ(image->vertices()[1].u, 0.75f);
    EXPECT_EQ(image->texCoords(1).x, 0.5);
    image->setScale(2);
    image->setTexture(std::make_shared<SubTexture>(page, Rectangle(0, 0, 10, 10)));
    EXPECT_EQ(image->getBounds(image.get()).width, 50);  // the size stays
    image->readjustSize();
    // The size now comes from the new region. It is measured in the image's own space, so the
    // scale of 2 does not show.
    EXPECT_EQ(image->getBounds(image.get()).width, 10);
    EXPECT_FLOAT_EQ(image->vertices()[1].u, 0.05f);  // the coordinates stay in the new texture
    EXPECT_ERROR(Image(nullptr), runtime::error::ArgumentError, "texture must not be null");
    EXPECT_ERROR(image->setTexture(nullptr), runtime::error::ArgumentError, "texture must not be null");
}

TEST(Quad, HitTestsFindTheTopmostTouchableObject) {
    auto root = std::make_shared<Sprite>();
    auto back = std::make_shared<Quad>(100, 100);
    auto panel = std::make_shared<Sprite>();
    panel->setPosition(50, 50);
    // The button covers 50 to 70 in the root's space: its 10 units are doubled from the panel's
    // corner.
    panel->setScale(2);
    auto button = std::make_shared<Quad>(10, 10);
    panel->addChild(button);
    root->addChild(back);
    root->addChild(panel);

    EXPECT_EQ(root->hitTest(Point(55, 55), true), button.get());
    EXPECT_EQ(root->hitTest(Point(75, 75), true), back.get());  // beyond the scaled button
    EXPECT_EQ(root->hitTest(Point(150, 150), true), nullptr);
    button->setTouchable(false);
    EXPECT_EQ(root->hitTest(Point(55, 55), true), back.get());
    EXPECT_EQ(root->hitTest(Point(55, 55), false), button.get());  // not for touch: still there
    button->setTouchable(true);
    // Hiding a container takes its children out of the hit test, and so does making it untouchable
    // below, though the button itself is visible and touchable.
    panel->setVisible(false);
    EXPECT_EQ(root->hitTest(Point(55, 55), true), back.get());
    panel->setVisible(true);
    panel->setTouchable(false);
    EXPECT_EQ(root->hitTest(Point(55, 55), true), back.get());

    // The stage answers itself where nothing else is hit.
    auto stage = std::make_shared<engine::displaylist::Stage>(200, 200);
    stage->addChild(root);
    // The point is outside the 100 × 100 quad but within the 200 × 200 stage.
    EXPECT_EQ(stage->hitTest(Point(150, 150), true), stage.get());
    EXPECT_EQ(stage->hitTest(Point(5, 5), true), back.get());
}

TEST(Quad, CustomNoticesBubbleFromAQuadToItsAncestors) {
    auto root = std::make_shared<Sprite>();
    auto batch = std::make_shared<Sprite>();
    auto q = std::make_shared<Quad>(1, 1);
    root->addChild(batch);
    batch->addChild(q);
    std::vector<std::string> heard;
    // The quad has no listener of its own, so whatever is heard has climbed from it. Capturing the
    // object lets each listener check that it is the current target.
    for (auto* o : {static_cast<DisplayObject*>(root.get()), static_cast<DisplayObject*>(batch.get())}) {
        o->addNoticeListener("contentsInvalidatedMultiQuadBatchDisplayObjectContainerEvent", [&heard, o](Notice& n) {
            heard.push_back((o == n.currentTarget() ? "current " : "?") + std::string(n.target() == n.currentTarget() ? "self" : "child"));
        });
    }
    Notice invalidated("contentsInvalidatedMultiQuadBatchDisplayObjectContainerEvent", true);
    q->dispatchNotice(invalidated);
    // Two entries show that the notice went on past the inner sprite to the root, with the quad
    // remaining the target throughout.
    EXPECT_EQ(heard, (std::vector<std::string>{"current child", "current child"}));
}
