#pragma once

#include <memory>

#include "engine/input/TouchesManager.h"

namespace engine::core {
class Engine;
}

namespace tavimore::display::util {

// The application's gesture input, installed once the display engine runs:
// a touches manager on the main thread, fed by the stage's touches
// (DisplayInputAdapter), giving a touch only to the object it hit
// (DisplayListAdapter without target or full hierarchy) and finding that
// object with DisplayStageHitTester at priority -1. Recognisers made from
// then on take their touches from it.
class GestureAdapters {
public:
    GestureAdapters() = delete;

    // The manager installed (argument errors as the adapters' without an engine).
    static std::shared_ptr<engine::input::TouchesManager> install(const std::shared_ptr<engine::core::Engine>& engine);
    // Stops the thread's manager and installs none.
    static void uninstall();
};

}  // namespace tavimore::display::util
