/*
 * Orders build variants for a sort by the total cost the AI helper works out for one seat. Both
 * costs are computed again at each comparison, from the seat's model held here. That model must
 * not change during a sort, since a shifted price could make the order inconsistent.
 */
#include "tavimore/logic/ai/conditions/comparator/VariantByCostComparator.h"

#include <utility>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"

namespace tavimore::logic::ai::conditions::comparator {

using Variant = orvik::collection::TypedList<request::action::build::BuildingShipInfo>;

ORVIK_DEFINE_CLASS(
    VariantByCostComparator,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition.comparator::VariantByCostComparator",
    runtime::Object, .implements<orvik::object::Comparator>())

VariantByCostComparator::VariantByCostComparator(model::player::PlayerModelPtr playerModel, const helper::AIConfig& aiConfig)
    : _playerModel(std::move(playerModel)), _aiConfig(aiConfig) {}

int32_t VariantByCostComparator::compare(const runtime::Value& a, const runtime::Value& b) const {
    auto first = a.as<Variant>();
    auto second = b.as<Variant>();
    // Needed before the pricing calls below, which dereference both lists.
    if (!first || !second) RulesSupport::throwNullReference();
    const auto& helper = RulesSupport::present(_aiConfig.aiHelper());
    int32_t firstCost = helper.variantCostFor(*first, _playerModel);
    int32_t secondCost = helper.variantCostFor(*second, _playerModel);
    // The cheaper variant is sent back: costs of 4 and 9 give 1, so the one costing 9 comes first.
    // Variants of equal cost give 0, whatever ships they hold.
    if (firstCost < secondCost) return 1;
    return firstCost > secondCost ? -1 : 0;
}

// No two comparators count as equal, not even one compared with itself.
bool VariantByCostComparator::equals(const runtime::Value&) const { return false; }

int32_t VariantByCostComparator::hashCode() const { return 0; }

}  // namespace tavimore::logic::ai::conditions::comparator
