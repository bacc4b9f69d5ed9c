/*
 * Ties the base rotation display to the small hex size and hands on the edge and wormhole textures
 * unchanged, so the caller has to pick ones that fit the smaller hexagon.
 */
#include "tavimore/display/game/board/small/SmallHexRotationDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/HexSize.h"

namespace tavimore::display::game::board::small {

ORVIK_DEFINE_CLASS(SmallHexRotationDisplay, "com.veltrane.display.game.board.small::SmallHexRotationDisplay",
                   base::HexRotationDisplay)

SmallHexRotationDisplay::SmallHexRotationDisplay(const engine::texture::TexturePtr& edgeTexture,
                                                 const engine::texture::TexturePtr& wormholeTexture)
    : HexRotationDisplay(*HexSize::Small(), edgeTexture, wormholeTexture) {}

}  // namespace tavimore::display::game::board::small
