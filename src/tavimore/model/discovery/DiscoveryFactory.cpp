/*
 * Builds the list of discovery tiles for a game type. The standard builder adds five common tiles
 * in triplicate and then one tile per ship part, while the supernova builder adds ship-part tiles
 * alone. The builders and the common-tile makers are virtual, so a subclass can replace one tile
 * and keep the rest. The order of adding matters: the list is shuffled with a seeded generator, so
 * another order gives another supply for the same seed.
 */
#include "tavimore/model/discovery/DiscoveryFactory.h"

#include "tavimore/model/GameType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/discovery/AncientShipPartDiscovery.h"
#include "tavimore/model/discovery/AncientTechnologyDiscovery.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/ship/ShipType.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::discovery {

using orvik::collection::ArrayList;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using runtime::Value;
using ship::ShipType;

ORVIK_DEFINE_CLASS(DiscoveryFactory, "com.veltrane.model.discovery::DiscoveryFactory", runtime::Object)

namespace {
// Each common tile stands this many times in the standard supply.
constexpr int32_t kCommonCopies = 3;

// Adds the same pointer each time rather than a new tile, which works because discoveries do not
// change once made.
void addCopies(TypedList<Discovery>& list, const std::shared_ptr<Discovery>& discovery) {
    for (int32_t i = 0; i < kCommonCopies; ++i) list.add(discovery);
}
}  // namespace

TypedListPtr<Discovery> DiscoveryFactory::discoveries(const std::shared_ptr<GameType>& gameType,
                                                      int32_t startIdxForShipParts,
                                           int32_t shipPartsCount) const {
    // Compared by object identity: a type object other than the Standard one leads to the
    // supernova supply.
    if (gameType == GameType::Standard()) return standardDiscoveries(startIdxForShipParts, shipPartsCount);
    return supernovaDiscoveries(startIdxForShipParts, shipPartsCount);
}

TypedListPtr<Discovery> DiscoveryFactory::standardDiscoveries(int32_t startIdxForShipParts,
                                                              int32_t shipPartsCount) const {
    // Five common tiles times 3 copies make 15, so the length comes to 21 when the range holds six
    // part indexes.
    auto list = TypedList<Discovery>::create(STANDARD_DISCOVERIES_COUNT);
    addCopies(*list, commonMoneyDiscovery());
    addCopies(*list, commonScienceDiscovery());
    addCopies(*list, commonMaterialsDiscovery());
    addCopies(*list, commonAncientTechnologyDiscovery());
    addCopies(*list, commonAncientShipDiscovery());
    // shipPartsCount is the end of the range, not a number of tiles: from 9 to 12 gives parts 9,
    // 10 and 11, and a start at or past the end gives none.
    for (int32_t i = startIdxForShipParts; i < shipPartsCount; ++i) {
        list->add(std::make_shared<AncientShipPartDiscovery>(STANDARD_DISCOVERY_VICTORY_POINTS, i));
    }
    return list;
}

TypedListPtr<Discovery> DiscoveryFactory::supernovaDiscoveries(int32_t startIdxForShipParts,
                                                               int32_t shipPartsCount) const {
    auto list = TypedList<Discovery>::create(SUPERNOVA_DISCOVERIES_COUNT);
    for (int32_t i = startIdxForShipParts; i < shipPartsCount; ++i) {
        list->add(std::make_shared<AncientShipPartDiscovery>(STANDARD_DISCOVERY_VICTORY_POINTS, i));
    }
    return list;
}

std::shared_ptr<Discovery> DiscoveryFactory::commonMoneyDiscovery() const {
    return std::make_shared<ResourceDiscovery>(STANDARD_DISCOVERY_VICTORY_POINTS, ResourceType::Money(),
                                               STANDARD_DISCOVERY_MONEY_VALUE);
}

std::shared_ptr<Discovery> DiscoveryFactory::commonScienceDiscovery() const {
    return std::make_shared<ResourceDiscovery>(STANDARD_DISCOVERY_VICTORY_POINTS, ResourceType::Science(),
                                               STANDARD_DISCOVERY_SCIENCE_VALUE);
}

std::shared_ptr<Discovery> DiscoveryFactory::commonMaterialsDiscovery() const {
    return std::make_shared<ResourceDiscovery>(STANDARD_DISCOVERY_VICTORY_POINTS, ResourceType::Materials(),
                                               STANDARD_DISCOVERY_MATERIALS_VALUE);
}

std::shared_ptr<Discovery> DiscoveryFactory::commonAncientTechnologyDiscovery() const {
    return std::make_shared<AncientTechnologyDiscovery>(STANDARD_DISCOVERY_VICTORY_POINTS);
}

std::shared_ptr<Discovery> DiscoveryFactory::commonAncientShipDiscovery() const {
    // One count per ship type, in ship type order: a single cruiser.
    const auto& types = ShipType::all();
    auto ships = ArrayList::create(static_cast<int32_t>(types.size()));
    // Counts are looked up by ship type index, so this relies on all() being in index order: the
    // list becomes 0, 1, 0, 0.
    for (const auto& type : types) ships->add(Value(type == ShipType::Cruiser() ? 1 : 0));
    return std::make_shared<AncientShipDiscovery>(STANDARD_DISCOVERY_VICTORY_POINTS, ships);
}

}  // namespace tavimore::model::discovery
