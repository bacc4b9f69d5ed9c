/*
 * Keeps transform and alpha on a stack whose bottom entry popState refuses to remove, so there is
 * always a current state.
 */
#include "engine/render/Painter.h"

#include "runtime/error/IllegalOperationError.h"

namespace engine::render {

Painter::Painter(RenderBackend& backend) : _backend(backend) {
    _stack.reserve(16);
    _stack.emplace_back();
}

void Painter::pushState() {
    // Copies the top, so later changes vanish at the pop.
    _stack.push_back(_stack.back());
}

void Painter::popState() {
    if (_stack.size() <= 1) {
        throw runtime::error::IllegalOperationError("popState without pushState");
    }
    _stack.pop_back();
}

void Painter::prependMatrix(const runtime::geom::Matrix& m) {
    State& s = _stack.back();
    s.modelviewMatrix = m.then(s.modelviewMatrix);
}

}  // namespace engine::render
