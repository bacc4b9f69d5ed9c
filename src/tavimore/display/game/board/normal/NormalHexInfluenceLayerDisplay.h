#pragma once

#include <cstdint>

#include "tavimore/display/game/board/base/HexInfluenceLayerDisplay.h"

namespace tavimore::display::game::board::normal {

// The influence layer on HexSize::Normal(): rings reaching in to 0.75 of the hexagon.
class NormalHexInfluenceLayerDisplay final : public base::HexInfluenceLayerDisplay {
    ORVIK_CLASS(NormalHexInfluenceLayerDisplay)
public:
    static constexpr double INNER_RATIO = 0.75;

    NormalHexInfluenceLayerDisplay(int32_t hexRadius, const engine::texture::TexturePtr& gradientTexture);
};

}  // namespace tavimore::display::game::board::normal
