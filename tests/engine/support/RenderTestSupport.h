/*
 * Renders a display object without a window, through a RenderState into a renderer that records
 * its draws, so tests can compare draw calls as data. It also makes single-colour textures whose
 * label identifies them in those records.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/DisplayObject.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/RenderState.h"
#include "engine/texture/Bitmap.h"
#include "engine/texture/ConcreteTexture.h"

namespace enginetest {

// A stage-sized frame drawn with the recording renderer: draw() renders
// one object as the stage would and keeps the renderer's records.
class RecordedFrame {
public:
    // A stage size of 0 or less falls back to the frame's size in pixels. With 100 × 100 pixels
    // and a stage of 50 × 50, one stage unit covers two pixels.
    explicit RecordedFrame(int32_t width = 100, int32_t height = 100, double stageWidth = 0, double stageHeight = 0)
        : _width(width),
          _height(height),
          _stageWidth(stageWidth > 0 ? stageWidth : width),
          _stageHeight(stageHeight > 0 ? stageHeight : height) {}

    void draw(engine::displaylist::DisplayObject& object) {
        engine::render::PixelRect vp{0, 0, _width, _height};
        renderer.beginFrame(_width, _height, vp, 0);
        state.nextFrame(_stageWidth, _stageHeight, vp);
        state.pushMatrix();
        // The object's own transformation is applied here, standing in for the parent that would
        // do it.
        state.prependMatrix(object.transformationMatrix());
        object.render(state, 1);
        state.popMatrix();
        // Quads still waiting in the batch must be drawn before the frame ends, or they would be
        // missing from the records.
        state.finishQuadBatch();
        renderer.endFrame();
    }

    engine::render::RecordingRenderer renderer;
    // Refers to the renderer above, which therefore has to be declared first.
    engine::render::RenderState state{renderer};

private:
    int32_t _width;
    int32_t _height;
    double _stageWidth;
    double _stageHeight;
};

// A page texture of one colour (0xRRGGBBAA) named `label`.
inline std::shared_ptr<engine::texture::ConcreteTexture> page(int32_t w, int32_t h, const std::string& label,
                                                              uint32_t rgba = 0xFFFFFFFF, double scale = 1) {
    return std::make_shared<engine::texture::ConcreteTexture>(engine::texture::Bitmap(w, h, rgba), scale, false,
                                                              label);
}

}  // namespace enginetest
