#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/display/game/board/base/HexLayerDisplay.h"

namespace tavimore::display::game::board::small {

// The hex layer of the zoomed-out board: SmallHexDisplay tiles on HexSize::Small().
class SmallHexLayerDisplay final : public base::HexLayerDisplay {
    ORVIK_CLASS(SmallHexLayerDisplay)
public:
    SmallHexLayerDisplay(int32_t hexRadius, std::shared_ptr<const engine::assets::AssetStore> assetManager,
                         double widthMargin, double heightMargin);

protected:
    base::HexDisplayPtr createNewHexDisplay(int32_t uniqueID, int32_t planetCount) override;
};

}  // namespace tavimore::display::game::board::small
