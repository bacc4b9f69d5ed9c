#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::model::player::aiplayer::aidecision {

// The purposes a computer seat builds its fleet for; each names one list of
// ship-set units.
class AIShipSetType : public orvik::enum_::Enum {
    ORVIK_CLASS(AIShipSetType)
public:
    AIShipSetType() = default;
    static const std::shared_ptr<AIShipSetType>& AgainstAncients();
    static const std::shared_ptr<AIShipSetType>& AgainstGDCS();
    static const std::shared_ptr<AIShipSetType>& DefendSector();
    static const std::shared_ptr<AIShipSetType>& AttackPlayer();
    static const std::shared_ptr<AIShipSetType>& Progress();
    // All constants in declared order.
    static const std::vector<std::shared_ptr<AIShipSetType>>& all();
};

using AIShipSetTypePtr = std::shared_ptr<AIShipSetType>;

}  // namespace tavimore::model::player::aiplayer::aidecision
