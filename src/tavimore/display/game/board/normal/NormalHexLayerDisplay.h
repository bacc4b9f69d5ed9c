#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/display/game/board/base/HexLayerDisplay.h"

namespace tavimore::display::game::board::normal {

// The hex layer of the zoomed-in board: NormalHexDisplay tiles on HexSize::Normal().
class NormalHexLayerDisplay final : public base::HexLayerDisplay {
    ORVIK_CLASS(NormalHexLayerDisplay)
public:
    NormalHexLayerDisplay(int32_t hexRadius, std::shared_ptr<const engine::assets::AssetStore> assetManager,
                          double widthMargin, double heightMargin);

protected:
    base::HexDisplayPtr createNewHexDisplay(int32_t uniqueID, int32_t planetCount) override;
};

}  // namespace tavimore::display::game::board::normal
