// The tutorial's own pages as the game ships them: every page a step asks
// for is there and shows whole, with its pictures, in the tutorial panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/support/PixelTestSupport.h"
#include "runtime/Trace.h"
#include "tavimore/display/components/NativeHTMLViewer.h"
#include "tavimore/display/components/html/HtmlWebView.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/ui/popups/TutorialPopupDisplay.h"
#include "tavimore/display/navigation/PopupAlignment.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"
#include "tavimore/display/support/MenuPopupTexts.h"
#include "tavimore/display/support/MidGameBoard.h"
#include "tavimore/display/support/PageScreens.h"
#include "tavimore/display/support/PopupAssets.h"

using tavimore::display::components::NativeHTMLViewer;
using tavimore::display::components::html::HtmlWebView;
using tavimore::display::game::ui::popups::TutorialPopupDisplay;
using tavimore::display::navigation::PopupAlignment;
using tavimore::display::navigation::TavimoreScreenNavigatorSprite;

namespace {

constexpr uint32_t kClear = 0x05070D;
constexpr const char* kReferences = "tavimore/display/reference";

// The trace lines written while the object lives.
struct TraceLines {
    TraceLines() : previous(runtime::Trace::setSink([this](std::string_view line) { lines.emplace_back(line); })) {}
    ~TraceLines() { runtime::Trace::setSink(previous); }
    std::vector<std::string> lines;
    runtime::Trace::Sink previous;
};

}  // namespace

// Each page loads, as the tutorial panel loads it ("html/" + its id), as a
// page with its title and every picture shown, and fits the panel's text
// area at its design size (a 1024 × 745 screen and every larger one): no
// page needs scrolling there. (Smaller screens scale the panel down and
// scroll the longer pages.)
TEST(TutorialPages, EveryPageTheStepsAskForLoadsWholeWithItsPictures) {
    displaytest::ShippedPages pages;
    NativeHTMLViewer viewer(pages.storage(), *displaytest::pageScreenAssets());
    const auto& view = *viewer.webView();
    ASSERT_EQ(TutorialPopupDisplay::TUTORIAL_PAGES.size(), 39u);
    viewer.setViewport(0, 0, TutorialPopupDisplay::TEXT_WIDTH, TutorialPopupDisplay::TEXT_HEIGHT);
    for (const char* id : TutorialPopupDisplay::TUTORIAL_PAGES) {
        SCOPED_TRACE(id);
        TraceLines trace;
        viewer.loadLocal(std::string(TutorialPopupDisplay::PAGE_FOLDER) + id);
        ASSERT_EQ(view.content(), HtmlWebView::Content::Page) << view.message();
        EXPECT_FALSE(view.title().empty());
        for (const std::string& line : trace.lines) {
            EXPECT_EQ(line.find("html image"), std::string::npos) << line;
        }
        EXPECT_LE(view.contentHeight(), TutorialPopupDisplay::TEXT_HEIGHT);
        // Each page ends with what the person does now.
        EXPECT_TRUE(view.elementBox("p.do")) << "no line of what to do";
    }
}

namespace {

// A tutorial page in the navigator's tutorial panel along the bottom of a
// screen of the given size, over the dimmed mid-game board.
void tutorialScreenshot(int32_t width, int32_t height, const char* page, const std::string& name) {
    enginetest::PixelScene scene(width, height, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::stillClocks();
    displaytest::SectorCatalogue catalogue;
    displaytest::BoardLayerSet set(*tavimore::display::game::board::HexSize::Normal(), displaytest::gameArt(),
                                   displaytest::gameTexts());
    displaytest::MidGame().fill(set, catalogue);
    set.odds->validateContents();
    runtime::geom::Point centre;
    set.hexes->getHexCenter(0, 0, centre);
    set.root->setScale(0.45);
    set.root->setPosition(width / 2.0 - centre.x * 0.45, height * 0.4 - centre.y * 0.45);
    scene.root->addChild(set.root);

    displaytest::ShippedPages pages;
    auto assets = displaytest::pageScreenAssets();
    auto navigator = std::make_shared<TavimoreScreenNavigatorSprite>(1.0, assets);
    navigator->setBackgroundVisible(false);
    scene.root->addChild(navigator);
    auto popup = std::make_shared<TutorialPopupDisplay>(assets, displaytest::menuPopupTexts(), pages.storage());
    navigator->setPopupAlignment(PopupAlignment::Bottom());
    navigator->setPopupDisplay(popup);
    navigator->setPopupVisibility(1);
    popup->showTutorial(page);
    ASSERT_EQ(popup->pageView()->webView()->content(), HtmlWebView::Content::Page);
    engine::texture::Bitmap drawn = scene.capture();
    popup->hideTutorial();
    scene.root->removeChild(navigator);
    navigator->dispose();
    scene.root->removeChild(set.root);
    set.dispose();
    EXPECT_TRUE(enginetest::matchesReference(drawn, name, 8, 60, kReferences));
}

}  // namespace

// Look at tests/tavimore/display/reference/tutorial_page_1024x745.png: the
// rotation page, its picture at the right of the text, the guide beside it.
TEST(TutorialPagesScreenshot, ARotationPageOnTheDesignScreen) {
    tutorialScreenshot(1024, 745, TutorialPopupDisplay::TUTORIAL_FIRST_EXPLORE_ROTATE, "tutorial_page_1024x745");
}

// Look at tests/tavimore/display/reference/tutorial_page_1366x768.png: the
// battle's page on a wide screen, the panel centred along the bottom.
TEST(TutorialPagesScreenshot, ABattlePageOnAWideScreen) {
    tutorialScreenshot(1366, 768, TutorialPopupDisplay::TUTORIAL_COMBAT_ASSIGN, "tutorial_page_1366x768");
}
