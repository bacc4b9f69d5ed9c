#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/discovery/Discovery.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/Collection.h"

namespace tavimore::model::ship {
class ShipType;
}

namespace tavimore::model::discovery {

// Grants ancient ships: a count per ship type, in ship type order
// (Interceptor 0, Cruiser 1, Dreadnought 2, Starbase 3).
//
// Stored form: "victoryPoints", "ancientShips".
class AncientShipDiscovery : public orvik::record::Record<AncientShipDiscovery, Discovery> {
    ORVIK_CLASS(AncientShipDiscovery)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<AncientShipDiscovery>& fields();

    // Keeps a new list holding the given counts (an empty one without).
    explicit AncientShipDiscovery(int32_t victoryPoints = -1,
                                  const orvik::collection::CollectionPtr& ancientShips = nullptr);

    // The count at that ship type's index; the list's range error when the
    // tile has no count for it.
    int32_t shipsForShipType(const ship::ShipType& shipType) const;
    int32_t shipsForShipType(int32_t shipType) const;
    // A new list of the counts in ship type order.
    orvik::collection::ArrayListPtr allAncientShips() const;

private:
    orvik::collection::ArrayListPtr _ancientShips;
};

}  // namespace tavimore::model::discovery
