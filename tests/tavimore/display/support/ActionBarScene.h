#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClock.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"
#include "tavimore/display/components/MultiQuadBatch.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/game/ui/actions/ActionTriggeredNotice.h"
#include "tavimore/display/support/ActionBarAssets.h"

namespace displaytest {

// An action bar at (200, 100) on the stage of an engine on the in-memory
// platform, running on a clock of the test's own, with the test textures;
// `triggered` lists the bar's reports. Pointers are played in the bar's own
// space (id 0 the mouse, others fingers) and taken at the next frame.
struct ActionBarScene {
    static constexpr double kX = 200;
    static constexpr double kY = 100;
    using Bar = tavimore::display::game::ui::actions::ActionBarDisplay;

    engine::animation::AnimationClock clock;
    std::shared_ptr<engine::assets::AssetStore> assets;
    std::shared_ptr<tavimore::locale::LocaleService> texts = actionBarTexts();
    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(800, 200);
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::shared_ptr<engine::core::Engine> engine;
    std::shared_ptr<Bar> bar;
    std::vector<std::string> triggered;

    // The test textures unless told otherwise (the game's art: uiArtAssets()).
    explicit ActionBarScene(std::shared_ptr<engine::assets::AssetStore> store = actionBarAssets())
        : assets(std::move(store)) {
        platform->recordingRenderer().setRecording(false);
        engine = std::make_shared<engine::core::Engine>(platform, [r = root] { return r; });
        engine->start();
        frame();
        bar = std::make_shared<Bar>(*assets, *texts, clock);
        bar->setPosition(kX, kY);
        root->addChild(bar);
        bar->addNoticeListener(Bar::ACTION_TRIGGERED_EVENT, [this](engine::notice::Notice& n) {
            triggered.push_back(
                static_cast<tavimore::display::game::ui::actions::ActionTriggeredNotice&>(n).actionId());
        });
    }
    ~ActionBarScene() {
        root->removeChildren();
        engine.reset();
    }

    void frame() { platform->advanceFrame(0.016); }
    void down(double x, double y, int id = 0) {
        platform->pointerDown(id, kX + x, kY + y);
        frame();
    }
    void move(double x, double y, int id = 0) {
        platform->pointerMove(id, kX + x, kY + y);
        frame();
    }
    void up(double x, double y, int id = 0) {
        platform->pointerUp(id, kX + x, kY + y);
        frame();
    }
    // The six main actions with count 1, Explore leftmost, then the end-turn slider.
    void fillWithActions(bool slider = true) {
        bar->addActionDisplay(bar->createExploreActionDisplay(1));
        bar->addActionDisplay(bar->createInfluenceActionDisplay(1));
        bar->addActionDisplay(bar->createResearchActionDisplay(1));
        bar->addActionDisplay(bar->createUpgradeActionDisplay(1));
        bar->addActionDisplay(bar->createBuildActionDisplay(1));
        bar->addActionDisplay(bar->createMoveActionDisplay(1));
        if (slider) {
            bar->setSliderDisplay(bar->createEndTurnSliderDisplay());
        }
    }
};

// The alphas of a batch's quads under a blend mode (one per quad, its first corner's).
inline std::vector<double> quadAlphas(const tavimore::display::components::MultiQuadBatch& batch,
                                      engine::render::BlendMode mode) {
    std::vector<double> alphas;
    const auto* batches = batch.batches(tavimore::display::components::MultiQuadBatchIndex(mode));
    if (batches) {
        for (const auto& b : *batches) {
            for (int32_t q = 0; q < b->numQuads(); ++q) {
                alphas.push_back(b->vertexAlpha(q * 4));
            }
        }
    }
    return alphas;
}

}  // namespace displaytest
