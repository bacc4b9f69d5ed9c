/*
 * Declares the small-size hex grid; callers give a radius and a texture, while the hex size
 * follows from choosing this class.
 */
#pragma once

#include <cstdint>

#include "tavimore/display/game/board/base/HexGridDisplay.h"

namespace tavimore::display::game::board::small {

// The hex grid on HexSize::Small().
class SmallHexGridDisplay final : public base::HexGridDisplay {
    ORVIK_CLASS(SmallHexGridDisplay)
public:
    SmallHexGridDisplay(int32_t hexRadius, const engine::texture::TexturePtr& texture);
};

}  // namespace tavimore::display::game::board::small
