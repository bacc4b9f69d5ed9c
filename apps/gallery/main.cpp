// The gallery: draws every screen and popup as the program shows it, on
// SDL's offscreen driver with Mesa's GL, at the design size, a wide laptop
// and a large desktop screen, into <out>/<screen>_<w>x<h>.png for review.
//   tavimore_gallery --out DIR [--screen NAME] [--size WxH] [--check]
// --check reads each file back and fails on a picture of one flat colour.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/support/HeadlessPlatform.h"
#include "engine/texture/Bitmap.h"
#include "engine/texture/PngCodec.h"
#include "quandrel/core/Node.h"
#include "quandrel/display/DisplayPlugin.h"
#include "runtime/Value.h"
#include "support/ScratchFolder.h"
#include "tavimore/StorageFolder.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/menus/MenuApp.h"
#include "tavimore/menus/PlayMenuScreenNode.h"
#include "tavimore/menus/ScreenNames.h"
#include "tavimore/menus/SettingsMenuScreenNode.h"
#include "tavimore/menus/SetupLocalGameScreenNode.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/player/AICharacter.h"

namespace {

using menutest::MenuApp;
using quandrel::core::Node;
using tavimore::menus::SetupLocalGameScreenNode;
using tavimore::model::Species;
using tavimore::model::player::AICharacter;

struct Size {
    int32_t width;
    int32_t height;
};

// One program on the offscreen window of a size, with a fresh storage folder.
class Stage {
public:
    Stage(Size size, std::shared_ptr<engine::platform::SdlPlatform> platform)
        : sdl(std::move(platform)),
          app(std::make_unique<MenuApp>(tavimore::StorageFolder(scratch.path() / "storage"), size.width, size.height,
                                        sdl)) {}
    ~Stage() { app.reset(); }

    bool start() {
        if (!app->start()) return false;
        app->settle();
        app->main->displayPlugin()->engine()->stage()->setColor(0x0B1021);
        // The computer seats of a started game are held: the gallery draws, it does not play.
        *app->roots->halt = [](const quandrel::arbiter::request::Request&) { return true; };
        return true;
    }

    engine::texture::Bitmap capture() {
        app->main->displayPlugin()->engine()->render();
        engine::texture::Bitmap b;
        b.width = sdl->drawableWidth();
        b.height = sdl->drawableHeight();
        sdl->renderer().readPixels(engine::render::PixelRect{0, 0, b.width, b.height}, b.rgba);
        for (size_t i = 3; i < b.rgba.size(); i += 4) b.rgba[i] = 255;
        return b;
    }

    template <class S>
    std::shared_ptr<S> push(std::shared_ptr<S> screen) {
        app->navigator().pushScreen(screen, true);
        app->settle();
        return screen;
    }

    double uiScale() const { return app->main->scales().uiScale; }
    double uiAssetScale() const { return app->main->scales().uiAssetScale; }

    // The local set-up with a person and three computer seats, each chosen
    // as a person would: each popup comes and goes before the next answer.
    std::shared_ptr<SetupLocalGameScreenNode> setUpWithSeats() {
        auto setup = push(
            Node::create<SetupLocalGameScreenNode>(uiScale(), uiAssetScale(), app->main->audioManager()));
        auto seat = [&](int32_t slot, const char* type, const std::shared_ptr<AICharacter>& level,
                        const std::shared_ptr<Species>& species) {
            setup->onPlayerTriggered(slot);
            app->settle();
            setup->onPlayerTypeSelected("Ada", type, level);
            app->settle();
            setup->onSpeciesSelected(species);
            app->settle();
        };
        seat(0, "human", nullptr, Species::TerranFederation());
        seat(2, "ai", AICharacter::Hard(), Species::Duduz());
        seat(4, "ai", AICharacter::Medium(), Species::Zadur());
        app->settle();
        return setup;
    }

