#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/displaylist/Quad.h"
#include "engine/displaylist/Stage.h"
#include "engine/support/PixelTestSupport.h"
#include "tavimore/display/components/NativeHTMLViewer.h"
#include "tavimore/display/support/SamplePages.h"

using tavimore::display::components::NativeHTMLViewer;

namespace {

const char* kReferences = "tavimore/display/reference";

// The viewer over a panel of the game's dark blue, as the manual shows it.
struct ViewerScene {
    ViewerScene(int32_t width, int32_t height) : scene(width, height, 0x050B14) {
        if (!scene.available()) {
            return;
        }
        auto panel = std::make_shared<engine::displaylist::Quad>(width - 20, height - 20, 0x0C1A2B);
        panel->setPosition(10, 10);
        scene.root->addChild(panel);
        assets = displaytest::pageFontAssets(1);
        viewer = std::make_shared<NativeHTMLViewer>(pages.storage(), *assets);
        scene.engine->stage()->addChild(viewer);
        viewer->setViewport(20, 20, width - 40, height - 40);
    }
    enginetest::PixelScene scene;
    displaytest::SamplePages pages;
    std::shared_ptr<engine::assets::AssetStore> assets;
    std::shared_ptr<NativeHTMLViewer> viewer;
};

}  // namespace

// A heading, a paragraph, a floated image, a second heading, a list and a link.
TEST(HtmlPixel, ASamplePageInTheViewer) {
    ViewerScene s(520, 400);
    if (!s.scene.available()) {
        GTEST_SKIP() << "no headless GL here: " << s.scene.why();
    }
    s.viewer->loadLocal("html/index.html");
    EXPECT_TRUE(enginetest::matchesReference(s.scene.capture(), "html_sample_page", 8, 4, kReferences));
    // Text, fills and the image of the bands that show: a handful of calls.
    EXPECT_LE(s.scene.engine->lastDrawCalls(), 8);
}

// Every element and property the viewer's header lists for pages, once.
TEST(HtmlPixel, TheSubsetPagesMayUse) {
    ViewerScene s(520, 760);
    if (!s.scene.available()) {
        GTEST_SKIP() << "no headless GL here: " << s.scene.why();
    }
    s.viewer->loadLocal("html/subset.html");
    EXPECT_EQ(s.viewer->webView()->content(), tavimore::display::components::html::HtmlWebView::Content::Page);
    EXPECT_TRUE(enginetest::matchesReference(s.scene.capture(), "html_subset_page", 8, 4, kReferences));
}

// Scrolled to show the seam of two bands (256 points into the page) and
// clipped at the view port's edges: lines across the seam are whole.
TEST(HtmlPixel, AScrolledPageAcrossTheSeamOfTwoBands) {
    ViewerScene s(520, 240);
    if (!s.scene.available()) {
        GTEST_SKIP() << "no headless GL here: " << s.scene.why();
    }
    s.viewer->loadLocal("html/subset.html");
    s.viewer->webView()->setScrollPosition(180);
    EXPECT_TRUE(enginetest::matchesReference(s.scene.capture(), "html_subset_scrolled", 8, 4, kReferences));
}

// A page that is not there says so in the view.
TEST(HtmlPixel, AMissingPagesMessage) {
    ViewerScene s(420, 160);
    if (!s.scene.available()) {
        GTEST_SKIP() << "no headless GL here: " << s.scene.why();
    }
    s.viewer->loadLocal("html/tutorial_first_explore.html");
    EXPECT_TRUE(enginetest::matchesReference(s.scene.capture(), "html_missing_page", 8, 4, kReferences));
}
