#pragma once

#include <memory>

#include "engine/displaylist/Image.h"

namespace tavimore::display::components {

// A colony ship circling its planet: pivot at the bottom centre; every
// drawing turns it to its angle offset plus ColonizationShipsTween's `angle`
// and draws with that rotation in the same frame. Drawn by a container that
// pushed its transformation (as the engine's containers do).
class ColonyShipImage : public engine::displaylist::Image {
    ORVIK_CLASS(ColonyShipImage)
public:
    ColonyShipImage(engine::texture::TexturePtr texture, double angleOffset);

    double angleOffset() const noexcept { return _angleOffset; }
    void render(engine::render::RenderState& state, double parentAlpha) override;

private:
    double _angleOffset;
};

}  // namespace tavimore::display::components
