#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/displaylist/Quad.h"
#include "engine/displaylist/Sprite.h"
#include "engine/displaylist/StillPictureSprite.h"
#include "engine/support/RenderTestSupport.h"
#include "runtime/geom/Rectangle.h"

using engine::displaylist::Image;
using engine::displaylist::Quad;
using engine::displaylist::Sprite;
using engine::displaylist::StillPictureSprite;
using engine::render::BlendMode;
using runtime::geom::Rectangle;

namespace {

// A backdrop of two layers (an opaque one and one of two images over it)
// in a still picture, on a 100 × 80 stage drawn into 200 × 160 pixels.
struct Backdrop {
    enginetest::RecordedFrame frame{200, 160, 100, 80};
    std::shared_ptr<StillPictureSprite> picture = std::make_shared<StillPictureSprite>();
    std::shared_ptr<Sprite> front = std::make_shared<Sprite>();
    std::shared_ptr<Image> star;

    Backdrop() {
        auto page = enginetest::page(16, 16, "sky");
        auto back = std::make_shared<Image>(page);
        back->setScale(8);
        back->setBlendMode(BlendMode::None);
        picture->addChild(back);
        star = std::make_shared<Image>(page);
        star->setPosition(10, 10);
        front->addChild(star);
        front->addChild(std::make_shared<Quad>(4, 4, 0xFFFFFF));
        picture->addChild(front);
        frame.renderer.setKeepAllFrames(false);
    }
    std::vector<std::string> draw() {
        frame.draw(*picture);
        return frame.renderer.log();
    }
};

const std::string kDirect = "draw engine.image.untinted texture=sky blend=none triangles=2";
const std::string kTake = "target still picture 200x160";
const std::string kShowNormal = "draw engine.image.untinted texture=still picture blend=normal triangles=2";
const std::string kShowOpaque = "draw engine.image.untinted texture=still picture blend=none triangles=2";

bool has(const std::vector<std::string>& log, const std::string& line) {
    for (const auto& l : log) {
        if (l == line) return true;
    }
    return false;
}

}  // namespace

// The first frame draws directly; the next, still, takes the picture and
// shows it; the ones after only show it.
TEST(StillPictureSprite, TakesThePictureOnceTheChildrenStoodStillForAFrame) {
    Backdrop b;
    auto first = b.draw();
    EXPECT_TRUE(has(first, kDirect)) << ::testing::PrintToString(first);
    EXPECT_FALSE(has(first, kTake));
    EXPECT_FALSE(b.picture->showedPicture());

    auto second = b.draw();
    ASSERT_TRUE(has(second, kTake));
    EXPECT_TRUE(has(second, "target off"));
    EXPECT_EQ(second.back(), kShowNormal);
    EXPECT_TRUE(b.picture->showedPicture());
    for (const auto& d : b.frame.renderer.draws()) {
        EXPECT_EQ(d.target, d.texture == "still picture" ? "" : "still picture") << d.program;
    }

    auto third = b.draw();
    EXPECT_EQ(b.frame.renderer.drawLog(), std::vector<std::string>{kShowNormal});
    EXPECT_FALSE(has(third, kTake));
    EXPECT_EQ(b.frame.renderer.renderTargetsCreated(), 1u);
    // The picture covers the stage with the picture's corners.
    const auto& shown = b.frame.renderer.draws().back();
    ASSERT_EQ(shown.positions.size(), 4u);
    EXPECT_EQ(shown.positions[3].x, 100);
    EXPECT_EQ(shown.positions[3].y, 80);
}

