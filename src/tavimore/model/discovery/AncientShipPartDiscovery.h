#pragma once

#include <cstdint>

#include "tavimore/model/discovery/Discovery.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::discovery {

// Grants one ship part, named by its position in the game's list of ship
// parts from discoveries.
//
// Stored form: "victoryPoints", "shipPartFromDiscoveryIdx".
class AncientShipPartDiscovery : public Discovery {
    ORVIK_CLASS(AncientShipPartDiscovery)
public:
    explicit AncientShipPartDiscovery(int32_t victoryPoints = -1, int32_t shipPartFromDiscoveryIdx = -1)
        : Discovery(victoryPoints), _shipPartFromDiscoveryIdx(shipPartFromDiscoveryIdx) {}

    int32_t shipPartFromDiscoveryIdx() const noexcept { return _shipPartFromDiscoveryIdx; }

    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

protected:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<AncientShipPartDiscovery>& fields();

private:
    int32_t _shipPartFromDiscoveryIdx;
};

}  // namespace tavimore::model::discovery
