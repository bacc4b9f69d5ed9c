#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::ai::conditions::comparator {

// Hexes by their worth to the seat, highest first: the sector's victory
// points and its monoliths at the seat's species' value. Built for one sort;
// read afresh at every comparison; equals answers false and the hash is 0.
class HexModelByVictoryPointsComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(HexModelByVictoryPointsComparator)
public:
    HexModelByVictoryPointsComparator(model::player::PlayerModelPtr playerModel, const helper::AIConfig& aiConfig);

    // A value that is not a hex, or a hex without a sector, is the
    // null-reference error.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

private:
    model::player::PlayerModelPtr _playerModel;
    helper::AIConfig _aiConfig;
};

}  // namespace tavimore::logic::ai::conditions::comparator