// What moves (the sprite, a child, a grandchild, a visibility, an alpha, a
// blend mode) makes the frame draw directly and the frame after, standing
// still again, take a new picture; a change deeper down counts once told.
TEST(StillPictureSprite, AChangeDrawsDirectlyUntilTheChildrenStandStillAgain) {
    struct Case {
        const char* what;
        void (*change)(Backdrop&);
    };
    const Case cases[] = {
        {"the sprite moves", [](Backdrop& b) { b.picture->setX(b.picture->x() + 0.5); }},
        {"a layer moves", [](Backdrop& b) { b.front->setY(b.front->y() + 1); }},
        {"a grandchild moves", [](Backdrop& b) { b.star->setX(b.star->x() + 1); }},
        {"a grandchild hides", [](Backdrop& b) { b.star->setVisible(!b.star->visible()); }},
        {"a layer fades", [](Backdrop& b) { b.front->setAlpha(b.front->alpha() == 1 ? 0.5 : 1); }},
        {"a grandchild's blend mode", [](Backdrop& b) {
             b.star->setBlendMode(b.star->blendMode() == BlendMode::Add ? BlendMode::Auto : BlendMode::Add);
         }},
        {"a change deeper down, told", [](Backdrop& b) { b.picture->invalidatePicture(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Backdrop b;
        b.draw();
        b.draw();
        c.change(b);
        auto moved = b.draw();
        EXPECT_FALSE(b.picture->showedPicture());
        EXPECT_FALSE(has(moved, kTake));
        EXPECT_TRUE(has(moved, kDirect));
        auto still = b.draw();
        EXPECT_TRUE(has(still, kTake));
        EXPECT_TRUE(b.picture->showedPicture());
        b.draw();
        EXPECT_EQ(b.frame.renderer.drawLog(), std::vector<std::string>{kShowNormal});
        // The same target is drawn into again.
        EXPECT_EQ(b.frame.renderer.renderTargetsCreated(), 1u);
    }
}

// A sprite moving every frame never pays for a picture.
TEST(StillPictureSprite, AMovingSpriteNeverTakesAPicture) {
    Backdrop b;
    for (int i = 0; i < 5; ++i) {
        b.picture->setX(i);
        EXPECT_FALSE(has(b.draw(), kTake));
    }
    EXPECT_EQ(b.frame.renderer.renderTargetsCreated(), 0u);
}

// Blending is off for the picture only while its opaque area holds the
// whole stage.
TEST(StillPictureSprite, ShowsThePictureOpaqueOnlyWhileTheOpaqueAreaHoldsTheStage) {
    struct Case {
        Rectangle area;
        double x;
        bool opaque;
    };
    const Case cases[] = {
        {Rectangle(0, 0, 100, 80), 0, true},
        {Rectangle(-10, -10, 128, 128), 5, true},
        {Rectangle(0, 0, 100, 80), 1, false},
        {Rectangle(0, 0, 99, 80), 0, false},
    };
    for (const auto& c : cases) {
        Backdrop b;
        b.picture->setX(c.x);
        b.picture->setOpaqueArea(&c.area);
        b.draw();
        b.draw();
        EXPECT_EQ(b.frame.renderer.drawLog().back(), c.opaque ? kShowOpaque : kShowNormal)
            << c.area.x << "," << c.area.width << " at " << c.x;
    }
    Backdrop faded;
    const Rectangle whole(0, 0, 100, 80);
    faded.picture->setOpaqueArea(&whole);
    faded.picture->setAlpha(0.5);
    faded.draw();
    faded.draw();
    EXPECT_EQ(faded.frame.renderer.drawLog().back(), kShowNormal);
}

// Without render targets, inside another picture and under another blend
// mode the children are drawn directly every frame.
TEST(StillPictureSprite, DrawsDirectlyWhereNoPictureCanStandForTheChildren) {
    Backdrop refused;
    refused.frame.renderer.setRenderTargets(false);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(has(refused.draw(), kDirect));
        EXPECT_FALSE(refused.picture->showedPicture());
    }

    Backdrop added;
    added.picture->setBlendMode(BlendMode::Add);
    auto outer = std::make_shared<Sprite>();
    outer->addChild(added.picture);
    for (int i = 0; i < 3; ++i) {
        added.frame.draw(*outer);
        EXPECT_FALSE(added.picture->showedPicture());
    }

    Backdrop nested;
    auto inner = std::make_shared<StillPictureSprite>();
    nested.front->addChild(inner);
    inner->addChild(std::make_shared<Quad>(4, 4, 0xFF0000));
    nested.draw();
    nested.draw();
    EXPECT_TRUE(nested.picture->showedPicture());
    EXPECT_FALSE(inner->showedPicture());
    EXPECT_EQ(nested.frame.renderer.renderTargetsCreated(), 1u);
}
