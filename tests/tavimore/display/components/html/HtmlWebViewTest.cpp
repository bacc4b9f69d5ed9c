#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/displaylist/Stage.h"
#include "engine/platform/MemoryPlatform.h"
#include "runtime/Trace.h"
#include "runtime/error/ArgumentError.h"
#include "support/AllocationCounter.h"
#include "support/ExpectError.h"
#include "tavimore/display/components/html/HtmlWebView.h"
#include "tavimore/display/support/SamplePages.h"

using runtime::geom::Rectangle;
using tavimore::display::components::html::HtmlFolder;
using tavimore::display::components::html::HtmlFonts;
using tavimore::display::components::html::HtmlWebView;
namespace fs = std::filesystem;

namespace {

// A web view over the sample pages, attached to the stage of an engine on
// the in-memory platform (640 x 400, one stage unit per window unit), its
// view port at (20, 10).
struct WebViewScene {
    explicit WebViewScene(double width = 300, double height = 120) {
        platform->recordingRenderer().setRecording(true);
        engine = std::make_shared<engine::core::Engine>(platform, [r = root] { return r; });
        engine->start();
        platform->advanceFrame(0.02);
        view = std::make_shared<HtmlWebView>(HtmlFolder(pages.html()), std::make_shared<HtmlFonts>(*assets));
        view->setViewPort(Rectangle(20, 10, width, height));
        view->attach(*engine->stage());
        previousSink = runtime::Trace::setSink([this](std::string_view line) { trace.emplace_back(line); });
    }
    ~WebViewScene() { runtime::Trace::setSink(previousSink); }

