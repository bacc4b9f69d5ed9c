#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/GameType.h"
#include "orvik/collection/TypedList.h"
#include "runtime/Object.h"

namespace tavimore::model::reputation {

class ReputationTile;

// Builds the face-down pile of reputation tiles. Stateless.
class ReputationFactory : public runtime::Object {
    ORVIK_CLASS(ReputationFactory)
public:
    static constexpr int32_t STANDARD_REPUTATIONS_COUNT = 32;
    static constexpr int32_t STANDARD_REPUTATIONS_PER_1VP = 12;
    static constexpr int32_t STANDARD_REPUTATIONS_PER_2VP = 9;
    static constexpr int32_t STANDARD_REPUTATIONS_PER_3VP = 7;
    static constexpr int32_t STANDARD_REPUTATIONS_PER_4VP = 4;

    ReputationFactory() = default;

    // The standard pile for the Standard game type, null for any other.
    orvik::collection::TypedListPtr<ReputationTile> reputationTilesForGameType(
        const std::shared_ptr<GameType>& gameType) const;
    // A new list of 32 new ReputationTiles: 12 worth 1, then 9 worth 2,
    // 7 worth 3 and 4 worth 4. Unshuffled: the set-up shuffles it.
    orvik::collection::TypedListPtr<ReputationTile> standardReputationsTiles() const;
};

using ReputationFactoryPtr = std::shared_ptr<ReputationFactory>;

}  // namespace tavimore::model::reputation
