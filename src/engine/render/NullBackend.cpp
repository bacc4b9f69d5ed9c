/*
 * Counts frame begins and ends separately and overwrites the stored sizes, viewport and clear
 * colour, so they describe the latest beginFrame alone.
 */
#include "engine/render/NullBackend.h"

namespace engine::render {

void NullBackend::beginFrame(int32_t drawableWidth, int32_t drawableHeight, const PixelRect& viewport,
                             uint32_t clearColor) {
    ++_framesBegun;
    _drawableWidth = drawableWidth;
    _drawableHeight = drawableHeight;
    _viewport = viewport;
    _clearColor = clearColor;
}

void NullBackend::endFrame() {
    ++_framesEnded;
}

}  // namespace engine::render
