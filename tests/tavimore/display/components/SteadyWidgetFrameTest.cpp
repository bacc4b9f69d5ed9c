/*
 * Counts allocations over frames of a widget scene in which the pulse tween and a paging position
 * move while the rest stands still. The scene mixes panels drawn alone and merged, a clipped page,
 * batched images and text buttons. Warm-up frames come before the first reading of the counter,
 * and the batch's own rebuild count shows that it was built once and then reused.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/displaylist/Image.h"
#include "engine/displaylist/Quad.h"
#include "engine/platform/MemoryPlatform.h"
#include "support/AllocationCounter.h"
#include "tavimore/display/components/GlowFrameTextButton.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/PagingSprite.h"
#include "tavimore/display/components/PulseDotImage.h"
#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/display/support/BatchedImages.h"
#include "tavimore/display/support/MergedGlowPanels.h"
#include "tavimore/display/support/WidgetAssets.h"
#include "tavimore/display/util/PolygonUtil.h"

using namespace tavimore::display::components;

// Frames of a steady scene of widgets draw from what they built: no
// allocation at all after the first frames, while the pulse moves.
TEST(SteadyWidgetFrame, AFrameOfSteadyWidgetsAllocatesNothing) {
    auto platform = std::make_shared<engine::platform::MemoryPlatform>(480, 320);
    // A recorder storing each draw could allocate by itself and blur the count.
    platform->recordingRenderer().setRecording(false);
    auto root = std::make_shared<engine::displaylist::Sprite>();
    engine::core::Engine engine(platform, [root] { return root; });
    auto assets = displaytest::widgetAssets();
    auto t = [&](const char* name) { return assets->texture(name); };
    auto outline = tavimore::display::util::PolygonUtil::parse("0,0 90,0 110,20 110,65 0,65 ");

    // This panel and the three merged ones below share one parsed outline.
    root->addChild(std::make_shared<GlowPanel>(GlowPanel::EdgeTexture{t("edge")}, runtime::geom::Point(4, 5.5),
                                               t("gradient"), t("stripes"), outline));
    auto merged = std::make_shared<displaytest::MergedGlowPanels>(t("gradient"));
    for (int i = 0; i < 3; ++i) {
        auto panel = std::make_shared<GlowPanel>(GlowPanel::EdgeTexture{t("edge")}, runtime::geom::Point(4, 5.5),
                                                 t("gradient"), t("stripes"), outline, GlowPanel::DEFAULT_COLOR,
                                                 false, false);
        panel->setX(120.0 * i);
        merged->addPanel(panel);
    }
    root->addChild(merged);
    auto pages = std::make_shared<PagingSprite>(50, 50);
    // Content 200 high behind a window of 50, so the page can move on without reaching the end.
    pages->addChild(std::make_shared<engine::displaylist::Quad>(50, 200));
    root->addChild(pages);
    auto batched = std::make_shared<displaytest::BatchedImages>();
    for (int i = 0; i < 50; ++i) {
        auto image = std::make_shared<engine::displaylist::Image>(t("icon"));
        image->setPosition(i * 3, 100);
        batched->addChild(image);
    }
    root->addChild(batched);
    for (int i = 0; i < 4; ++i) {
        auto button = std::make_shared<GlowFrameTextButton>("OK", *assets);
        button->setPosition(150.0 * i, 200);
        // The last button is disabled, so that both button states are among the measured frames.
        if (i == 3) button->setEnabled(false);
        root->addChild(button);
    }
    engine.addFrameListener([&](double dt) {
        tavimore::display::game::tween::PulseTween::instance().advanceTime(dt);
        // A page position between whole numbers changes what the window cuts off each frame: after
        // 13 frames it stands at 0.13.
        pages->setVerticalPage(pages->verticalPage() + 0.01);
    });

    engine.start();
    // First-use work, such as building the batch, has to be over before the counter is read.
    platform->advanceFrames(3, 1.0 / 60);
    long before = tavimore::test::allocationCount();
    // Checked so that a run cut short cannot pass as one without allocations.
    EXPECT_EQ(platform->advanceFrames(10, 1.0 / 60), 10);
    EXPECT_EQ(tavimore::test::allocationCount() - before, 0);
    // Counted over all 13 frames: the moving page and pulse must not make the batch of still
    // images build again.
    EXPECT_EQ(batched->rebuilds, 1);
}
