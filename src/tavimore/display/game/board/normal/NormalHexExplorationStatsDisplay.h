/*
 * Declares the normal-size variant of the exploration statistics display, which differs from its
 * base only in the hex size that its constructor fixes; callers supply the assets and the locale.
 */
#pragma once

#include <memory>

#include "tavimore/display/game/board/base/HexExplorationStatsDisplay.h"

namespace tavimore::display::game::board::normal {

// The exploration odds of one hex on HexSize::Normal().
class NormalHexExplorationStatsDisplay final : public base::HexExplorationStatsDisplay {
    ORVIK_CLASS(NormalHexExplorationStatsDisplay)
public:
    NormalHexExplorationStatsDisplay(std::shared_ptr<const engine::assets::AssetStore> assetManager,
                                     std::shared_ptr<const locale::LocaleService> localeService);
};

}  // namespace tavimore::display::game::board::normal
