/*
 * Bundles one battle's forecast: the attacking fleet, the defender's colour, the hex fought over
 * and the chance of winning. The constructor takes over the pointers it is given and stores them
 * and the chance as they come.
 */
#include "com/veltrane/model/combat/BattleForecast.h"

#include <utility>

#include "com/veltrane/model/board/HexModel.h"
#include "com/veltrane/model/player/PlayerColor.h"
#include "runtime/ClassBuilder.h"

namespace com::veltrane::model::combat {

ORVIK_DEFINE_CLASS(BattleForecast, "com.veltrane.model.combat::BattleForecast", runtime::Object)

BattleForecast::BattleForecast(FleetPtr attackingFleet, std::shared_ptr<player::PlayerColor> defenderColor,
                               std::shared_ptr<board::HexModel> battlePlaceHexModel, double winChance)
    : _attackingFleet(std::move(attackingFleet)),
      _defenderColor(std::move(defenderColor)),
      _battlePlaceHexModel(std::move(battlePlaceHexModel)),
      _winChance(winChance) {}

}  // namespace com::veltrane::model::combat