    void load(const std::string& name) { view->loadURL("file://" + (pages.html() / name).string()); }
    std::string shown() const { return view->folder().displayName(view->file()); }
    void frame(double dt = 0.02) { platform->advanceFrame(dt); }
    // A tap in the middle of the first element the selector finds.
    void tapOn(const std::string& selector) {
        auto box = view->elementBox(selector);
        ASSERT_TRUE(box) << selector;
        // Scrolled into the view port first.
        const double height = view->viewPort().height;
        if (box->y < view->scrollPosition() || box->y + box->height > view->scrollPosition() + height) {
            view->setScrollPosition(box->y - 10);
        }
        const double x = 20 + box->x + std::min(4.0, box->width / 2);
        const double y = 10 + box->y + box->height / 2 - view->scrollPosition();
        platform->pointerDown(0, x, y);
        frame();
        platform->pointerUp(0, x, y);
        frame();
    }
    void drag(double x, double fromY, double toY, int steps = 4, double dt = 0.02) {
        platform->pointerDown(0, x, fromY);
        frame(dt);
        for (int i = 1; i <= steps; ++i) {
            platform->pointerMove(0, x, fromY + (toY - fromY) * i / steps);
            frame(dt);
        }
        platform->pointerUp(0, x, toY);
        frame(dt);
    }

    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(640, 400);
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::shared_ptr<engine::core::Engine> engine;
    displaytest::SamplePages pages;
    std::shared_ptr<engine::assets::AssetStore> assets = displaytest::pageFontAssets(1);
    std::shared_ptr<HtmlWebView> view;
    std::vector<std::string> trace;
    runtime::Trace::Sink previousSink;
};

bool traced(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& line : lines) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace

TEST(HtmlWebView, APageThatCannotBeShownShowsWhyInTheView) {
    WebViewScene s;
    s.pages.write(s.pages.html() / "blank.html", " \n\t ");
    s.pages.write(s.pages.html() / "titled.html", "<html><head><title>Nothing</title></head><body></body></html>");
    fs::create_directories(s.pages.html() / "folder.html");
    {
        std::ofstream(s.pages.html() / "huge.html") << "<p>";
        fs::resize_file(s.pages.html() / "huge.html", HtmlWebView::kMaxPageBytes + 1);
    }
    s.pages.write(s.pages.base() / "secret.html", "<p>secret</p>");
    const std::string outside = (s.pages.base() / "secret.html").string();
    struct Case {
        std::string address;
        std::string message;
    };
    const std::string html = s.pages.html().string();
    const std::vector<Case> cases = {
        {"file://" + html + "/nowhere.html", "The page \xE2\x80\x9Cnowhere.html\xE2\x80\x9D could not be found."},
        {"file://" + html + "/blank.html", "The page \xE2\x80\x9C" "blank.html\xE2\x80\x9D is empty."},
        {"file://" + html + "/titled.html", "The page \xE2\x80\x9Ctitled.html\xE2\x80\x9D is empty."},
        {"file://" + html + "/folder.html", "\xE2\x80\x9C" "folder.html\xE2\x80\x9D is not a page file."},
        {"file://" + html + "/huge.html", "The page \xE2\x80\x9Chuge.html\xE2\x80\x9D is too large to show."},
        {"file://" + outside, "\xE2\x80\x9C" + outside + "\xE2\x80\x9D is not one of the game\xE2\x80\x99s pages."},
        {"http://example.com/", "\xE2\x80\x9Chttp://example.com/\xE2\x80\x9D is not one of the game\xE2\x80\x99s pages."},
        {"", "\xE2\x80\x9C\xE2\x80\x9D is not one of the game\xE2\x80\x99s pages."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        s.trace.clear();
        s.view->loadURL(c.address);
        EXPECT_EQ(s.view->content(), HtmlWebView::Content::Message);
        EXPECT_EQ(s.view->message(), c.message);
        EXPECT_EQ(s.view->title(), "Page not available");
        EXPECT_TRUE(traced(s.trace, c.message));
        // Never an empty rectangle: the message is drawn.
        EXPECT_GT(s.view->canvas().numQuads(), 20);
        s.frame();
        EXPECT_GE(s.platform->recordingRenderer().drawLog().size(), 1u);
    }
}

TEST(HtmlWebView, FramesDrawTheBandsThatShowClippedToTheViewPort) {
    WebViewScene s(300, 120);
    s.load("index.html");
    ASSERT_EQ(s.view->content(), HtmlWebView::Content::Page);
    EXPECT_GT(s.view->contentHeight(), 300);
    s.frame();
    auto draws = s.platform->recordingRenderer().draws();
    ASSERT_FALSE(draws.empty());
    for (const auto& d : draws) {
        ASSERT_TRUE(d.scissor);
        EXPECT_EQ(d.scissor->x, 20);
        EXPECT_EQ(d.scissor->width, 300);
        EXPECT_EQ(d.scissor->height, 120);
    }
    // The page's own text: one texture page; the picture another.
    const size_t top = draws.size();
    EXPECT_LE(top, 4u);
    // Scrolled to its end, the page draws the bands at its end only.
    s.view->setScrollPosition(1e9);
    EXPECT_EQ(s.view->scrollPosition(), s.view->maxScrollPosition());
    s.frame();
    EXPECT_LE(s.platform->recordingRenderer().draws().size(), 3u);
    // Scrolled frames draw from the batches made at load: they allocate nothing.
    s.platform->recordingRenderer().setRecording(false);
    s.view->setScrollPosition(0);
    s.frame();
    const long before = tavimore::test::allocationCount();
    for (int i = 0; i < 20; ++i) {
        s.view->setScrollPosition(i * 9.5);
        s.frame();
    }
    EXPECT_EQ(tavimore::test::allocationCount(), before);
    // A new graphics context: the page's buffers and picture are made again.
    s.platform->recordingRenderer().setRecording(true);
    s.view->setScrollPosition(0);
    s.platform->recreateGraphicsContext();
    s.frame();
    EXPECT_EQ(s.platform->recordingRenderer().draws().size(), top);
    // Detached, nothing shows.
    s.view->detach();
    s.frame();
    EXPECT_TRUE(s.platform->recordingRenderer().draws().empty());
}

TEST(HtmlWebView, LinksOpenPagesOfTheFolderOnly) {
    WebViewScene s(480, 150);
    s.load("index.html");
    s.tapOn("a");
    EXPECT_EQ(s.shown(), "combat.html");
    EXPECT_EQ(s.view->content(), HtmlWebView::Content::Page);
    // The linked style sheet of the folder was read.
    EXPECT_FALSE(traced(s.trace, "style sheet"));
    EXPECT_EQ(s.view->loads(), 2);

    // A fragment of the same page scrolls to its element.
    s.tapOn("a[href=\"#dice\"]");
    EXPECT_EQ(s.view->loads(), 2);
    auto dice = s.view->elementBox("#dice");
    ASSERT_TRUE(dice);
    EXPECT_DOUBLE_EQ(s.view->scrollPosition(), std::min(dice->y, s.view->maxScrollPosition()));
    EXPECT_GT(s.view->scrollPosition(), 0);
    s.view->setScrollPosition(0);

    // Out of the folder, and to the web: not followed.
    s.tapOn("a[href=\"../outside.html\"]");
    s.tapOn("a[href=\"https://example.com/\"]");
    EXPECT_EQ(s.shown(), "combat.html");
    EXPECT_EQ(s.view->loads(), 2);
    EXPECT_TRUE(traced(s.trace, "html link \"../outside.html\" of combat.html is not followed"));
    EXPECT_TRUE(traced(s.trace, "html link \"https://example.com/\" of combat.html is not followed"));

    // A missing page's message leads back to the last page shown.
    s.tapOn("a[href=\"missing.html\"]");
    EXPECT_EQ(s.view->content(), HtmlWebView::Content::Message);
    EXPECT_EQ(s.view->message(), "The page \xE2\x80\x9Cmissing.html\xE2\x80\x9D could not be found.");
    s.tapOn("a");
    EXPECT_EQ(s.view->content(), HtmlWebView::Content::Page);
    EXPECT_EQ(s.shown(), "combat.html");

    s.tapOn("a[href=\"index.html\"]");
    EXPECT_EQ(s.shown(), "index.html");
    EXPECT_EQ(s.view->loads(), 5);
}

TEST(HtmlWebView, DragsWheelsAndFlingsScrollWithinThePage) {
    WebViewScene s(300, 120);
    s.load("index.html");
    const double max = s.view->maxScrollPosition();
    ASSERT_GT(max, 150);

    // A touch that moves less than the threshold clicks; it does not scroll.
    s.drag(100, 100, 100 - HtmlWebView::kDragThreshold + 1, 2, 0.2);
    EXPECT_EQ(s.view->scrollPosition(), 0);
    // A slow drag scrolls by what it moved, and stops where it was let go.
    s.drag(100, 110, 70, 4, 0.2);
    EXPECT_DOUBLE_EQ(s.view->scrollPosition(), 40);
    for (int i = 0; i < 10; ++i) {
        s.frame();
    }
    EXPECT_DOUBLE_EQ(s.view->scrollPosition(), 40);
    // Dragging down past the top stops at the top.
    s.drag(100, 20, 110, 3, 0.2);
    EXPECT_EQ(s.view->scrollPosition(), 0);

    // The wheel: a notch towards the user scrolls down, one away up again.
    s.platform->wheel(100, 50, -1);
    s.frame();
    EXPECT_DOUBLE_EQ(s.view->scrollPosition(), HtmlWebView::kWheelStep);
    s.platform->wheel(100, 50, 0.5);
    s.frame();
    EXPECT_DOUBLE_EQ(s.view->scrollPosition(), HtmlWebView::kWheelStep / 2);
    s.platform->wheel(100, 50, -100);
    s.frame();
    EXPECT_DOUBLE_EQ(s.view->scrollPosition(), max);
    // Outside the view port the wheel does nothing here.
    s.platform->wheel(400, 300, 100);
    s.frame();
    EXPECT_DOUBLE_EQ(s.view->scrollPosition(), max);

    // A quick flick goes on after the touch is let go, slows and stops.
    s.view->setScrollPosition(0);
    s.drag(100, 110, 80, 3, 0.01);
    // The frame that took the touch's end moved the page on already.
    const double letGo = s.view->scrollPosition();
    EXPECT_GT(letGo, 30);
    s.frame();
    const double next = s.view->scrollPosition();
    EXPECT_GT(next, letGo);
    for (int i = 0; i < 200; ++i) {
        s.frame();
    }
    const double rest = s.view->scrollPosition();
    s.frame();
    EXPECT_EQ(s.view->scrollPosition(), rest);
    EXPECT_GT(rest, next);
    EXPECT_LE(rest, max);
}

TEST(HtmlWebView, ANewWidthLaysThePageOutAgain) {
    WebViewScene s(460, 120);
    s.load("index.html");
    const double wide = s.view->contentHeight();
    s.view->setViewPort(Rectangle(20, 10, 260, 120));
    EXPECT_GT(s.view->contentHeight(), wide);
    EXPECT_EQ(s.view->loads(), 1);
    auto paragraph = s.view->elementBox("p");
    ASSERT_TRUE(paragraph);
    EXPECT_LE(paragraph->x + paragraph->width, 260);
}

// A page scale of 2 lays the page out at half the view port's width in CSS
// pixels of two points: the same page as a view port half as large, drawn
// twice the size over the whole view port; taps find its links in CSS pixels.
TEST(HtmlWebView, APageScaleLaysThePageOutInLargerPixels) {
    WebViewScene half(230, 60);
    half.load("index.html");
    WebViewScene s(460, 120);
    s.view->setPageScale(2);
    s.load("index.html");
    EXPECT_EQ(s.view->pageScale(), 2);
    EXPECT_EQ(s.view->loads(), 1);
    EXPECT_DOUBLE_EQ(s.view->contentHeight(), half.view->contentHeight());
    EXPECT_DOUBLE_EQ(s.view->maxScrollPosition(), half.view->maxScrollPosition());
    EXPECT_EQ(s.view->scaleX(), 2);
    const auto bounds = s.view->getBounds(s.engine->stage().get());
    EXPECT_EQ((std::array<double, 4>{bounds.x, bounds.y, bounds.width, bounds.height}),
              (std::array<double, 4>{20, 10, 460, 120}));
    s.frame();
    for (const auto& d : s.platform->recordingRenderer().draws()) {
        ASSERT_TRUE(d.scissor);
        EXPECT_EQ(d.scissor->width, 460);
        EXPECT_EQ(d.scissor->height, 120);
    }
    // The wheel scrolls its step in CSS pixels.
    s.platform->wheel(100, 50, -1);
    s.frame();
    EXPECT_DOUBLE_EQ(s.view->scrollPosition(), HtmlWebView::kWheelStep);
    auto link = s.view->elementBox("a");
    ASSERT_TRUE(link);
    s.view->setScrollPosition(link->y - 10);
    // Near the start of the link's last line (at this width it wraps).
    const double x = 20 + 2 * (link->x + 2), y = 10 + 2 * (link->y + link->height - 5 - s.view->scrollPosition());
    s.platform->pointerDown(0, x, y);
    s.frame();
    s.platform->pointerUp(0, x, y);
    s.frame();
    EXPECT_EQ(s.shown(), "combat.html");
    // Back to one point per pixel, the page is laid out at the full width again.
    s.view->setPageScale(1);
    EXPECT_LT(s.view->contentHeight(), half.view->contentHeight());
    for (double bad : {0.0, -1.0, std::nan("")}) {
        EXPECT_TRUE(tavimore::test::throwsError<runtime::error::ArgumentError>(
            [&] { s.view->setPageScale(bad); }, "page scale must be a positive number"));
    }
    EXPECT_EQ(s.view->pageScale(), 1);
}

TEST(HtmlWebView, ImagesAndStyleSheetsOutsideTheFolderAreNotRead) {
    WebViewScene s(400, 300);
    s.pages.write(s.pages.base() / "theft.css", "p { color: #FF0000 }");
    fs::copy(s.pages.html() / "images" / "planet.png", s.pages.base() / "outside.png");
    s.pages.write(s.pages.html() / "bad.html",
                  "<html><head><link rel=\"stylesheet\" href=\"../theft.css\"></head><body>"
                  "<p>Text</p><img src=\"../outside.png\"><img src=\"/etc/hostname\"><img src=\"images/none.png\">"
                  "<img src=\"bad.html\"></body></html>");
    s.load("bad.html");
    EXPECT_EQ(s.view->content(), HtmlWebView::Content::Page);
    EXPECT_TRUE(traced(s.trace, "html style sheet \"../theft.css\" of bad.html is not read: outside the page folder"));
    EXPECT_TRUE(traced(s.trace, "html image \"../outside.png\" of bad.html is not shown: outside the page folder"));
    EXPECT_TRUE(traced(s.trace, "html image \"/etc/hostname\" of bad.html is not shown: outside the page folder"));
    EXPECT_TRUE(traced(s.trace, "html image \"images/none.png\" of bad.html is not shown: no such file"));
    EXPECT_TRUE(traced(s.trace, "html image \"bad.html\" of bad.html is not shown: not a PNG image"));
    // Images that are not shown take no room.
    auto image = s.view->elementBox("img");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 0);
    // The sample page's picture is read and drawn at its size.
    s.load("index.html");
    EXPECT_EQ(s.view->elementBox("img")->width, 96);
    s.frame();
    bool drewPicture = false;
    for (const auto& d : s.platform->recordingRenderer().draws()) {
        drewPicture = drewPicture || d.texture.find("planet.png") != std::string::npos;
    }
    EXPECT_TRUE(drewPicture);
}

TEST(HtmlWebView, HostilePagesNeitherCrashNorHang) {
    WebViewScene s(300, 120);
    std::string nestedBlocks, nestedInlines, garbage;
    for (int i = 0; i < 20000; ++i) {
        nestedBlocks += "<div>";
        nestedInlines += "<b><i>";
    }
    nestedBlocks += "deep";
    nestedInlines += "deep";
    for (int i = 0; i < 4096; ++i) {
        garbage += static_cast<char>((i * 7919) & 0xFF);
    }
    // A long list of items that close themselves, as pages write them, is no nesting.
    std::string items = "<ul>";
    for (int i = 0; i < 400; ++i) {
        items += "<li><p>item " + std::to_string(i);
    }
    struct Case {
        std::string name;
        std::string text;
        HtmlWebView::Content content;
    };
    const std::vector<Case> pages = {
        {"blocks.html", nestedBlocks, HtmlWebView::Content::Message},
        {"inlines.html", nestedInlines, HtmlWebView::Content::Message},
        {"items.html", items, HtmlWebView::Content::Page},
        {"garbage.html", garbage, HtmlWebView::Content::Page},
        {"unclosed.html", "<table><tr><td><ul><li><p><a href=\"x\"><img src=\"images/planet.png\" width=\"-5\">",
         HtmlWebView::Content::Page},
        {"sizes.html",
         "<p style=\"font-size: 100000px; width: -100px; margin: 99999999px\">big</p>"
         "<p style=\"font-size: 0px\">none</p><p style=\"line-height: -4\">odd</p>",
         HtmlWebView::Content::Page},
    };
    for (const Case& c : pages) {
        SCOPED_TRACE(c.name);
        s.pages.write(s.pages.html() / c.name, c.text);
        s.load(c.name);
        EXPECT_EQ(s.view->content(), c.content);
        if (c.content == HtmlWebView::Content::Message) {
            EXPECT_EQ(s.view->message(), "The page \xE2\x80\x9C" + c.name + "\xE2\x80\x9D is nested too deeply to show.");
        }
        s.frame();
        s.view->setScrollPosition(1e12);
        s.frame();
    }
}
