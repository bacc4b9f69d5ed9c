#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model {
class GameType;
}

namespace tavimore::model::discovery {

class Discovery;

// The discovery supply of one game, built anew on every call in a fixed
// order (the set-up shuffles it with the game's seeded generator). Equal
// common tiles are one object standing three times in the list.
class DiscoveryFactory : public runtime::Object {
    ORVIK_CLASS(DiscoveryFactory)
public:
    static constexpr int32_t STANDARD_DISCOVERIES_COUNT = 21;
    static constexpr int32_t SUPERNOVA_DISCOVERIES_COUNT = 1;
    static constexpr int32_t STANDARD_DISCOVERY_VICTORY_POINTS = 2;
    static constexpr int32_t STANDARD_DISCOVERY_MONEY_VALUE = 8;
    static constexpr int32_t STANDARD_DISCOVERY_SCIENCE_VALUE = 5;
    static constexpr int32_t STANDARD_DISCOVERY_MATERIALS_VALUE = 6;

    DiscoveryFactory() = default;

    // The standard supply for Standard, the supernova supply otherwise. The
    // ship-part tiles name the part indexes from startIdxForShipParts up to
    // but not including shipPartsCount.
    orvik::collection::TypedListPtr<Discovery> discoveries(const std::shared_ptr<GameType>& gameType,
                                                           int32_t startIdxForShipParts, int32_t shipPartsCount) const;

protected:
    virtual orvik::collection::TypedListPtr<Discovery> standardDiscoveries(int32_t startIdxForShipParts,
                                                                           int32_t shipPartsCount) const;
    virtual orvik::collection::TypedListPtr<Discovery> supernovaDiscoveries(int32_t startIdxForShipParts,
                                                                            int32_t shipPartsCount) const;
    virtual std::shared_ptr<Discovery> commonMoneyDiscovery() const;
    virtual std::shared_ptr<Discovery> commonScienceDiscovery() const;
    virtual std::shared_ptr<Discovery> commonMaterialsDiscovery() const;
    virtual std::shared_ptr<Discovery> commonAncientTechnologyDiscovery() const;
    virtual std::shared_ptr<Discovery> commonAncientShipDiscovery() const;
};

}  // namespace tavimore::model::discovery
