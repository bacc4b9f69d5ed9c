/*
 * Checks a viewer that takes part in the display list but shows its HTML page through a separate
 * web view laid directly on the stage. The tests that need a stage build a ViewerScene, give the
 * viewer a page and a viewport in either order, and read the outcome from the web view: its
 * rectangle, its attachment, its load count and its scroll position. The viewport is the trigger
 * that attaches the web view, and it loads a known page again. The scene redirects the global
 * trace while it lives, so the tests can also compare the lines written by a load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/displaylist/Stage.h"
#include "engine/platform/MemoryPlatform.h"
#include "runtime/Trace.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"
#include "tavimore/display/components/NativeHTMLViewer.h"
#include "tavimore/display/support/SamplePages.h"

using runtime::geom::Rectangle;
using tavimore::display::components::NativeHTMLViewer;
using tavimore::display::components::html::HtmlWebView;

namespace {

// A stage of the given content scale factor (stage units per window unit)
// over a 640 x 400 window, with the sample pages and the page fonts.
struct ViewerScene {
    // Starts the engine and runs one frame before it creates the viewer. The members used here
    // have default initialisers and are ready before this body runs.
    explicit ViewerScene(double factor = 1) {
        platform->recordingRenderer().setRecording(false);
        engine = std::make_shared<engine::core::Engine>(platform, [r = root] { return r; });
        // The stage is made larger than the 640 x 400 window by the factor, so factor 2 gives 1280
        // x 800 stage units over the same window.
        engine->stage()->setStageWidth(640 * factor);
        engine->stage()->setStageHeight(400 * factor);
        engine->start();
        platform->advanceFrame(0.02);
        viewer = std::make_shared<NativeHTMLViewer>(pages.storage(), *assets);
        // The sink is swapped in last, so lines traced while the engine starts do not count in the
        // tests. It captures this, so a scene must stay where it was built.
        previousSink = runtime::Trace::setSink([this](std::string_view line) { trace.emplace_back(line); });
    }
    // The sink is global and points into this scene. Without the restore, a later trace would
    // write to a destroyed vector.
    ~ViewerScene() { runtime::Trace::setSink(previousSink); }

    const std::shared_ptr<HtmlWebView>& view() const { return viewer->webView(); }
    engine::displaylist::Stage& stage() const { return *engine->stage(); }

    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(640, 400);
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::shared_ptr<engine::core::Engine> engine;
    displaytest::SamplePages pages;
    std::shared_ptr<engine::assets::AssetStore> assets = displaytest::pageFontAssets(1);
    std::shared_ptr<NativeHTMLViewer> viewer;
    std::vector<std::string> trace;
    runtime::Trace::Sink previousSink;
};

// Fractions are cut off by the int casts, so two rectangles that differ by less than a unit can
// give the same text.
std::string text(const Rectangle& r) {
    return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
           std::to_string(int(r.height));
}

}  // namespace

TEST(NativeHTMLViewer, TheViewportIsDividedByTheStagesContentScaleFactor) {
    struct Case {
        double factor;
        Rectangle given;
        std::string points;
        std::string onStage;
    };
    // The points are the given numbers divided by the factor: at 1.5, x 30 becomes 20, y 60
    // becomes 40 and 300 x 150 becomes 200 x 100.
    const std::vector<Case> cases = {
        {2, Rectangle(100, 200, 600, 400), "50,100 300x200", "100,200 600x400"},
        {1, Rectangle(100, 200, 600, 400), "100,200 600x400", "100,200 600x400"},
        {1.5, Rectangle(30, 60, 300, 150), "20,40 200x100", "30,60 300x150"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        ViewerScene s(c.factor);
        s.stage().addChild(s.viewer);
        s.viewer->setViewport(c.given.x, c.given.y, c.given.width, c.given.height);
        EXPECT_EQ(text(s.view()->viewPort()), c.points);
        // Laid over the stage, the page covers exactly the rectangle given.
        EXPECT_EQ(s.view()->parent(), &s.stage());
        EXPECT_EQ(text(s.view()->getBounds(&s.stage())), c.onStage);
        // The scale undoes the division: 50 points at scale 2 land on stage x 100 again.
        EXPECT_DOUBLE_EQ(s.view()->scale(), c.factor);
    }
}

TEST(NativeHTMLViewer, SetViewportPlacesAndReloadsTheLastPageFromItsTop) {
    ViewerScene s;
    s.stage().addChild(s.viewer);
    // Before any page: only placed.
    s.viewer->setViewport(20, 20, 400, 120);
    EXPECT_TRUE(s.view()->isAttached());
    EXPECT_EQ(s.view()->loads(), 0);
    // The path is an optional that stays empty until a page is asked for, so the viewport had
    // nothing to reload.
    EXPECT_FALSE(s.viewer->path());
    EXPECT_TRUE(s.trace.empty());

    s.viewer->loadLocal("html/index.html");
    EXPECT_EQ(s.view()->loads(), 1);
    EXPECT_EQ(s.view()->content(), HtmlWebView::Content::Page);
    EXPECT_EQ(s.view()->title(), "Exploring the galaxy");
    const std::string file = (s.pages.html() / "index.html").string();
    // One load traces two lines, the plain file path and then its URI. That is why two loads leave
    // four lines at the end of this test.
    EXPECT_EQ(s.trace, (std::vector<std::string>{"manualFile:" + file, "fileURI:file://" + file}));
    // The page must scroll further than 100, or the return to 0 after the resize would prove
    // little.
    ASSERT_GT(s.view()->maxScrollPosition(), 100);
    s.view()->setScrollPosition(100);

    // A resize lays the page out anew and shows it from its top.
    s.viewer->setViewport(20, 20, 300, 120);
    EXPECT_EQ(s.view()->loads(), 2);
    EXPECT_EQ(s.view()->scrollPosition(), 0);
    EXPECT_EQ(*s.viewer->path(), "html/index.html");
    EXPECT_EQ(s.trace.size(), 4u);
}

TEST(NativeHTMLViewer, LoadingBeforeTheFirstViewportLoadsAgainOnceAttached) {
    ViewerScene s;
    s.stage().addChild(s.viewer);
    s.viewer->loadLocal("html/index.html");
    // The page is loaded at once although the web view is not on the stage yet; the first viewport
    // then attaches it and brings the count to 2.
    EXPECT_EQ(s.view()->loads(), 1);
    EXPECT_FALSE(s.view()->isAttached());
    s.viewer->setViewport(0, 0, 300, 200);
    EXPECT_TRUE(s.view()->isAttached());
    EXPECT_EQ(s.view()->loads(), 2);
}

TEST(NativeHTMLViewer, LeavingTheStageHidesThePageUntilTheNextViewport) {
    ViewerScene s;
    auto layer = std::make_shared<engine::displaylist::Sprite>();
    s.stage().addChild(layer);
    // The viewer is a grandchild of the stage, while the web view is a child of the stage itself.
    // Removing the layer therefore does not carry the web view along, and the viewer has to take
    // it off.
    layer->addChild(s.viewer);
    s.viewer->loadLocal("html/index.html");
    s.viewer->setViewport(0, 0, 300, 200);
    ASSERT_TRUE(s.view()->isAttached());
    // The web view sits on top of everything the stage shows.
    EXPECT_EQ(s.stage().getChildIndex(s.view().get()), s.stage().numChildren() - 1);

    // Taking the viewer's parent off the stage takes the viewer off too.
    s.stage().removeChild(layer);
    EXPECT_FALSE(s.view()->isAttached());
    s.stage().addChild(layer);
    // Coming back to the stage is not enough: the web view stays detached until a viewport is
    // given again.
    EXPECT_FALSE(s.view()->isAttached());
    s.viewer->setViewport(0, 0, 300, 200);
    EXPECT_TRUE(s.view()->isAttached());

    // A viewport given while the viewer is on no stage detaches the web view.
    layer->removeChild(s.viewer);
    s.viewer->setViewport(0, 0, 300, 200);
    EXPECT_FALSE(s.view()->isAttached());
    // Detaching keeps the loaded page as the web view's content.
    EXPECT_EQ(s.view()->content(), HtmlWebView::Content::Page);
}

TEST(NativeHTMLViewer, NeedsThePageFonts) {
    displaytest::SamplePages pages;
    engine::assets::AssetStore none;
    // The constructor itself throws when the store has no page fonts, so no half-built viewer is
    // left. The escaped bytes in the message are the UTF-8 form of an ellipsis.
    EXPECT_ERROR(NativeHTMLViewer(pages.storage(), none), runtime::error::ArgumentError,
                 "no page fonts (page_\xE2\x80\xA6) are loaded");
}
