#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/input/Key.h"
#include "engine/support/PixelTestSupport.h"
#include "engine/ui/Button.h"
#include "quandrel/core/Node.h"
#include "tavimore/display/components/GlowPanel.h"
#include "tavimore/display/components/NativeHTMLViewer.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"
#include "tavimore/display/navigation/screens/menu/CreditsScreenNode.h"
#include "tavimore/display/navigation/screens/menu/CreditsScreenSprite.h"
#include "tavimore/display/navigation/screens/menu/ManualMenuScreenNode.h"
#include "tavimore/display/navigation/screens/menu/ManualMenuScreenSprite.h"
#include "tavimore/display/support/NavigatorScene.h"
#include "tavimore/display/support/PageScreens.h"
#include "tavimore/display/support/SamplePages.h"
#include "tavimore/display/support/TestScreens.h"

namespace fs = std::filesystem;
using displaytest::NavigatorScene;
using quandrel::core::Node;
using tavimore::display::components::html::HtmlWebView;
using namespace tavimore::display::navigation::screens::menu;

namespace {

// The navigator with a buttons menu at the bottom, on the built art and the shipped pages.
struct PageScene : NavigatorScene {
    explicit PageScene(double w = 1024, double h = 768) : NavigatorScene(w, h, 1, displaytest::pageScreenAssets()) {
        navigator->pushScreen(Node::create<displaytest::TestButtonsMenu>(1.0, audio), false);
    }
    void wipe() {
        frames(6);
        advance(0.5);
        frames(2);
    }
    displaytest::ShippedPages pages;
};

template <class Screen>
std::shared_ptr<Screen> pushed(PageScene& s) {
    auto screen = Node::create<Screen>(1.0, 1.0, s.audio, s.pages.storage());
    s.navigator->pushScreen(screen, true);
    s.wipe();
    return screen;
}

std::array<double, 4> rect(const runtime::geom::Rectangle& r) { return {r.x, r.y, r.width, r.height}; }

}  // namespace

// Both page screens show their page by its path in the panel's page
// rectangle: on a 1024 × 768 stage the panel is 944 × 608 at (40, 110) and
// the page covers (55, 135, 914, 553).
template <class Screen>
void expectPageInItsRectangle(const std::string& path, const std::string& title) {
    PageScene s;
    auto screen = pushed<Screen>(s);
    ASSERT_TRUE(screen->active());
    auto sprite = screen->pageSprite();
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(sprite->viewer());
    EXPECT_EQ(sprite->viewer()->path(), path);
    const auto& view = *sprite->viewer()->webView();
    EXPECT_TRUE(view.isAttached());
    EXPECT_EQ(view.content(), HtmlWebView::Content::Page) << view.message();
    EXPECT_EQ(view.title(), title);
    EXPECT_EQ(rect(view.viewPort()), (std::array<double, 4>{55, 135, 914, 553}));
    EXPECT_EQ(rect(sprite->panel()->getBounds(sprite.get())).at(0), 40);
    EXPECT_EQ(sprite->backButton()->x(), 40);
    EXPECT_EQ(sprite->backButton()->y(), 30);
}

TEST(PageScreens, TheCreditsPageShowsInThePanelsPageRectangle) {
    expectPageInItsRectangle<CreditsScreenNode>("html/credits.html", "Credits");
    EXPECT_EQ(std::string(CreditsScreenNode::NODE_NAME), "CreditsScreen");
}

TEST(PageScreens, TheManualOpensOnItsEntryPageInThePanelsPageRectangle) {
    expectPageInItsRectangle<ManualMenuScreenNode>("html/intro.html", "The Tavimore manual");
    EXPECT_EQ(std::string(ManualMenuScreenNode::NODE_NAME), "ManualMenuScreen");
}

// The tutorial's pages go through the same viewer and rectangle by their path.
TEST(PageScreens, AnyShippedPageLoadsByPathIntoTheSameRectangle) {
    PageScene s;
    auto screen = pushed<ManualMenuScreenNode>(s);
    auto viewer = screen->pageSprite()->viewer();
    viewer->loadLocal("html/manual/combat.html");
    EXPECT_EQ(viewer->webView()->content(), HtmlWebView::Content::Page) << viewer->webView()->message();
    EXPECT_EQ(rect(viewer->webView()->viewPort()), (std::array<double, 4>{55, 135, 914, 553}));
}

// BACK plays the click and pops; the page goes with the deactivation,
// before the wipe away; the device back key pops the same way, silently.
TEST(PageScreens, BackAndTheBackKeyPopAndTakeThePageAway) {
    PageScene s;
    auto credits = pushed<CreditsScreenNode>(s);
    auto view = credits->pageSprite()->viewer()->webView();
    const int32_t before = s.plays();
    engine::notice::Notice triggered(engine::ui::Button::TRIGGERED);
    credits->pageSprite()->backButton()->dispatchNotice(triggered);
    EXPECT_EQ(s.plays(), before + 1);
    EXPECT_FALSE(view->isAttached());
    EXPECT_FALSE(credits->pageSprite() && credits->pageSprite()->viewer());
    s.wipe();
    EXPECT_EQ(s.navigator->screenCount(), 1);

    auto manual = pushed<ManualMenuScreenNode>(s);
    view = manual->pageSprite()->viewer()->webView();
    const int32_t plays = s.plays();
    EXPECT_TRUE(s.navigator->handleKeyDown(engine::input::Key::Back));
    EXPECT_FALSE(view->isAttached());
    EXPECT_EQ(s.plays(), plays);
    s.wipe();
    EXPECT_EQ(s.navigator->screenCount(), 1);
}

