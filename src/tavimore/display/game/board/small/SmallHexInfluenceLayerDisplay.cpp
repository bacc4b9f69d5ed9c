/*
 * Ties the base influence layer to the small hex size and this class's inner ratio, 0.65 against
 * 0.75 on the normal size, so the rings take up a larger share of the small hexagon.
 */
#include "tavimore/display/game/board/small/SmallHexInfluenceLayerDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/HexSize.h"

namespace tavimore::display::game::board::small {

ORVIK_DEFINE_CLASS(SmallHexInfluenceLayerDisplay,
                   "com.veltrane.display.game.board.small::SmallHexInfluenceLayerDisplay",
                   base::HexInfluenceLayerDisplay)

SmallHexInfluenceLayerDisplay::SmallHexInfluenceLayerDisplay(int32_t hexRadius,
                                                             const engine::texture::TexturePtr& gradientTexture)
    : HexInfluenceLayerDisplay(*HexSize::Small(), hexRadius, gradientTexture, INNER_RATIO) {}

}  // namespace tavimore::display::game::board::small
