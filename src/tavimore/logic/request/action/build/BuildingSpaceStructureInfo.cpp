/*
 * Defines one structure entry of a build answer, pairing a field table with a clone built through
 * the constructor. The table drives the stored form and clone() the copying, and neither is
 * derived from the other, so a change to the members must reach both.
 */
#include "tavimore/logic/request/action/build/BuildingSpaceStructureInfo.h"

#include <utility>

#include "orvik/object/CloningContext.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic::request::action::build {

ORVIK_DEFINE_CLASS(BuildingSpaceStructureInfo, "com.veltrane.logic.request.action.build::BuildingSpaceStructureInfo",
                   runtime::Object,
                   .implements<orvik::object::Equalable>()
                       .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Cloneable>())

const orvik::record::FieldTable<BuildingSpaceStructureInfo>& BuildingSpaceStructureInfo::fields() {
    // The table holds member pointers rather than values, so a single static instance, made on the
    // first call, serves every entry.
    static const orvik::record::FieldTable<BuildingSpaceStructureInfo> table =
        orvik::record::FieldTable<BuildingSpaceStructureInfo>()
            .enumConstant("spaceStructureType", &BuildingSpaceStructureInfo::_spaceStructureType)
            .intField("count", &BuildingSpaceStructureInfo::_count)
            .intField("destHexIndex", &BuildingSpaceStructureInfo::_destHexIndex);
    return table;
}

BuildingSpaceStructureInfo::BuildingSpaceStructureInfo(
    std::shared_ptr<model::structure::SpaceStructureType> spaceStructureType, int32_t count, int32_t destHexIndex)
    : _spaceStructureType(std::move(spaceStructureType)), _count(count), _destHexIndex(destHexIndex) {}

BuildingSpaceStructureInfo::~BuildingSpaceStructureInfo() = default;

// Only the entry itself is duplicated. An entry with count 2 and hex 7 yields a separate one with
// the same 2 and 7 and the same type pointer; changing the copy's count to 1 leaves 2 here.
runtime::ObjectPtr BuildingSpaceStructureInfo::clone(orvik::object::CloningContext* context) const {
    auto copy = std::make_shared<BuildingSpaceStructureInfo>(_spaceStructureType, _count, _destHexIndex);
    // Recorded with a context, so that a deep copy through one accepts it.
    if (context) context->registerClone(runtime::Value(self()), runtime::Value(copy));
    return copy;
}

}  // namespace tavimore::logic::request::action::build
