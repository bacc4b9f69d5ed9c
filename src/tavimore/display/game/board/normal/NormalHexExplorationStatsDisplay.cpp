/*
 * Binds the base exploration statistics display to the normal hex size and passes both services on
 * to it by move. It overrides no layout, so the base's own arrangement of the texts is what this
 * size uses.
 */
#include "tavimore/display/game/board/normal/NormalHexExplorationStatsDisplay.h"

#include <cmath>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/HexSize.h"

namespace tavimore::display::game::board::normal {

ORVIK_DEFINE_CLASS(NormalHexExplorationStatsDisplay,
                   "com.veltrane.display.game.board.normal::NormalHexExplorationStatsDisplay",
                   base::HexExplorationStatsDisplay)

NormalHexExplorationStatsDisplay::NormalHexExplorationStatsDisplay(
    std::shared_ptr<const engine::assets::AssetStore> assetManager,
    std::shared_ptr<const locale::LocaleService> localeService)
    : HexExplorationStatsDisplay(*HexSize::Normal(), std::move(assetManager), std::move(localeService)) {}

}  // namespace tavimore::display::game::board::normal
