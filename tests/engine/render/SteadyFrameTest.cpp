/*
 * Builds one scene from many kinds of display object, runs it on a memory platform and checks that
 * ten frames, after three to warm up, do not allocate. The engine drives the frames: advanceFrames
 * runs the listeners and draws the tree below root. The allocation counter is read just before and
 * after the measured frames, so the setup stays out of the figure. One image moves in each frame,
 * so the frames are not mere repeats.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/displaylist/Image.h"
#include "engine/displaylist/PolygonFill.h"
#include "engine/displaylist/QuadBatch.h"
#include "engine/displaylist/Sprite.h"
#include "engine/notice/Notice.h"
#include "engine/platform/MemoryPlatform.h"
#include "engine/render/RenderState.h"
#include "engine/support/RenderTestSupport.h"
#include "engine/texture/SubTexture.h"
#include "engine/text/TextField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ListView.h"
#include "engine/ui/SliceImage.h"
#include "support/AllocationCounter.h"

using engine::displaylist::Image;
using engine::displaylist::QuadBatch;
using engine::displaylist::Sprite;
using runtime::geom::Rectangle;

namespace {

// Brings the clip stack into the measured frames: push before the children, pop after them.
class ClipSprite : public Sprite {
public:
    void render(engine::render::RenderState& state, double parentAlpha) override {
        state.pushClipRect(Rectangle(0, 0, 50, 50));
        Sprite::render(state, parentAlpha);
        state.popClipRect();
    }
};

}  // namespace

// Frames of a scene that does not change its structure reuse every batch,
// stack and scratch list: no allocation at all after the first frames.
TEST(SteadyFrame, AFrameOfASteadySceneAllocatesNothing) {
    auto platform = std::make_shared<engine::platform::MemoryPlatform>(320, 200);
    // A recorder that notes each draw would allocate for its own lists and spoil the count.
    platform->recordingRenderer().setRecording(false);
    auto root = std::make_shared<Sprite>();
    engine::core::Engine engine(platform, [root] { return root; });

    auto page = enginetest::page(64, 64, "ui");
    auto region = std::make_shared<engine::texture::SubTexture>(page, Rectangle(0, 0, 8, 8));
    auto clip = std::make_shared<ClipSprite>();
    root->addChild(clip);
    for (int i = 0; i < 200; ++i) {
        auto image = std::make_shared<Image>(region);
        // Twenty columns, ten points apart: i = 37 gives x = 170 and y = 10.
        image->setPosition(i % 20 * 10, i / 20 * 10);
        // Scattered changes of blend mode break up the batches, so the scene needs many draw
        // calls.
        if (i % 7 == 0) {
            image->setBlendMode(engine::render::BlendMode::Add);
        }
        (i % 2 ? clip : root)->addChild(image);
    }
    auto text = std::make_shared<QuadBatch>();
    auto own = std::make_shared<QuadBatch>();
    for (int i = 0; i < 12; ++i) {
        Image glyph(region);
        glyph.setX(i * 8);
        text->addQuad(glyph);
        own->addQuad(glyph);
    }
    // A batchable batch may join the quads around it, while own keeps to a draw of its own, so
    // both ways are measured.
    text->setBatchable(true);
    root->addChild(text);
    root->addChild(own);
    auto flat = std::make_shared<Sprite>();
    flat->addChild(std::make_shared<Image>(region));
    flat->flatten();
    root->addChild(flat);
    auto fill = std::make_shared<engine::displaylist::PolygonFill>();
    fill->addVertex(0, 0);
    fill->addVertex(10, 0);
    fill->addVertex(0, 10);
    root->addChild(fill);
    // Texts, sliced images, a layout group and a list.
    auto font = std::make_shared<engine::text::BitmapFont>("f", 10, 12, 9);
    font->addGlyph('A', region, 0, 0, 8);
    auto group = std::make_shared<engine::ui::LayoutGroup>();
    group->addChild(std::make_shared<engine::text::TextField>(60, 12, "AAA", font));
    group->addChild(std::make_shared<engine::ui::NineSliceImage>(region, Rectangle(2, 2, 4, 4)));
    root->addChild(group);
    class Row : public engine::ui::ListRowRenderer {
    public:
        engine::displaylist::DisplayObjectPtr display() override { return _image; }
        void setData(const runtime::Value&) override {}
        double rowHeight(double) override { return 8; }
        std::shared_ptr<Image> _image;
    };
    auto list = std::make_shared<engine::ui::ListView>(50, 30);
    list->setRowFactory([region] {
        auto row = std::make_shared<Row>();
        row->_image = std::make_shared<Image>(region);
        return row;
    });
    list->setItems(std::vector<runtime::Value>(20, runtime::Value(1.0)));
    root->addChild(list);
    // Something moves every frame, as tweens do.
    auto moving = root->getChildAt(3);
    // Child 0 is clip and the images with even i follow, so child 3 is image 4. The lambda refers
    // to the local variable, which must be in scope while frames run.
    moving->addNoticeListener(engine::notice::Notice::ENTER_FRAME,
                              [&](engine::notice::Notice&) { moving->setX(moving->x() + 1); });
    engine.addFrameListener([&](double) { clip->setAlpha(0.9); });

    engine.start();
    platform->advanceFrames(3, 1.0 / 60);
    long before = tavimore::test::allocationCount();
    EXPECT_EQ(platform->advanceFrames(10, 1.0 / 60), 10);
    EXPECT_EQ(tavimore::test::allocationCount() - before, 0);
    // An empty scene would allocate nothing either; this shows that something was really drawn.
    EXPECT_GT(engine.lastDrawCalls(), 10);
}
