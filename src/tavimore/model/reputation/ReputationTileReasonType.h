/*
 * Declares a closed set of reasons as shared constants, reached through static accessors.
 */
#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/Enum.h"

namespace tavimore::model::reputation {

// What earned reputation tiles in a battle; the rules count the tiles from these.
class ReputationTileReasonType : public orvik::enum_::Enum {
    ORVIK_CLASS(ReputationTileReasonType)
public:
    ReputationTileReasonType() = default;

    // Returns a reference to the shared pointer, as the accessors below do, so use these constants
    // rather than constructing new instances.
    static const std::shared_ptr<ReputationTileReasonType>& Battle();
    static const std::shared_ptr<ReputationTileReasonType>& Interceptor();
    static const std::shared_ptr<ReputationTileReasonType>& Starbase();
    static const std::shared_ptr<ReputationTileReasonType>& Cruiser();
    static const std::shared_ptr<ReputationTileReasonType>& Dreadnought();
    static const std::shared_ptr<ReputationTileReasonType>& Ancient();
    static const std::shared_ptr<ReputationTileReasonType>& GCDS();
    // The whole set as a list; a new reason needs an accessor above and an entry in the
    // definition.
    static const std::vector<std::shared_ptr<ReputationTileReasonType>>& all();
};

}  // namespace tavimore::model::reputation
