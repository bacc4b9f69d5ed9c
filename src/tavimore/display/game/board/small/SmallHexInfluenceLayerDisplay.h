#pragma once

#include <cstdint>

#include "tavimore/display/game/board/base/HexInfluenceLayerDisplay.h"

namespace tavimore::display::game::board::small {

// The influence layer on HexSize::Small(): rings reaching in to 0.65 of the hexagon.
class SmallHexInfluenceLayerDisplay final : public base::HexInfluenceLayerDisplay {
    ORVIK_CLASS(SmallHexInfluenceLayerDisplay)
public:
    static constexpr double INNER_RATIO = 0.65;

    SmallHexInfluenceLayerDisplay(int32_t hexRadius, const engine::texture::TexturePtr& gradientTexture);
};

}  // namespace tavimore::display::game::board::small
