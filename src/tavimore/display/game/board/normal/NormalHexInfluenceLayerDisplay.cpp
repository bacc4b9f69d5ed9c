/*
 * Ties the base influence layer to the normal hex size and to this class's own inner ratio. The
 * ratio is a static constant, so it can be passed to the base before this object is constructed.
 */
#include "tavimore/display/game/board/normal/NormalHexInfluenceLayerDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/HexSize.h"

namespace tavimore::display::game::board::normal {

ORVIK_DEFINE_CLASS(NormalHexInfluenceLayerDisplay,
                   "com.veltrane.display.game.board.normal::NormalHexInfluenceLayerDisplay",
                   base::HexInfluenceLayerDisplay)

NormalHexInfluenceLayerDisplay::NormalHexInfluenceLayerDisplay(int32_t hexRadius,
                                                               const engine::texture::TexturePtr& gradientTexture)
    : HexInfluenceLayerDisplay(*HexSize::Normal(), hexRadius, gradientTexture, INNER_RATIO) {}

}  // namespace tavimore::display::game::board::normal
