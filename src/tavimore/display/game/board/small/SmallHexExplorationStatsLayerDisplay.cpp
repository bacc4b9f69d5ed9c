/*
 * Fixes the exploration statistics layer to the small hex size and supplies the matching display,
 * whose text positions are adjusted for that size, whenever the base calls createNewHexDisplay().
 */
#include "tavimore/display/game/board/small/SmallHexExplorationStatsLayerDisplay.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/small/SmallHexExplorationStatsDisplay.h"

namespace tavimore::display::game::board::small {

ORVIK_DEFINE_CLASS(SmallHexExplorationStatsLayerDisplay,
                   "com.veltrane.display.game.board.small::SmallHexExplorationStatsLayerDisplay",
                   base::HexExplorationStatsLayerDisplay)

SmallHexExplorationStatsLayerDisplay::SmallHexExplorationStatsLayerDisplay(
    int32_t hexRadius, std::shared_ptr<const engine::assets::AssetStore> assetManager,
    std::shared_ptr<const locale::LocaleService> localeService)
    : HexExplorationStatsLayerDisplay(*HexSize::Small(), hexRadius, std::move(assetManager), std::move(localeService)) {
}

base::HexExplorationStatsDisplayPtr SmallHexExplorationStatsLayerDisplay::createNewHexDisplay() {
    // The accessors return what the constructor moved into the base, so the layer and its displays
    // work with the same assets and locale.
    return std::make_shared<SmallHexExplorationStatsDisplay>(assetManager(), localeService());
}

}  // namespace tavimore::display::game::board::small
