#pragma once

#include <cstdint>
#include <vector>

#include "runtime/geom/Matrix.h"
#include "engine/render/RenderBackend.h"

namespace engine::render {

// Walks the display tree for one frame: it carries the current transform
// (object space to stage space) and alpha on a stack as containers descend
// into their children, and hands drawing to the backend.
class Painter {
public:
    struct State {
        runtime::geom::Matrix modelviewMatrix;
        double alpha = 1;
    };

    explicit Painter(RenderBackend& backend);

    RenderBackend& backend() noexcept { return _backend; }
    const State& state() const noexcept { return _stack.back(); }

    // Saves the current state; each push needs its pop.
    void pushState();
    // An illegal-operation error when nothing was pushed.
    void popState();
    // An object's own transformation, applied before the current one.
    void prependMatrix(const runtime::geom::Matrix& m);
    void multiplyAlpha(double alpha) noexcept { _stack.back().alpha *= alpha; }

    // Objects drawn in this frame (every visible object counts one).
    uint64_t drawnObjects() const noexcept { return _drawnObjects; }
    void countDrawnObject() noexcept { ++_drawnObjects; }

private:
    RenderBackend& _backend;
    std::vector<State> _stack;
    uint64_t _drawnObjects = 0;
};

}  // namespace engine::render
