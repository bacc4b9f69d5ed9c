/*
 * Runs an engine without a window so that touch tests can play pointers step by step. Each of
 * down, move and up hands the event to the platform and then advances one frame, so its effects
 * can be checked on return.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/platform/MemoryPlatform.h"

namespace enginetest {

// An engine on the in-memory platform with a root sprite; touches are
// played through the platform and taken at the next frame.
struct TouchScene {
    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(200, 100);
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::shared_ptr<engine::core::Engine> engine;

    TouchScene() {
        platform->recordingRenderer().setRecording(false);
        // The engine gets the same sprite the scene holds, so children added to root later are on
        // the stage.
        engine = std::make_shared<engine::core::Engine>(platform, [r = root] { return r; });
        engine->start();
        frame();
    }
    void frame(double dt = 0.05) { platform->advanceFrame(dt); }
    void down(int id, double x, double y, double dt = 0.05) {
        platform->pointerDown(id, x, y);
        frame(dt);
    }
    void move(int id, double x, double y, double dt = 0.05) {
        platform->pointerMove(id, x, y);
        frame(dt);
    }
    void up(int id, double x, double y, double dt = 0.05) {
        platform->pointerUp(id, x, y);
        frame(dt);
    }
    // Takes two frames, 0.1 seconds in all, with the pointer staying in place.
    void tap(double x, double y) {
        down(0, x, y);
        up(0, x, y);
    }
};

}  // namespace enginetest
