#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::ai::strategies::comparator {

// Candidate sites of an orbital: the hex whose sector has more occupied
// population places first, then the one farther from the enemy neighbours
// (the helper's minimal distance, unreachable counting as farthest); any
// other pair is equal, so the stable sort keeps their previous order. Like
// the other AI comparators, equals answers false and the hash is 0.
class SectorByDistanceFromEnemyComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(SectorByDistanceFromEnemyComparator)
public:
    using HexList = orvik::collection::TypedList<model::board::HexModel>;

    SectorByDistanceFromEnemyComparator(std::shared_ptr<HexList> neighbourHexModels,
                                        model::player::PlayerModelPtr playerModel, const helper::AIConfig& aiConfig);

    // Negative when a goes first. A value that is not a hex with a sector
    // is the null-reference error.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

private:
    std::shared_ptr<HexList> _neighbourHexModels;
    model::player::PlayerModelPtr _playerModel;
    helper::AIConfig _aiConfig;
};

}  // namespace tavimore::logic::ai::strategies::comparator
