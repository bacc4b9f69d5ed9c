/*
 * Rescales an image at each drawing from a pulse shared through one PulseTween instance, then
 * replaces the matrix its parent pushed and draws as a normal image.
 */
#include "tavimore/display/components/PulseDotImage.h"

#include "engine/render/RenderState.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/tween/PulseTween.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(PulseDotImage, "com.veltrane.display.components::PulseDotImage", engine::displaylist::Image)

PulseDotImage::PulseDotImage(engine::texture::TexturePtr texture) : Image(std::move(texture)) {}

void PulseDotImage::render(engine::render::RenderState& state, double parentAlpha) {
    setScale(game::tween::PulseTween::instance().pulse());
    // The parent applied the scale of the last drawing: apply this one's.
    state.popMatrix();
    // Pushing again keeps the stack depth as the parent left it, so the parent's own pop still
    // matches.
    state.pushMatrix();
    state.prependMatrix(transformationMatrix());
    Image::render(state, parentAlpha);
}

}  // namespace tavimore::display::components
