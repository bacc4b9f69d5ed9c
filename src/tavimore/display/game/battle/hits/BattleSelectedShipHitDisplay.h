#pragma once

#include "tavimore/display/game/battle/hits/BattleHitDisplay.h"

namespace tavimore::display::game::battle::hits {

// The large readout of a fleet group's selected ship and of a planet group;
// it tells which weapon row a touch falls on.
class BattleSelectedShipHitDisplay : public BattleHitDisplay {
    ORVIK_CLASS(BattleSelectedShipHitDisplay)
public:
    static constexpr double WIDTH = 92;
    static constexpr double HEIGHT = 56;
    static constexpr HitDisplayGeometry GEOMETRY{WIDTH, HEIGHT, 4, 72, 18.5, 92, 56, 1, 16, 66, 26, 8, false};

    BattleSelectedShipHitDisplay(std::string_view hAlign, engine::assets::AssetStore& assets,
                                 const locale::LocaleService& locale)
        : BattleHitDisplay(GEOMETRY, hAlign, assets, locale) {}

    // The weapon id of the row shown at (x, y) of the readout, laid out as it
    // will be drawn next; none off every shown row.
    std::optional<std::string> getWeaponIDAt(double x, double y) { return weaponIdAt(x, y); }
};

}  // namespace tavimore::display::game::battle::hits
