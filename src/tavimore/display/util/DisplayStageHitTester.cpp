/*
 * Resolves a touch to a display object, preferring a target already found over a new search of the
 * stage.
 */
#include "tavimore/display/util/DisplayStageHitTester.h"

#include "engine/core/Engine.h"
#include "engine/displaylist/Stage.h"
#include "runtime/error/ArgumentError.h"

namespace tavimore::display::util {

DisplayStageHitTester::DisplayStageHitTester(const std::shared_ptr<engine::core::Engine>& engine) : _engine(engine) {
    if (!engine) throw runtime::error::ArgumentError("Display engine must be set up first.");
}

engine::displaylist::DisplayObject* DisplayStageHitTester::hitTest(const runtime::geom::Point& stagePoint,
                                                                   engine::displaylist::DisplayObject* possibleTarget) {
    if (possibleTarget) return possibleTarget;
    // The engine is held weakly, so once it is gone the answer is null, the same as a miss.
    auto engine = _engine.lock();
    return engine ? engine->stage()->hitTest(stagePoint, true) : nullptr;
}

}  // namespace tavimore::display::util
