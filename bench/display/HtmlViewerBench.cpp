/*
 * Measures the HTML viewer on a generated manual page: loading it whole, scrolling it on the
 * in-memory platform, and scrolling it through software GL. A fixture writes the page to a
 * temporary folder, loads the fonts and hands out views that read from that folder. Each benchmark
 * starts an engine first, then attaches a view to its stage, and only then loads the address. The
 * page text comes from a fixed seed, so every run lays out the same words and the timings can be
 * compared.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "engine/platform/SdlPlatform.h"
#include "tavimore/display/components/html/HtmlWebView.h"
#include "ScreenFrames.h"

using tavimore::display::components::html::HtmlFolder;
using tavimore::display::components::html::HtmlFonts;
using tavimore::display::components::html::HtmlWebView;
namespace fs = std::filesystem;

namespace {

// Words go into the page unescaped, so none may contain markup characters. Adding, removing or
// reordering entries changes which words are drawn, and with them the page and its figures.
constexpr const char* kWords[] = {
    "fleet", "sector", "influence", "the", "a", "of", "and", "to", "research", "cruiser", "dreadnought",
    "starbase", "orbital", "monolith", "disc", "cube", "materials", "science", "money", "player", "round",
    "action", "explore", "build", "move", "upgrade", "colony", "ship", "battle", "initiative", "missile",
    "cannon", "shield", "hull", "computer", "drive", "wormhole", "ancient", "guardian", "discovery",
    "tile", "reputation", "ambassador", "alliance", "trade", "upkeep", "technology", "track", "in", "with",
    "each", "your", "when", "turn", "choose", "may", "one", "two", "every", "neighbouring", "galactic",
    "centre", "defence", "system", "reaches", "places", "takes", "returns", "fires", "moves", "pays"};

// A deterministic manual page of about `words` words: chapters of
// paragraphs with bold terms, italics and links, and a list now and then.
std::string manualPage(int words) {
    // A fixed start value makes the sequence, and so the page, the same on every run. The order of
    // the calls to next matters too, since an extra draw shifts everything after it.
    uint32_t seed = 12345;
    auto next = [&seed](uint32_t n) {
        // Unsigned arithmetic wraps at 32 bits by definition, which this generator relies on. The
        // shift drops the low bits, which repeat soonest in such a generator. n must not be zero.
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    const uint32_t count = sizeof kWords / sizeof *kWords;
    std::string html = "<html><head><title>Manual</title></head><body><h1>The rules of Tavimore</h1>\n";
    int written = 0;
    int chapter = 0;
    // Only body words count towards the limit, not headings. Zero or fewer words gives a page with
    // just its title and main heading.
    while (written < words) {
        ++chapter;
        html += "<h2 id=\"c" + std::to_string(chapter) + "\">Chapter " + std::to_string(chapter) + "</h2>\n";
        for (int p = 0; p < 4 && written < words; ++p) {
            html += "<p>";
            // Gives 50 to 89 words. The first draw from the seed yields 342300, whose remainder by
            // 40 is 20, so the first paragraph is 70 words long.
            const int length = 50 + static_cast<int>(next(40));
            for (int w = 0; w < length && written < words; ++w, ++written) {
                std::string word = kWords[next(count)];
                // Three of the 40 outcomes add markup, so about one word in 13 is bold, italic or
                // a link, and the rest stay plain.
                switch (next(40)) {
                    case 0: word = "<b>" + word + "</b>"; break;
                    case 1: word = "<em>" + word + "</em>"; break;
                    // The target is the id of the first chapter's heading, which is written before
                    // any paragraph, so the link has a destination within the page.
                    case 2: word = "<a href=\"#c1\">" + word + "</a>"; break;
                    default: break;
                }
                html += (w ? " " : "") + word;
            }
            html += ".</p>\n";
        }
        if (chapter % 3 == 0) {
            html += "<ul>";
            // The limit is checked between items but not inside one. An item begun one word short
            // of the limit still gets its eight words, so the page can run up to seven words over.
            for (int i = 0; i < 4 && written < words; ++i) {
                html += "<li>";
                for (int w = 0; w < 8; ++w, ++written) {
                    // Wrapping the separator in std::string is needed here: both operands would
                    // otherwise be plain character pointers, which cannot be added.
                    html += std::string(w ? " " : "") + kWords[next(count)];
                }
                html += "</li>";
            }
            html += "</ul>\n";
        }
    }
    return html + "</body></html>\n";
}

// The manual page in an "html" folder of its own, and the page fonts.
struct Manual {
    Manual() {
        // The process id keeps benchmark processes running at the same time apart. Within one
        // process every Manual uses the same folder, so only one may be alive at a time, or the
        // first to be destroyed would delete the other's page.
        root = fs::temp_directory_path() / ("tavimore-html-bench-" + std::to_string(::getpid()));
        fs::create_directories(root / "html");
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a view can open the file.
        std::ofstream(root / "html" / "manual.html") << manualPage(5000);
        assets.loadScaleFolder(std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/pages/1x");
        // Made after the scale folder is loaded, from the store that holds it. assets is declared
        // above fonts and so is destroyed after this object lets go of them.
        fonts = std::make_shared<HtmlFonts>(assets);
    }
    ~Manual() { fs::remove_all(root); }
    // The folder path is expected to be absolute, so its own leading slash follows the two written
    // here. Nothing in the path is escaped.
    std::string address() const { return "file://" + (root / "html" / "manual.html").string(); }
    // Every call makes a new view, while the fonts are shared. The folder passed in is the one
    // address() points into, so the two must change together.
    std::shared_ptr<HtmlWebView> view() const {
        auto v = std::make_shared<HtmlWebView>(HtmlFolder(root / "html"), fonts);
        v->setViewPort(runtime::geom::Rectangle(40, 60, 900, 560));
        return v;
    }
    fs::path root;
    engine::assets::AssetStore assets;
    std::shared_ptr<HtmlFonts> fonts;
};

// Reading, parsing, laying out and drawing into the canvas a 5,000-word
// page at the manual screen's width, then its first frame.
void BM_LayOutAndDraw5000WordPage(benchmark::State& state) {
    // Declared first so that it is destroyed last, which keeps the page's folder on disk until the
    // view and engine are gone.
    Manual manual;
    auto platform = std::make_shared<engine::platform::MemoryPlatform>(1024, 768);
    platform->recordingRenderer().setRecording(false);
    auto root = std::make_shared<engine::displaylist::Sprite>();
    engine::core::Engine eng(platform, [root] { return root; });
    eng.start();
    auto view = manual.view();
    view->attach(*eng.stage());
    for (auto _ : state) {
        // The load sits inside the loop so that each iteration pays for the whole page again, and
        // the frame after it draws the result.
        view->loadURL(manual.address());
        platform->advanceFrame(1.0 / 60);
    }
    // The three counters describe the state after the last iteration and are not averaged.
    state.counters["quads"] = view->canvas().numQuads();
    state.counters["height"] = view->contentHeight();
    state.counters["calls"] = eng.lastDrawCalls();
}
BENCHMARK(BM_LayOutAndDraw5000WordPage)->Unit(benchmark::kMillisecond);

// One frame of the engine while the page scrolls three points a frame, on
// the recording renderer: the viewer's own work per scrolled frame.
void BM_ScrolledFrame(benchmark::State& state) {
    Manual manual;
    auto platform = std::make_shared<engine::platform::MemoryPlatform>(1024, 768);
    platform->recordingRenderer().setRecording(false);
    auto root = std::make_shared<engine::displaylist::Sprite>();
    engine::core::Engine eng(platform, [root] { return root; });
    eng.start();
    auto view = manual.view();
    view->attach(*eng.stage());
    // Loaded once before the loop, so reading and layout stay out of the scrolling time.
    view->loadURL(manual.address());
    double y = 0;
    for (auto _ : state) {
        y += 3;
        // Going past the end jumps back to the top instead of stopping, so the page keeps moving.
        // With a maximum of 10 the positions are 3, 6, 9, 0 and then 3 again.
        if (y > view->maxScrollPosition()) {
            y = 0;
        }
        view->setScrollPosition(y);
        platform->advanceFrame(1.0 / 60);
    }
    state.counters["calls"] = eng.lastDrawCalls();
}
BENCHMARK(BM_ScrolledFrame)->Unit(benchmark::kMicrosecond);

// The same on the headless SDL platform with Mesa's software GL, 1024 x 768:
// draw calls, uploads and the rasteriser's fill of the view port included.
void BM_ScrolledFrameOnSoftwareGL(benchmark::State& state) {
    Manual manual;
    auto platform = benchdisplay::softwareGL(state, 1024, 768);
    // Without a software GL platform the benchmark ends here, before an engine is made on a null
    // pointer.
    if (!platform) return;
    auto root = std::make_shared<engine::displaylist::Sprite>();
    engine::core::Engine eng(platform, [root] { return root; });
    eng.start();
    platform->runOnce();
    auto view = manual.view();
    view->attach(*eng.stage());
    view->loadURL(manual.address());
    double y = 0;
    // Kept outside the loop so the same vector serves every readback.
    std::vector<uint8_t> pixel;
    for (auto _ : state) {
        y += 3;
        if (y > view->maxScrollPosition()) {
            y = 0;
        }
        view->setScrollPosition(y);
        // Draws through the engine directly rather than by a pass of the platform, so the loop
        // times the scroll, the drawing and the wait for it.
        eng.render();
        // Reading a pixel waits for the frame to be drawn.
        platform->renderer().readPixels(engine::render::PixelRect{0, 0, 1, 1}, pixel);
    }
    state.counters["calls"] = eng.lastDrawCalls();
}
BENCHMARK(BM_ScrolledFrameOnSoftwareGL)->Unit(benchmark::kMicrosecond);

}  // namespace
