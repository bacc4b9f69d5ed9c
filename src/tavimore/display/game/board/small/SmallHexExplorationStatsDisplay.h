#pragma once

#include <memory>

#include "tavimore/display/game/board/base/HexExplorationStatsDisplay.h"

namespace tavimore::display::game::board::small {

// The exploration odds of one hex on HexSize::Small().
class SmallHexExplorationStatsDisplay final : public base::HexExplorationStatsDisplay {
    ORVIK_CLASS(SmallHexExplorationStatsDisplay)
public:
    SmallHexExplorationStatsDisplay(std::shared_ptr<const engine::assets::AssetStore> assetManager,
                                    std::shared_ptr<const locale::LocaleService> localeService);

protected:
    // The ring label and second line sit higher on the small hexagon.
    void layoutComponents() override;
};

}  // namespace tavimore::display::game::board::small
