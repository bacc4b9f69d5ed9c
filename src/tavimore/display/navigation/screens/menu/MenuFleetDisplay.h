#pragma once

#include <cstdint>
#include <memory>

#include "runtime/geom/Rectangle.h"
#include "tavimore/display/game/battle/groups/BattleFleetDisplay.h"

namespace engine::text {
class TextField;
}

namespace tavimore::display::navigation::screens::menu {

// One blueprint card of the species sheet: the battle's fleet card of one
// ship, right-aligned and unclipped, without attack and retreat buttons and
// without hit readouts, its part row starting from the left edge and a cost
// line under the initiative badge.
class MenuFleetDisplay : public game::battle::groups::BattleFleetDisplay {
    ORVIK_CLASS(MenuFleetDisplay)
public:
    static constexpr double COST_WIDTH = 120;
    static constexpr double COST_HEIGHT = 48;
    // The selected ship's band begins this far above the card's middle; its largest scale.
    static constexpr double SELECTED_TOP_ABOVE_MIDDLE = 20;
    static constexpr double SELECTED_SCALE = 0.75;

    // The base's errors (a malformed placement skeleton, a missing texture).
    MenuFleetDisplay(double w, double h, game::battle::BattleAssets& assets, const locale::LocaleService& locale,
                     std::shared_ptr<orvik::random::Random> random);
    ~MenuFleetDisplay() override;

    // The "Cost: <n>" line of the menu texts.
    void setCost(int32_t cost);
    const std::shared_ptr<engine::text::TextField>& costTextField() const noexcept { return _costTextField; }

    void setSize(double w, double h) override;

protected:
    void animateSelectedShip(double w, double h) override;
    void layoutStats(double w, double h) override;
    void layoutParts(double w, double h) override;
    void layoutInitiativeAndButtons(double w, double h) override;

private:
    std::shared_ptr<engine::text::TextField> _costTextField;
    const void* _measuredShip = nullptr;
    runtime::geom::Rectangle _measuredBounds;
};

}  // namespace tavimore::display::navigation::screens::menu