    tavimore::test::ScratchFolder scratch{"tavimore-gallery"};
    std::shared_ptr<engine::platform::SdlPlatform> sdl;
    std::unique_ptr<MenuApp> app;
};

struct Screen {
    const char* name;
    std::function<void(Stage&)> show;
};

std::vector<Screen> screens() {
    using tavimore::menus::ScreenNames;
    return {
        {"main_menu", [](Stage&) {}},
        {"play_menu",
         [](Stage& s) {
             // With a saved game, so that "resume" shows.
             tavimore::StorageFolder(s.scratch.path() / "storage")
                 .write(tavimore::UIGameRootNode::gameSaveRequestsFilename(), "x");
             s.push(Node::create<tavimore::menus::PlayMenuScreenNode>(s.uiScale(), s.uiAssetScale(),
                                                                       s.app->main->audioManager()));
         }},
        {"settings_menu",
         [](Stage& s) {
             s.push(Node::create<tavimore::menus::SettingsMenuScreenNode>(s.uiScale(), s.uiAssetScale(),
                                                                           s.app->main->audioManager()));
         }},
        {"setup_local_game", [](Stage& s) { s.setUpWithSeats(); }},
        {"game_options",
         [](Stage& s) {
             auto setup = s.setUpWithSeats();
             setup->onSettings();
             s.app->settle();
         }},
        {"species_viewer",
         [](Stage& s) {
             s.push(s.app->navigator().createScreen(ScreenNames::SPECIES_VIEWER_SCREEN,
                                                    runtime::Value(Species::Duduz())));
         }},
        {"game_finished",
         [](Stage& s) {
             auto setup = s.setUpWithSeats();
             setup->onStart();
             s.app->settle();
             s.push(s.app->navigator().createScreen(ScreenNames::GAME_FINISHED_SCREEN));
         }},
    };
}

// More than one colour: a blank or a flat window is no picture.
bool drawsSomething(const engine::texture::Bitmap& b) {
    std::set<uint32_t> colours;
    for (size_t i = 0; i + 3 < b.rgba.size() && colours.size() < 16; i += 4 * 97) {
        colours.insert(uint32_t(b.rgba[i]) << 16 | uint32_t(b.rgba[i + 1]) << 8 | b.rgba[i + 2]);
    }
    return colours.size() >= 16;
}

int usage() {
    std::fprintf(stderr, "usage: tavimore_gallery --out DIR [--screen NAME] [--size WxH] [--check]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    std::string only;
    std::vector<Size> sizes{{1024, 745}, {1366, 768}, {2560, 1440}};
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--screen" && i + 1 < argc) {
            only = argv[++i];
        } else if (arg == "--size" && i + 1 < argc) {
            Size s{};
            if (std::sscanf(argv[++i], "%dx%d", &s.width, &s.height) != 2 || s.width <= 0 || s.height <= 0)
                return usage();
            sizes = {s};
        } else if (arg == "--check") {
            check = true;
        } else {
            return usage();
        }
    }
    if (out.empty()) return usage();
    std::filesystem::create_directories(out);
    const auto all = screens();
    int failures = 0;
    int drawn = 0;
    for (const Size size : sizes) {
        for (const Screen& screen : all) {
            if (!only.empty() && only != screen.name) continue;
            const std::string file =
                (out / (std::string(screen.name) + "_" + std::to_string(size.width) + "x" +
                        std::to_string(size.height) + ".png"))
                    .string();
            std::string why;
            auto platform = enginetest::headlessPlatform(size.width, size.height, why, 60);
            if (!platform || !platform->hasGraphics()) {
                std::fprintf(stderr, "tavimore_gallery: no offscreen GL window: %s\n", why.c_str());
                return 1;
            }
            try {
                Stage stage(size, platform);
                if (!stage.start()) throw std::runtime_error("the program never started");
                screen.show(stage);
                engine::texture::PngCodec::writeFile(file, stage.capture());
                ++drawn;
                if (check && !drawsSomething(engine::texture::PngCodec::readFile(file))) {
                    std::fprintf(stderr, "tavimore_gallery: %s is blank\n", file.c_str());
                    ++failures;
                }
                std::printf("%s\n", file.c_str());
            } catch (const std::exception& e) {
                std::fprintf(stderr, "tavimore_gallery: %s: %s\n", file.c_str(), e.what());
                ++failures;
            }
        }
    }
    if (drawn == 0 && failures == 0) {
        std::fprintf(stderr, "tavimore_gallery: no screen named %s\n", only.c_str());
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
