/*
 * Declares the normal-size hex grid, whose constructor takes a radius and a texture but no size,
 * since the class fixes that.
 */
#pragma once

#include <cstdint>

#include "tavimore/display/game/board/base/HexGridDisplay.h"

namespace tavimore::display::game::board::normal {

// The hex grid on HexSize::Normal().
class NormalHexGridDisplay final : public base::HexGridDisplay {
    ORVIK_CLASS(NormalHexGridDisplay)
public:
    NormalHexGridDisplay(int32_t hexRadius, const engine::texture::TexturePtr& texture);
};

}  // namespace tavimore::display::game::board::normal
