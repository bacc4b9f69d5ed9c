/*
 * Fixes the hex layer to the small size and makes the matching tiles. The base keeps the radius,
 * margins and assets, and gets a tile through createNewHexDisplay().
 */
#include "tavimore/display/game/board/small/SmallHexLayerDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/small/SmallHexDisplay.h"

namespace tavimore::display::game::board::small {

ORVIK_DEFINE_CLASS(SmallHexLayerDisplay, "com.veltrane.display.game.board.small::SmallHexLayerDisplay",
                   base::HexLayerDisplay)

SmallHexLayerDisplay::SmallHexLayerDisplay(int32_t hexRadius,
                                           std::shared_ptr<const engine::assets::AssetStore> assetManager,
                                           double widthMargin, double heightMargin)
    : HexLayerDisplay(*HexSize::Small(), hexRadius, std::move(assetManager), widthMargin, heightMargin) {}

base::HexDisplayPtr SmallHexLayerDisplay::createNewHexDisplay(int32_t uniqueID, int32_t planetCount) {
    // Tile and layer must agree on the hex size: both use HexSize::Small(). The assets come from
    // the base, where the constructor moved them.
    return std::make_shared<SmallHexDisplay>(uniqueID, planetCount, assetManager());
}

}  // namespace tavimore::display::game::board::small
