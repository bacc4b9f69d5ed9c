/*
 * Draws a ship at an angle read afresh from the shared tween on each drawing, so ships with
 * different offsets turn in step.
 */
#include "tavimore/display/components/ColonyShipImage.h"

#include "engine/render/RenderState.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/tween/ColonizationShipsTween.h"

namespace tavimore::display::components {

ORVIK_DEFINE_CLASS(ColonyShipImage, "com.veltrane.display.components::ColonyShipImage", engine::displaylist::Image)

ColonyShipImage::ColonyShipImage(engine::texture::TexturePtr texture, double angleOffset)
    : Image(std::move(texture)), _angleOffset(angleOffset) {
    // The size is read through the member function because the parameter of the same name has been
    // moved from.
    setPivotX(this->texture()->width() / 2);
    setPivotY(this->texture()->height());
}

void ColonyShipImage::render(engine::render::RenderState& state, double parentAlpha) {
    setRotation(_angleOffset + game::tween::ColonizationShipsTween::instance().angle());
    // The parent applied the rotation of the last drawing: apply this one's.
    state.popMatrix();
    // Pushing again restores the stack depth, so the caller's own pop still matches.
    state.pushMatrix();
    state.prependMatrix(transformationMatrix());
    Image::render(state, parentAlpha);
}

}  // namespace tavimore::display::components
