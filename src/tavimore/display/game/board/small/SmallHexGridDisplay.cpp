/*
 * Ties the base hex grid to the small hex size; radius and texture are handed on unchanged, and
 * the grid's behaviour is entirely the base's.
 */
#include "tavimore/display/game/board/small/SmallHexGridDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/HexSize.h"

namespace tavimore::display::game::board::small {

ORVIK_DEFINE_CLASS(SmallHexGridDisplay, "com.veltrane.display.game.board.small::SmallHexGridDisplay",
                   base::HexGridDisplay)

SmallHexGridDisplay::SmallHexGridDisplay(int32_t hexRadius, const engine::texture::TexturePtr& texture)
    : HexGridDisplay(*HexSize::Small(), hexRadius, texture) {}

}  // namespace tavimore::display::game::board::small
