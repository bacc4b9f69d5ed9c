/*
 * Ties the base hex grid to the normal hex size; the radius and the texture stay the caller's
 * choice, and no behaviour is added here.
 */
#include "tavimore/display/game/board/normal/NormalHexGridDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/HexSize.h"

namespace tavimore::display::game::board::normal {

ORVIK_DEFINE_CLASS(NormalHexGridDisplay, "com.veltrane.display.game.board.normal::NormalHexGridDisplay",
                   base::HexGridDisplay)

NormalHexGridDisplay::NormalHexGridDisplay(int32_t hexRadius, const engine::texture::TexturePtr& texture)
    : HexGridDisplay(*HexSize::Normal(), hexRadius, texture) {}

}  // namespace tavimore::display::game::board::normal
