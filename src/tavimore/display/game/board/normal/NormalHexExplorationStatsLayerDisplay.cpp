/*
 * Fixes the exploration statistics layer to the normal hex size and tells it which display to put
 * in a hex. The base asks for a display through createNewHexDisplay().
 */
#include "tavimore/display/game/board/normal/NormalHexExplorationStatsLayerDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/normal/NormalHexExplorationStatsDisplay.h"

namespace tavimore::display::game::board::normal {

ORVIK_DEFINE_CLASS(NormalHexExplorationStatsLayerDisplay,
                   "com.veltrane.display.game.board.normal::NormalHexExplorationStatsLayerDisplay",
                   base::HexExplorationStatsLayerDisplay)

NormalHexExplorationStatsLayerDisplay::NormalHexExplorationStatsLayerDisplay(
    int32_t hexRadius, std::shared_ptr<const engine::assets::AssetStore> assetManager,
    std::shared_ptr<const locale::LocaleService> localeService)
    : HexExplorationStatsLayerDisplay(*HexSize::Normal(), hexRadius, std::move(assetManager),
                                      std::move(localeService)) {}

base::HexExplorationStatsDisplayPtr NormalHexExplorationStatsLayerDisplay::createNewHexDisplay() {
    // The constructor moved both services into the base, so they are fetched back through its
    // accessors, and a new display works with the same ones as its layer.
    return std::make_shared<NormalHexExplorationStatsDisplay>(assetManager(), localeService());
}

}  // namespace tavimore::display::game::board::normal
