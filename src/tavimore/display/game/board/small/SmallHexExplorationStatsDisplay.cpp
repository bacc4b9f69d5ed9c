/*
 * Binds the exploration statistics display to the small hex size and moves two of its texts after
 * the base has laid everything out. The layout runs again from this constructor, so it must be
 * repeatable.
 */
#include "tavimore/display/game/board/small/SmallHexExplorationStatsDisplay.h"

#include <cmath>

#include "runtime/ClassBuilder.h"
#include "tavimore/display/game/board/HexSize.h"

namespace tavimore::display::game::board::small {

ORVIK_DEFINE_CLASS(SmallHexExplorationStatsDisplay,
                   "com.veltrane.display.game.board.small::SmallHexExplorationStatsDisplay",
                   base::HexExplorationStatsDisplay)

SmallHexExplorationStatsDisplay::SmallHexExplorationStatsDisplay(
    std::shared_ptr<const engine::assets::AssetStore> assetManager,
    std::shared_ptr<const locale::LocaleService> localeService)
    : HexExplorationStatsDisplay(*HexSize::Small(), std::move(assetManager), std::move(localeService)) {
    // The base laid itself out in its constructor, where this override is not yet reached.
    layoutComponents();
}

void SmallHexExplorationStatsDisplay::layoutComponents() {
    HexExplorationStatsDisplay::layoutComponents();
    // The base layout goes first so that these positions have the last word. For a height of 173,
    // a quarter is 43.25, cut to 43, which puts the type text at y = 9 and the sector text at 27.
    typeText().setPosition(0, std::trunc(size().height / 4) - 34);
    sectorText().setPosition(0, typeText().y() + 18);
}

}  // namespace tavimore::display::game::board::small
