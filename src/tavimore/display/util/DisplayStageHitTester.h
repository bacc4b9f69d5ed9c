#pragma once

#include <memory>

#include "engine/input/TouchesManager.h"

namespace engine::core {
class Engine;
}

namespace tavimore::display::util {

// Finds what a touch hit for the gesture recognisers: the object the input
// already found, else the running engine's stage hit test for touch
// (invisible and untouchable objects passed over), which may find nothing.
class DisplayStageHitTester : public engine::input::TouchHitTester {
public:
    // An argument error "Display engine must be set up first." without an engine.
    explicit DisplayStageHitTester(const std::shared_ptr<engine::core::Engine>& engine);

    engine::displaylist::DisplayObject* hitTest(const runtime::geom::Point& stagePoint,
                                                engine::displaylist::DisplayObject* possibleTarget) override;

private:
    std::weak_ptr<engine::core::Engine> _engine;
};

}  // namespace tavimore::display::util
