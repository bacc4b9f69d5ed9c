#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "tavimore/display/game/tween/ColonizationShipsTween.h"
#include "tavimore/display/game/tween/PlanetTransitionTween.h"
#include "tavimore/display/game/tween/PulseTween.h"
#include "tavimore/locale/LocaleService.h"

namespace displaytest {

// The built UI and Game atlases and the popups' fonts, read once per test
// program. The popups are tested and pictured on the game's own art: their
// layouts take many numbers from the art's fixed sizes.
inline std::shared_ptr<engine::assets::AssetStore> popupAssets() {
    static const std::shared_ptr<engine::assets::AssetStore> built = [] {
        auto s = std::make_shared<engine::assets::AssetStore>();
        const std::string folder = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/";
        for (const char* atlas : {"UI", "Game", "Background"}) {
            s->loadAtlas(folder + atlas + ".atlas");
        }
        for (const char* font :
             {"hero_glow_11pt", "hero_glow_14pt", "hero_glow_18pt", "hero_glow_30pt", "tavimore_23pt", "hero_24pt",
              "hero_digits_11pt", "hero_glow_digits_11pt", "tavimore_blue_gradient_14pt"}) {
            s->loadFont(folder + font + ".font");
        }
        return s;
    }();
    auto store = std::make_shared<engine::assets::AssetStore>();
    for (const char* atlas : {"UI", "Game", "Background"}) {
        store->addAtlas(atlas, built->atlas(atlas));
    }
    for (const std::string& font : built->fontNames()) {
        store->addFont(font, built->font(font));
    }
    return store;
}

// The en_US bundles the popups read.
inline std::shared_ptr<tavimore::locale::LocaleService> popupTexts() {
    static const std::shared_ptr<tavimore::locale::LocaleService> texts = [] {
        auto t = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
        t->loadBundles("en_US", {"game_ui", "resource_ui", "ship_ui", "species_ui"});
        return t;
    }();
    return texts;
}

// The shared looping clocks at known values (the glow frames' pulsing dots,
// the planets' surfaces and colony ships), so that a picture stands still
// whatever ran before it.
inline void stillClocks() {
    using namespace tavimore::display::game::tween;
    PulseTween& pulse = PulseTween::instance();
    pulse.advanceTime(2 * PulseTween::DURATION - pulse.time() + 1.25);
    PlanetTransitionTween& surfaces = PlanetTransitionTween::instance();
    surfaces.advanceTime(PlanetTransitionTween::DURATION - surfaces.time() + 3.7);
    ColonizationShipsTween& ships = ColonizationShipsTween::instance();
    ships.advanceTime(ColonizationShipsTween::DURATION - ships.time() + 1);
}

// An engine on the in-memory platform, of the UI layer's size, whose root
// holds one popup at the origin; touches are taken at the next frame.
struct PopupTouchScene {
    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(1024, 768);
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::shared_ptr<engine::core::Engine> engine;

    PopupTouchScene() {
        platform->recordingRenderer().setRecording(false);
        engine = std::make_shared<engine::core::Engine>(platform, [r = root] { return r; });
        engine->start();
        frame();
    }
    void frame(double dt = 0.05) { platform->advanceFrame(dt); }
    // A tap at the middle of an object, given in the root's space.
    void tapOn(const engine::displaylist::DisplayObject& object) {
        const runtime::geom::Rectangle b = object.getBounds(root.get());
        const double x = b.x + b.width / 2;
        const double y = b.y + b.height / 2;
        platform->pointerDown(0, x, y);
        frame();
        platform->pointerUp(0, x, y);
        frame();
    }
};

}  // namespace displaytest
