/*
 * Declares the normal-size rotation display; the two textures come from the caller and the size is
 * fixed by the class, so it is not a parameter.
 */
#pragma once

#include "tavimore/display/game/board/base/HexRotationDisplay.h"

namespace tavimore::display::game::board::normal {

// The rotation ring on HexSize::Normal().
class NormalHexRotationDisplay final : public base::HexRotationDisplay {
    ORVIK_CLASS(NormalHexRotationDisplay)
public:
    NormalHexRotationDisplay(const engine::texture::TexturePtr& edgeTexture,
                             const engine::texture::TexturePtr& wormholeTexture);
};

}  // namespace tavimore::display::game::board::normal
