/*
 * Defines the runtime class, the field table and the constructor of a yes-or-no question about one
 * discovery tile.
 */
#include "tavimore/logic/request/discovery/DiscoveryRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"

namespace tavimore::logic::request::discovery {

ORVIK_DEFINE_CLASS(DiscoveryRequest, "com.veltrane.logic.request.discovery::DiscoveryRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<DiscoveryRequest>& DiscoveryRequest::fields() {
    static const orvik::record::FieldTable<DiscoveryRequest> table =
        orvik::record::FieldTable<DiscoveryRequest>()
            .intField("discoveryIndex", &DiscoveryRequest::_discoveryIndex)
            .boolean("getDiscovery", &DiscoveryRequest::_getDiscovery);
    return table;
}

// Only the question is set here; the answer stays false, which means keeping the tile, until the
// setter changes it. Without an argument the tile index is -1, not the member's 0.
DiscoveryRequest::DiscoveryRequest(int32_t discoveryIndex) : _discoveryIndex(discoveryIndex) {}

DiscoveryRequest::~DiscoveryRequest() = default;

}  // namespace tavimore::logic::request::discovery
