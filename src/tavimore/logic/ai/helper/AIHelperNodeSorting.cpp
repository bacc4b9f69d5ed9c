// The helper's orderings by weight.
#include "tavimore/logic/ai/helper/AIHelperNode.h"

#include <memory>

#include "orvik/collection/CollectionUtil.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/logic/ai/helper/comparator/HexModelByWeightComparator.h"
#include "tavimore/logic/ai/helper/comparator/ResourceByWeightComparator.h"
#include "tavimore/logic/ai/helper/comparator/SectorByWeightComparator.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"

namespace tavimore::logic::ai::helper {

using orvik::collection::CollectionUtil;

namespace {

// Builds a new list with the same elements in the same order. The sorts below work in place, so
// they run on such a copy and the caller's list keeps its order.
template <class T>
orvik::collection::TypedListPtr<T> copyOf(const orvik::collection::TypedList<T>& list) {
    auto copy = orvik::collection::TypedList<T>::create(list.size());
    for (const auto& element : list) copy->add(element);
    return copy;
}

}  // namespace

// Gives a new list on each call, so a caller may reorder or shorten it without touching what
// ResourceType::all() holds.
auto AIHelperNode::allResourceTypes() -> TypedListPtr<ResourceType> {
    auto types = TypedList<ResourceType>::create(3);
    for (const auto& type : ResourceType::all()) types->add(type);
    return types;
}

// The direction of the order comes entirely from the comparator, which weighs the types for this
// player and configuration.
auto AIHelperNode::sortResourceTypes(const TypedList<ResourceType>& resourceTypes, const Ptr<PlayerColor>& playerColor,
                                     const AIConfig& aiConfig) const -> TypedListPtr<ResourceType> {
    auto sorted = copyOf(resourceTypes);
    CollectionUtil::sort(*sorted, std::make_shared<comparator::ResourceByWeightComparator>(playerColor, aiConfig));
    return sorted;
}

auto AIHelperNode::sortSectorsFromPoorToGood(const TypedListPtr<Sector>& sectors, const Ptr<PlayerColor>& playerColor,
                                             const AIConfig& aiConfig) const -> TypedListPtr<Sector> {
    // With fewer than two sectors there is nothing to order and the caller's own list comes back,
    // not a copy. A caller that changes the result may therefore be changing its input.
    if (RulesSupport::present(sectors).size() < 2) return sectors;
    auto sorted = copyOf(*sectors);
    // The comparator needs the resource types already ranked for this player, so they are sorted
    // before the sectors are.
    auto types = sortResourceTypes(*allResourceTypes(), playerColor, aiConfig);
    CollectionUtil::sort(*sorted, std::make_shared<comparator::SectorByWeightComparator>(types, playerColor, aiConfig));
    return sorted;
}

auto AIHelperNode::sortHexModelsFromGoodToPoor(const TypedListPtr<HexModel>& hexModels,
                                               const Ptr<PlayerColor>& playerColor, const AIConfig& aiConfig) const
    -> TypedListPtr<HexModel> {
    // As with sectors, a list of none or one is returned as the same object, and the ranking of
    // resource types is skipped.
    if (RulesSupport::present(hexModels).size() < 2) return hexModels;
    auto sorted = copyOf(*hexModels);
    auto types = sortResourceTypes(*allResourceTypes(), playerColor, aiConfig);
    CollectionUtil::sort(*sorted,
                         std::make_shared<comparator::HexModelByWeightComparator>(types, playerColor, aiConfig));
    return sorted;
}

}  // namespace tavimore::logic::ai::helper
