/*
 * Registers the forecast class with the runtime under its qualified name and defines its single
 * constructor, which moves the three shared pointers it is given into the members, so building a
 * forecast copies neither the fleet nor the hex.
 */
#include "tavimore/model/combat/BattleForecast.h"

#include <utility>

#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/PlayerColor.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::combat {

ORVIK_DEFINE_CLASS(BattleForecast, "com.veltrane.model.combat::BattleForecast", runtime::Object)

BattleForecast::BattleForecast(FleetPtr attackingFleet, std::shared_ptr<PlayerColor> defenderColor,
                               std::shared_ptr<board::HexModel> battlePlaceHexModel, double winChance)
    : _attackingFleet(std::move(attackingFleet)),
      _defenderColor(std::move(defenderColor)),
      _battlePlaceHexModel(std::move(battlePlaceHexModel)),
      _winChance(winChance) {}

}  // namespace tavimore::model::combat
