/*
 * Ties the base rotation display to the normal hex size, passing through the edge and wormhole
 * textures as given. The caller must therefore choose textures that suit this size of hexagon.
 */
#include "tavimore/display/game/board/normal/NormalHexRotationDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/HexSize.h"

namespace tavimore::display::game::board::normal {

ORVIK_DEFINE_CLASS(NormalHexRotationDisplay, "com.veltrane.display.game.board.normal::NormalHexRotationDisplay",
                   base::HexRotationDisplay)

NormalHexRotationDisplay::NormalHexRotationDisplay(const engine::texture::TexturePtr& edgeTexture,
                                                   const engine::texture::TexturePtr& wormholeTexture)
    : HexRotationDisplay(*HexSize::Normal(), edgeTexture, wormholeTexture) {}

}  // namespace tavimore::display::game::board::normal
