/*
 * Carries the number of builds allowed out with the question and the chosen builds back with the
 * answer. The number is given at construction and has no setter; the lists are then filled entry
 * by entry or replaced whole.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/request/RequestRecord.h"
#include "tavimore/logic/request/action/build/BuildingShipInfo.h"
#include "tavimore/logic/request/action/build/BuildingSpaceStructureInfo.h"

namespace tavimore::model::ship {
// A forward declaration is enough, since this header names the type just inside a shared_ptr
// parameter.
class ShipType;
}
namespace tavimore::model::structure {
class SpaceStructureType;
}

namespace tavimore::logic::request::action {

// The Build action, asked with the number of builds allowed: the ships
// to build, then the structures, in order.
class BuildRequest : public tavimore::logic::request::RequestRecord<BuildRequest> {
    ORVIK_CLASS(BuildRequest)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<BuildRequest>& fields();

    // Explicit, so that a plain int does not turn into a request by itself. Without an argument
    // the factor is -1, not the 0 of the member's own initializer, which this constructor
    // overrides.
    explicit BuildRequest(int32_t buildFactor = -1);
    ~BuildRequest() override;

    int32_t buildFactor() const noexcept { return _buildFactor; }
    const orvik::collection::TypedListPtr<build::BuildingShipInfo>& ships() const noexcept { return _ships; }
    // Drops the entries added earlier, since the whole list is replaced. A null pointer is stored
    // as it is.
    void setShips(orvik::collection::TypedListPtr<build::BuildingShipInfo> ships) noexcept {
        _ships = std::move(ships);
    }
    const orvik::collection::TypedListPtr<build::BuildingSpaceStructureInfo>& spaceStructures() const noexcept {
        return _spaceStructures;
    }
    void setSpaceStructures(
        orvik::collection::TypedListPtr<build::BuildingSpaceStructureInfo> spaceStructures) noexcept {
        _spaceStructures = std::move(spaceStructures);
    }

    // Neither build method compares its count with buildFactor, so keeping within the number
    // allowed is up to the code that fills or applies the request.
    void buildShip(std::shared_ptr<model::ship::ShipType> shipType, int32_t count, int32_t hexIndex);
    void buildSpaceStructure(std::shared_ptr<model::structure::SpaceStructureType> spaceStructureType, int32_t count,
                             int32_t hexIndex);

private:
    int32_t _buildFactor = 0;
    // Starts as an empty list, not null, so a fresh request reads as having no ships chosen.
    orvik::collection::TypedListPtr<build::BuildingShipInfo> _ships =
        orvik::collection::TypedList<build::BuildingShipInfo>::create();
    orvik::collection::TypedListPtr<build::BuildingSpaceStructureInfo> _spaceStructures =
        orvik::collection::TypedList<build::BuildingSpaceStructureInfo>::create();
};

using BuildRequestPtr = std::shared_ptr<BuildRequest>;

}  // namespace tavimore::logic::request::action
