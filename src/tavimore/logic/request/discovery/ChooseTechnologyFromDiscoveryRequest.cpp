/*
 * Defines the runtime class and the single stored field of a request whose whole content is the
 * chosen technology's index, set after construction.
 */
#include "tavimore/logic/request/discovery/ChooseTechnologyFromDiscoveryRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"

namespace tavimore::logic::request::discovery {

ORVIK_DEFINE_CLASS(ChooseTechnologyFromDiscoveryRequest,
                   "com.veltrane.logic.request.discovery::ChooseTechnologyFromDiscoveryRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<ChooseTechnologyFromDiscoveryRequest>& ChooseTechnologyFromDiscoveryRequest::fields() {
    // The key is part of the stored form, so it has to keep its spelling even if the member is
    // renamed.
    static const orvik::record::FieldTable<ChooseTechnologyFromDiscoveryRequest> table =
        orvik::record::FieldTable<ChooseTechnologyFromDiscoveryRequest>().intField(
            "choseIndex", &ChooseTechnologyFromDiscoveryRequest::_choseIndex);
    return table;
}

// A new request holds index 0, which is also the value for choosing the first entry, so the index
// alone does not show whether a choice was made.
ChooseTechnologyFromDiscoveryRequest::ChooseTechnologyFromDiscoveryRequest() = default;

ChooseTechnologyFromDiscoveryRequest::~ChooseTechnologyFromDiscoveryRequest() = default;

}  // namespace tavimore::logic::request::discovery
