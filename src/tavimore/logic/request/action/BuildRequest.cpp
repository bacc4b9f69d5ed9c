/*
 * Collects the ships and structures to build and ties them to their stored keys. RequestRecord
 * reads, writes, compares and prints the request through the table below, while the two build
 * methods append to separate lists.
 */
#include "tavimore/logic/request/action/BuildRequest.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic::request::action {

ORVIK_DEFINE_CLASS(BuildRequest, "com.veltrane.logic.request.action::BuildRequest", quandrel::arbiter::request::Request)

const orvik::record::FieldTable<BuildRequest>& BuildRequest::fields() {
    // Built once, on the first call. A member left out of this table would be skipped by equality,
    // storage and the trace text alike.
    static const orvik::record::FieldTable<BuildRequest> table =
        orvik::record::FieldTable<BuildRequest>()
            .intField("buildFactor", &BuildRequest::_buildFactor)
            .optionalList("ships", &BuildRequest::_ships)
            .optionalList("spaceStructures", &BuildRequest::_spaceStructures);
    return table;
}

BuildRequest::BuildRequest(int32_t buildFactor) : _buildFactor(buildFactor) {}

BuildRequest::~BuildRequest() = default;

void BuildRequest::buildShip(std::shared_ptr<model::ship::ShipType> shipType, int32_t count, int32_t hexIndex) {
    // setShips can leave the pointer null, so the append goes through present() instead of
    // dereferencing it. A call with count 2 adds one entry holding 2, not two entries.
    RecordSupport::present(_ships).add(std::make_shared<build::BuildingShipInfo>(std::move(shipType), count, hexIndex));
}

void BuildRequest::buildSpaceStructure(std::shared_ptr<model::structure::SpaceStructureType> spaceStructureType,
                                       int32_t count, int32_t hexIndex) {
    RecordSupport::present(_spaceStructures)
        .add(std::make_shared<build::BuildingSpaceStructureInfo>(std::move(spaceStructureType), count, hexIndex));
}

}  // namespace tavimore::logic::request::action
