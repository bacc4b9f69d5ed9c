/*
 * Builds the badge-only fleet marker by giving the shared base null for two of its textures and an
 * empty list, so that colour, count background and digits are what remains to draw with.
 */
#include "tavimore/display/game/board/small/fleet/SmallFleetDisplay.h"

#include "runtime/ClassBuilder.h"

namespace tavimore::display::game::board::small::fleet {

ORVIK_DEFINE_CLASS(SmallFleetDisplay, "com.veltrane.display.game.board.small.fleet::SmallFleetDisplay",
                   base::fleet::FleetDisplay)

SmallFleetDisplay::SmallFleetDisplay(uint32_t color, engine::texture::TexturePtr countBgTexture,
                                     std::vector<engine::texture::TexturePtr> digitTextures)
    : FleetDisplay(color, nullptr, std::move(countBgTexture), nullptr, {}, std::move(digitTextures)) {}

}  // namespace tavimore::display::game::board::small::fleet
