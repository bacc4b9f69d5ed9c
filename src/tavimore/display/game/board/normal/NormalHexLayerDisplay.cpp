/*
 * Fixes the hex layer to the normal size and makes its tiles. Radius and margins go straight to
 * the base, which obtains a tile through createNewHexDisplay().
 */
#include "tavimore/display/game/board/normal/NormalHexLayerDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/normal/NormalHexDisplay.h"

namespace tavimore::display::game::board::normal {

ORVIK_DEFINE_CLASS(NormalHexLayerDisplay, "com.veltrane.display.game.board.normal::NormalHexLayerDisplay",
                   base::HexLayerDisplay)

NormalHexLayerDisplay::NormalHexLayerDisplay(int32_t hexRadius,
                                             std::shared_ptr<const engine::assets::AssetStore> assetManager,
                                             double widthMargin, double heightMargin)
    : HexLayerDisplay(*HexSize::Normal(), hexRadius, std::move(assetManager), widthMargin, heightMargin) {}

base::HexDisplayPtr NormalHexLayerDisplay::createNewHexDisplay(int32_t uniqueID, int32_t planetCount) {
    // The asset store is read from the base, as the constructor's own pointer was moved there. The
    // tile sets itself up in its constructor, so it is returned ready built.
    return std::make_shared<NormalHexDisplay>(uniqueID, planetCount, assetManager());
}

}  // namespace tavimore::display::game::board::normal
