#pragma once

#include <memory>

#include "engine/displaylist/Image.h"

namespace tavimore::display::components {

// An image that breathes with the board's shared pulse: every drawing sets
// its uniform scale to PulseTween's `pulse` and draws at that scale in the
// same frame. Drawn by a container that pushed its transformation (as the
// engine's containers do); a batched parent bakes it at the scale it had.
class PulseDotImage : public engine::displaylist::Image {
    ORVIK_CLASS(PulseDotImage)
public:
    explicit PulseDotImage(engine::texture::TexturePtr texture);
    void render(engine::render::RenderState& state, double parentAlpha) override;
};

}  // namespace tavimore::display::components
