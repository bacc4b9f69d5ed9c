/*
 * Orders two hexes by the weight the inherited weightForSector gives their sectors, using the
 * resource types, colour and configuration held by the base class. Both weights are worked out
 * again at each comparison.
 */
#include "tavimore/logic/ai/helper/comparator/HexModelByWeightComparator.h"

#include <limits>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/board/HexModel.h"

namespace tavimore::logic::ai::helper::comparator {

using model::board::HexModel;

ORVIK_DEFINE_CLASS(HexModelByWeightComparator,
                   "com.veltrane.logic.player.aiplayer.aihelper.comparator::HexModelByWeightComparator",
                   SectorByWeightComparator)

int32_t HexModelByWeightComparator::compare(const runtime::Value& a, const runtime::Value& b) const {
    auto first = a.as<HexModel>();
    auto second = b.as<HexModel>();
    if (!first || !second) RulesSupport::throwNullReference();
    const auto& types = RulesSupport::present(_resourceTypes);
    auto weightOf = [&](const HexModel& hex) {
        // lowest() is the most negative finite double, where min() would be a tiny positive one.
        // Two hexes without sectors tie at 0, and weightForSector never receives a null sector.
        if (!hex.sector()) return std::numeric_limits<double>::lowest();
        return weightForSector(hex.sector(), types, _playerColor, _aiConfig);
    };
    double firstWeight = weightOf(*first);
    double secondWeight = weightOf(*second);
    if (firstWeight > secondWeight) return -1;
    return firstWeight < secondWeight ? 1 : 0;
}

}  // namespace tavimore::logic::ai::helper::comparator