// A resize while the page shows moves the panel and the page with the stage.
TEST(PageScreens, AResizeMovesThePanelAndThePage) {
    PageScene s;
    auto credits = pushed<CreditsScreenNode>(s);
    s.platform->resize(1366, 768);
    s.frames(2);
    auto sprite = credits->pageSprite();
    const double w = sprite->internalWidth();
    EXPECT_GT(w, 1024);
    const auto view = rect(sprite->viewer()->webView()->viewPort());
    EXPECT_NEAR(view[2], std::trunc((w - 110) * sprite->scaleX()), 1);
}

// A page grows with its panel: on a high window whose menus are drawn 1.8
// times the design size, a CSS pixel spans 1.8 points, or 2 with page fonts
// drawn at twice their size (within 15%: their glyphs then draw pixel for
// pixel); at the design size it stays one point.
TEST(PageScreens, OnAHighWindowThePageGrowsWithItsPanel) {
    struct Case {
        double w, h, maxScale;
        int fontScale;
        double pageScale;
    };
    for (const Case c : {Case{2560, 1440, 1.8, 1, 1.8}, Case{2560, 1440, 1.8, 2, 2}, Case{1024, 768, 1.8, 2, 1},
                         Case{1366, 768, 1, 1, 1}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h) + " fonts " + std::to_string(c.fontScale));
        auto store = displaytest::pageScreenAssets();
        auto fonts = displaytest::pageFontAssets(c.fontScale);
        for (const std::string& font : fonts->fontNames()) store->addFont(font, fonts->font(font));
        NavigatorScene s(c.w, c.h, c.maxScale, store);
        s.navigator->pushScreen(Node::create<displaytest::TestButtonsMenu>(c.maxScale, s.audio), false);
        displaytest::ShippedPages pages;
        auto credits = Node::create<CreditsScreenNode>(c.maxScale, 1.0, s.audio, pages.storage());
        s.navigator->pushScreen(credits, true);
        s.frames(6);
        s.advance(0.5);
        s.frames(2);
        auto sprite = credits->pageSprite();
        ASSERT_TRUE(sprite && sprite->viewer());
        const auto& view = *sprite->viewer()->webView();
        EXPECT_DOUBLE_EQ(view.pageScale(), c.pageScale);
        EXPECT_EQ(view.content(), HtmlWebView::Content::Page) << view.message();
        // The page fills the view port's width at that scale.
        const double pageWidth = view.viewPort().width / c.pageScale;
        EXPECT_NEAR(view.getBounds(&view).width, pageWidth, 1e-9);
        EXPECT_NEAR(view.getBounds(&s.stage()).width, view.viewPort().width, 1e-6);
    }
}

// Every link and picture of the shipped pages leads to a file of the html folder.
TEST(PageScreens, EveryLinkOfTheShippedPagesLeadsToAPageThatExists) {
    const fs::path html = fs::path(TAVIMORE_BUILT_ASSETS_DIR) / "html";
    const std::regex reference(R"((href|src)=\"([^\"#]*)(#[^\"]*)?\")");
    int links = 0;
    std::set<fs::path> reached;
    for (const auto& entry : fs::recursive_directory_iterator(html)) {
        if (entry.path().extension() != ".html") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string page = text.str();
        for (auto it = std::sregex_iterator(page.begin(), page.end(), reference); it != std::sregex_iterator(); ++it) {
            const std::string target = (*it)[2];
            if (target.empty()) continue;
            ASSERT_EQ(target.find(':'), std::string::npos) << entry.path() << " links outside: " << target;
            const fs::path file = fs::weakly_canonical(entry.path().parent_path() / target);
            EXPECT_TRUE(fs::is_regular_file(file)) << entry.path() << " -> " << target;
            reached.insert(file);
            ++links;
        }
    }
    EXPECT_GT(links, 20);
    // Every manual page is reached from another.
    for (const auto& entry : fs::directory_iterator(html / "manual")) {
        if (entry.path().extension() == ".html") {
            EXPECT_TRUE(reached.count(fs::weakly_canonical(entry.path()))) << entry.path();
        }
    }
}

// The credits and a manual page as a person sees them: look at
// tests/tavimore/display/reference/credits_screen.png and manual_screen.png.
template <class Sprite>
void screenshot(const std::string& name, const std::string& page) {
    enginetest::PixelScene scene(1024, 768, 0x02040A);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::ShippedPages pages;
    auto assets = displaytest::pageScreenAssets();
    auto display = std::make_shared<tavimore::display::navigation::TavimoreScreenNavigatorSprite>(1.0, assets);
    scene.root->addChild(display);
    auto sprite = std::make_shared<Sprite>(1.0, assets, nullptr, pages.storage());
    sprite->updateLayout(1024, 768);
    display->addChild(sprite);
    sprite->showPage();
    if (!page.empty()) sprite->viewer()->loadLocal(page);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), name, 8, 200, "tavimore/display/reference"));
}

TEST(PageScreens, CreditsScreenshot) { screenshot<CreditsScreenSprite>("credits_screen", ""); }
TEST(PageScreens, ManualScreenshot) { screenshot<ManualMenuScreenSprite>("manual_screen", ""); }
TEST(PageScreens, ManualPageScreenshot) {
    screenshot<ManualMenuScreenSprite>("manual_combat_screen", "html/manual/combat.html");
}
