/*
 * Records where population cubes are placed, together with the ship count the question was asked
 * with and a cancel flag.
 */
#include "tavimore/logic/request/action/ColonizeRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(ColonizeRequest, "com.veltrane.logic.request.action::ColonizeRequest",
                   quandrel::arbiter::request::Request)

const orvik::record::FieldTable<ColonizeRequest>& ColonizeRequest::fields() {
    // The flag and the list are stored side by side, and setting the flag does not clear the list:
    // a canceled request holding two placements keeps both.
    static const orvik::record::FieldTable<ColonizeRequest> table =
        orvik::record::FieldTable<ColonizeRequest>()
            .intField("colonyShipsCount", &ColonizeRequest::_colonyShipsCount)
            .boolean("isCanceled", &ColonizeRequest::_isCanceled)
            .optionalList("colonizations", &ColonizeRequest::_colonizations);
    return table;
}

ColonizeRequest::ColonizeRequest(int32_t colonyShipsCount) : _colonyShipsCount(colonyShipsCount) {}

ColonizeRequest::~ColonizeRequest() = default;

void ColonizeRequest::colonize(int32_t hexIndex, int32_t planetIndex, int32_t populationPlaceIndex,
                               std::shared_ptr<model::ResourceType> resourceType) {
    // ColonizationInfo takes the resource first, though colonize takes it last. The three indexes
    // are plain ints in a row, so swapping two of them would still compile.
    RecordSupport::present(_colonizations)
        .add(std::make_shared<colonize::ColonizationInfo>(std::move(resourceType), hexIndex, planetIndex,
                                                          populationPlaceIndex));
}

}  // namespace tavimore::logic::request::action
