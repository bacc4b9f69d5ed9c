/*
 * Keeps one place's accepted types with its advanced and occupied flags. A place is created empty
 * and then filled, by initialize with a list of its own or by initializeForClone with a shared
 * one. Until then it has no type list and accepts nothing.
 */
#include "tavimore/model/board/sector/PopulationPlace.h"

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"
#include "orvik/memory/MakeShared.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::board::sector {

using orvik::collection::TypedList;
using orvik::object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(PopulationPlace, "com.veltrane.model.board.sector::PopulationPlace", runtime::Object,
                   .implements<orvik::object::Cloneable>()
                       .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>())

void PopulationPlace::initialize(const orvik::collection::Collection& acceptedResourcesTypes, bool isAdvanced) {
    // The list is the place's own, so later additions to the caller's collection do not reach it.
    // The occupied flag is not touched here.
    _acceptedResourcesTypes = TypedList<ResourceType>::create(acceptedResourcesTypes.size());
    _acceptedResourcesTypes->addAll(acceptedResourcesTypes);
    _isAdvanced = isAdvanced;
}

void PopulationPlace::initializeForClone(orvik::collection::TypedListPtr<ResourceType> acceptedResourcesTypes,
                                         bool isAdvanced) {
    _acceptedResourcesTypes = std::move(acceptedResourcesTypes);
    _isAdvanced = isAdvanced;
}

bool PopulationPlace::isResourceTypeAccepted(const ResourceType& resourceType) const {
    // The advanced and occupied flags play no part in the answer; a caller that cares about them
    // must test them itself.
    return _acceptedResourcesTypes && _acceptedResourcesTypes->contains(Value(resourceType.selfAs<ResourceType>()));
}

runtime::ObjectPtr PopulationPlace::clone(orvik::object::CloningContext* context) const {
    auto copy = orvik::memory::makeShared<PopulationPlace>();
    if (context) context->registerClone(Value(self()), Value(copy));
    // Original and copy hold the same type list from here on, so changing it in place would change
    // both. The occupied flag is not among the arguments and is copied separately below.
    copy->initializeForClone(_acceptedResourcesTypes, _isAdvanced);
    copy->_isOccupied = _isOccupied;
    return copy;
}

const orvik::record::FieldTable<PopulationPlace>& PopulationPlace::fields() {
    static const orvik::record::FieldTable<PopulationPlace> table =
        orvik::record::FieldTable<PopulationPlace>()
        .boolean("isOccupied", &PopulationPlace::_isOccupied)
        .boolean("isAdvanced", &PopulationPlace::_isAdvanced)
        .ownedList("acceptedResourcesTypes", &PopulationPlace::_acceptedResourcesTypes);
    return table;
}

}  // namespace tavimore::model::board::sector
