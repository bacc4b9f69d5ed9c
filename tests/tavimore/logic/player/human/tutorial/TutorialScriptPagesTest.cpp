// The pages the script's steps ask for are the tutorial panel's own and
// load, as shipped, through the page viewer with every picture they show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "quandrel/core/Node.h"
#include "runtime/Trace.h"
#include "tavimore/display/components/NativeHTMLViewer.h"
#include "tavimore/display/components/html/HtmlWebView.h"
#include "tavimore/display/game/ui/popups/TutorialPopupDisplay.h"
#include "tavimore/display/support/PageScreens.h"
#include "tavimore/logic/player/human/tutorial/TutorialDiscoveryRequestPlugin.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerChooseActionRequestPluginNode.h"
#include "tavimore/logic/player/human/tutorial/TutorialPlayerNode.h"

namespace tutorial = tavimore::logic::player::human::tutorial;
using tavimore::display::components::NativeHTMLViewer;
using tavimore::display::components::html::HtmlWebView;
using tavimore::display::game::ui::popups::TutorialPopupDisplay;

// A bare seat, with no player model or scene, is enough to read the script: its child nodes are
// walked, the page names they give are gathered, and each page is then loaded in turn through one
// shared viewer.
TEST(TutorialScriptPages, EveryPageAStepAsksForIsShippedAndLoadsWithItsPictures) {
    auto seat = quandrel::core::Node::create<tutorial::TutorialPlayerNode>();
    std::vector<std::string> asked;
    for (int32_t i = 0; i < seat->nodeCount(); ++i) {
        const auto* node = seat->getNodeAt(i).get();
        std::string page;
        // The two casts cover the nodes this test asks for a page. A node that is neither kind
        // leaves the name empty and is dropped below, as is a choice or discovery that names no
        // page.
        if (auto* choice = dynamic_cast<const tutorial::TutorialPlayerChooseActionRequestPluginNode*>(node)) {
            page = choice->tutorialPopupID();
        } else if (auto* discovery = dynamic_cast<const tutorial::TutorialDiscoveryRequestPlugin*>(node)) {
            page = discovery->tutorialPopupID();
        }
        if (!page.empty()) asked.push_back(page);
    }
    // Without this floor the page loop could pass with nothing to load, for instance if the casts
    // above stopped matching the nodes.
    ASSERT_GE(asked.size(), 15u);

    displaytest::ShippedPages pages;
    NativeHTMLViewer viewer(pages.storage(), *displaytest::pageScreenAssets());
    viewer.setViewport(0, 0, TutorialPopupDisplay::TEXT_WIDTH, TutorialPopupDisplay::TEXT_HEIGHT);
    for (const std::string& page : asked) {
        SCOPED_TRACE(page);
        // The table holds C strings, so the comparison goes through the string on the left;
        // comparing two pointers would not compare the text.
        EXPECT_NE(std::find_if(TutorialPopupDisplay::TUTORIAL_PAGES.begin(), TutorialPopupDisplay::TUTORIAL_PAGES.end(),
                               [&](const char* id) { return page == id; }),
                  TutorialPopupDisplay::TUTORIAL_PAGES.end());
        std::vector<std::string> trace;
        // The sink writes into a vector local to this pass of the loop, so the earlier sink goes
        // back before the vector ends and before the checks run.
        auto previous = runtime::Trace::setSink([&](std::string_view line) { trace.emplace_back(line); });
        viewer.loadLocal(std::string(TutorialPopupDisplay::PAGE_FOLDER) + page);
        runtime::Trace::setSink(previous);
        EXPECT_EQ(viewer.webView()->content(), HtmlWebView::Content::Page) << viewer.webView()->message();
        for (const std::string& line : trace) EXPECT_EQ(line.find("is not shown"), std::string::npos) << line;
    }
}
