#pragma once

#include <memory>

#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "engine/render/RecordingRenderer.h"
#include "tavimore/display/support/HudArt.h"

namespace displaytest {

// A HUD panel on the stage of an engine on the in-memory platform, with
// the game's UI art; frames draw through the recording renderer.
template <typename Panel>
struct HudPanelScene {
    std::shared_ptr<engine::assets::AssetStore> art = hudArt();
    std::shared_ptr<tavimore::locale::LocaleService> texts = hudTexts();
    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(1024, 768);
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::shared_ptr<engine::core::Engine> engine;
    std::shared_ptr<Panel> panel;

    HudPanelScene() {
        engine = std::make_shared<engine::core::Engine>(platform, [r = root] { return r; });
        engine->start();
        panel = std::make_shared<Panel>(*art, *texts);
        panel->setPosition(20, 20);
        root->addChild(panel);
        frame();
    }
    ~HudPanelScene() {
        root->removeChildren();
        engine.reset();
    }
    void frame() { platform->advanceFrame(0.016); }
    engine::render::RecordingRenderer& renderer() { return platform->recordingRenderer(); }
    // Triangles drawn in the last frame, all draws together.
    int32_t triangles() {
        int32_t n = 0;
        for (const auto& d : renderer().draws())
            n += d.triangles;
        return n;
    }
};

}  // namespace displaytest
