/*
 * Defines the entry for one placed cube: its stored fields and a constructor that takes them in
 * the same order. The three indexes narrow down step by step, from hex to planet to place, and
 * must be read together.
 */
#include "tavimore/logic/request/action/colonize/ColonizationInfo.h"

#include <utility>

#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/request/RecordSupport.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::logic::request::action::colonize {

ORVIK_DEFINE_CLASS(ColonizationInfo, "com.veltrane.logic.request.action.colonize::ColonizationInfo", runtime::Object,
                   .implements<orvik::object::Equalable>().implements<orvik::object::Serializable>())

const orvik::record::FieldTable<ColonizationInfo>& ColonizationInfo::fields() {
    static const orvik::record::FieldTable<ColonizationInfo> table =
        orvik::record::FieldTable<ColonizationInfo>()
            .enumConstant("resourceType", &ColonizationInfo::_resourceType)
            .intField("hexIndex", &ColonizationInfo::_hexIndex)
            .intField("planetIndex", &ColonizationInfo::_planetIndex)
            .intField("populationPlaceIndex", &ColonizationInfo::_populationPlaceIndex);
    return table;
}

// All three indexes are int32_t, so only their order tells them apart: (type, 12, 0, 1) means hex
// 12, planet 0, place 1. Nothing is checked here, and the header's defaults of -1 pass straight
// into the members.
ColonizationInfo::ColonizationInfo(std::shared_ptr<model::ResourceType> resourceType, int32_t hexIndex,
                                   int32_t planetIndex, int32_t populationPlaceIndex)
    : _resourceType(std::move(resourceType)),
      _hexIndex(hexIndex),
      _planetIndex(planetIndex),
      _populationPlaceIndex(populationPlaceIndex) {}

ColonizationInfo::~ColonizationInfo() = default;

}  // namespace tavimore::logic::request::action::colonize
