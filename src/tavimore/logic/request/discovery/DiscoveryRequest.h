#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"

namespace tavimore::logic::request::discovery {

// Whether the player takes the reward of a discovery tile (true) or keeps
// the tile for its victory points; the tile is named by its index in the
// game model's `discoveries`.
class DiscoveryRequest : public tavimore::logic::request::RequestRecord<DiscoveryRequest> {
    ORVIK_CLASS(DiscoveryRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<DiscoveryRequest>& fields();

    explicit DiscoveryRequest(int32_t discoveryIndex = -1);
    ~DiscoveryRequest() override;

    int32_t discoveryIndex() const noexcept { return _discoveryIndex; }
    bool getDiscovery() const noexcept { return _getDiscovery; }
    void setGetDiscovery(bool getDiscovery) noexcept { _getDiscovery = getDiscovery; }

private:
    int32_t _discoveryIndex = 0;
    bool _getDiscovery = false;
};

using DiscoveryRequestPtr = std::shared_ptr<DiscoveryRequest>;

}  // namespace tavimore::logic::request::discovery
