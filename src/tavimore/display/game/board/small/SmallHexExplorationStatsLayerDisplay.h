/*
 * Declares the small-size exploration statistics layer, which fixes the hex size in its
 * constructor and the kind of display in its one override.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/display/game/board/base/HexExplorationStatsLayerDisplay.h"

namespace tavimore::display::game::board::small {

// The exploration odds layer of HexSize::Small(), holding SmallHexExplorationStatsDisplay.
class SmallHexExplorationStatsLayerDisplay final : public base::HexExplorationStatsLayerDisplay {
    ORVIK_CLASS(SmallHexExplorationStatsLayerDisplay)
public:
    SmallHexExplorationStatsLayerDisplay(int32_t hexRadius,
                                         std::shared_ptr<const engine::assets::AssetStore> assetManager,
                                         std::shared_ptr<const locale::LocaleService> localeService);

protected:
    // The display made here must be the small one too, or its texts would be laid out for a
    // different hex size than the layer's.
    base::HexExplorationStatsDisplayPtr createNewHexDisplay() override;
};

}  // namespace tavimore::display::game::board::small
