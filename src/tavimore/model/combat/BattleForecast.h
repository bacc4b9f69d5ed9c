#pragma once

#include <memory>

#include "tavimore/model/combat/Fleet.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::board {
class HexModel;
}

namespace tavimore::model::combat {

// A computer player's estimate of one battle: the fleet whose battle is
// forecast (possibly one that exists only in the forecast), the defending
// colour (none when sending a fleet to a hex), the hex and the share of
// simulated battles won (0 to 1; -1 when not given). Made for one decision
// and dropped with it; never stored and never changed.
class BattleForecast : public runtime::Object {
    ORVIK_CLASS(BattleForecast)
public:
    explicit BattleForecast(FleetPtr attackingFleet = nullptr,
                            std::shared_ptr<PlayerColor> defenderColor = nullptr,
                            std::shared_ptr<board::HexModel> battlePlaceHexModel = nullptr, double winChance = -1);

    const FleetPtr& attackingFleet() const noexcept { return _attackingFleet; }
    const std::shared_ptr<PlayerColor>& defenderColor() const noexcept { return _defenderColor; }
    const std::shared_ptr<board::HexModel>& battlePlaceHexModel() const noexcept { return _battlePlaceHexModel; }
    double winChance() const noexcept { return _winChance; }

private:
    FleetPtr _attackingFleet;
    std::shared_ptr<PlayerColor> _defenderColor;
    std::shared_ptr<board::HexModel> _battlePlaceHexModel;
    double _winChance;
};

using BattleForecastPtr = std::shared_ptr<BattleForecast>;

}  // namespace tavimore::model::combat
