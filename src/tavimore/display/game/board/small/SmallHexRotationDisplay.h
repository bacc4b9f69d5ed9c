/*
 * Adds nothing to the shared rotation ring but a constructor taking the edge and wormhole
 * textures, and closes the class to further subclassing.
 */
#pragma once

#include "tavimore/display/game/board/base/HexRotationDisplay.h"

namespace tavimore::display::game::board::small {

// The rotation ring on HexSize::Small().
class SmallHexRotationDisplay final : public base::HexRotationDisplay {
    ORVIK_CLASS(SmallHexRotationDisplay)
public:
    SmallHexRotationDisplay(const engine::texture::TexturePtr& edgeTexture,
                            const engine::texture::TexturePtr& wormholeTexture);
};

}  // namespace tavimore::display::game::board::small
