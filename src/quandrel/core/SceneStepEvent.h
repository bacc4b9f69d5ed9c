#pragma once

#include <string>

#include "quandrel/core/SceneEvent.h"
#include "runtime/ClassDecl.h"

namespace quandrel {
class QuandrelInternal;
}

namespace quandrel::core {

// The scene's "step", once per rendered frame with the frame's elapsed time.
class SceneStepEvent : public SceneEvent {
    ORVIK_CLASS(SceneStepEvent)
public:
    static constexpr const char* STEP = "step";

    explicit SceneStepEvent(std::string type = STEP);

    // Seconds since the previous frame.
    double dt() const noexcept { return _dt; }

private:
    friend class SceneNode;
    friend class ::quandrel::QuandrelInternal;
    SceneStepEvent& resetDt(double dt) noexcept {
        _dt = dt;
        reset();
        return *this;
    }

    double _dt = 0;
};

}  // namespace quandrel::core
