#pragma once

#include <cstdint>

#include "orvik/record/Record.h"
#include "tavimore/model/discovery/Discovery.h"

namespace tavimore::model::discovery {

// Grants one ship part, named by its position in the game's list of ship
// parts from discoveries.
//
// Stored form: "victoryPoints", "shipPartFromDiscoveryIdx".
class AncientShipPartDiscovery : public orvik::record::Record<AncientShipPartDiscovery, Discovery> {
    ORVIK_CLASS(AncientShipPartDiscovery)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<AncientShipPartDiscovery>& fields();

    explicit AncientShipPartDiscovery(int32_t victoryPoints = -1, int32_t shipPartFromDiscoveryIdx = -1)
        : Record(victoryPoints), _shipPartFromDiscoveryIdx(shipPartFromDiscoveryIdx) {}

    int32_t shipPartFromDiscoveryIdx() const noexcept { return _shipPartFromDiscoveryIdx; }

private:
    int32_t _shipPartFromDiscoveryIdx;
};

}  // namespace tavimore::model::discovery
