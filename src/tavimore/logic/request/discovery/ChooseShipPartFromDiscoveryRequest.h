#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"

namespace tavimore::logic::request::discovery {

// Where a discovered ancient ship part goes: each addition installs the
// part at `shipPartIndex` of the game model's `shipPartsFromDiscoveries`
// into a slot; no addition puts the part into the player's stock. The
// inherited removals are stored but not read. Compares only the
// discovered part's index: two answers for the same part are equal
// whatever their placements.
class ChooseShipPartFromDiscoveryRequest : public tavimore::logic::request::RequestRecord<ChooseShipPartFromDiscoveryRequest,
                                                                                          action::UpgradeRequest> {
    ORVIK_CLASS(ChooseShipPartFromDiscoveryRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ChooseShipPartFromDiscoveryRequest>& fields();

    explicit ChooseShipPartFromDiscoveryRequest(int32_t shipPartFromDiscoveryIdx = -1);
    ~ChooseShipPartFromDiscoveryRequest() override;

    int32_t shipPartFromDiscoveryIdx() const noexcept { return _shipPartFromDiscoveryIdx; }

    bool equals(const runtime::Value& other) const override;

private:
    int32_t _shipPartFromDiscoveryIdx = 0;
};

using ChooseShipPartFromDiscoveryRequestPtr = std::shared_ptr<ChooseShipPartFromDiscoveryRequest>;

}  // namespace tavimore::logic::request::discovery
