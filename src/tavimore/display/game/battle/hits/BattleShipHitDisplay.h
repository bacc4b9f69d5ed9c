#pragma once

#include "tavimore/display/game/battle/hits/BattleHitDisplay.h"

namespace tavimore::display::game::battle::hits {

// The small readout, one per ship of a fleet group: a negative hull shows as 0.
class BattleShipHitDisplay : public BattleHitDisplay {
    ORVIK_CLASS(BattleShipHitDisplay)
public:
    static constexpr double WIDTH = 46;
    static constexpr double HEIGHT = 36;
    static constexpr HitDisplayGeometry GEOMETRY{WIDTH, HEIGHT, 2, 36, 18.5, 46, 36, 0.6, 16, 28, 11, 14, true};

    BattleShipHitDisplay(std::string_view hAlign, engine::assets::AssetStore& assets,
                         const locale::LocaleService& locale)
        : BattleHitDisplay(GEOMETRY, hAlign, assets, locale) {}
};

}  // namespace tavimore::display::game::battle::hits
