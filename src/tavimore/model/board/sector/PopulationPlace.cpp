#include "tavimore/model/board/sector/PopulationPlace.h"

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/object/ObjectUtil.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::board::sector {

using orvik::collection::ArrayList;
using orvik::object::ObjectUtil;
using runtime::Value;

ORVIK_DEFINE_CLASS(PopulationPlace, "com.veltrane.model.board.sector::PopulationPlace", runtime::Object,
                   .implements<orvik::object::Cloneable>()
                       .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>())

void PopulationPlace::initialize(const orvik::collection::Collection& acceptedResourcesTypes, bool isAdvanced) {
    _acceptedResourcesTypes = ArrayList::create(acceptedResourcesTypes.size());
    _acceptedResourcesTypes->addAll(acceptedResourcesTypes);
    _isAdvanced = isAdvanced;
}

void PopulationPlace::initializeForClone(orvik::collection::ArrayListPtr acceptedResourcesTypes, bool isAdvanced) {
    _acceptedResourcesTypes = std::move(acceptedResourcesTypes);
    _isAdvanced = isAdvanced;
}

bool PopulationPlace::isResourceTypeAccepted(const ResourceType& resourceType) const {
    return _acceptedResourcesTypes && _acceptedResourcesTypes->contains(Value(resourceType.selfAs<ResourceType>()));
}

runtime::ObjectPtr PopulationPlace::clone(orvik::object::CloningContext* context) const {
    auto copy = std::make_shared<PopulationPlace>();
    if (context) context->registerClone(Value(self()), Value(copy));
    copy->initializeForClone(_acceptedResourcesTypes, _isAdvanced);
    copy->_isOccupied = _isOccupied;
    return copy;
}

bool PopulationPlace::equals(const Value& other) const {
    auto o = other.as<PopulationPlace>();
    return o && _isOccupied == o->_isOccupied && _isAdvanced == o->_isAdvanced &&
           ObjectUtil::equals(Value(_acceptedResourcesTypes), Value(o->_acceptedResourcesTypes));
}

void PopulationPlace::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeBoolean(_isOccupied, "isOccupied");
    output.writeBoolean(_isAdvanced, "isAdvanced");
    output.writeObject(Value(_acceptedResourcesTypes), "acceptedResourcesTypes");
}

void PopulationPlace::readObject(orvik::object::ObjectInputStream& input) {
    _isOccupied = input.readBoolean("isOccupied");
    _isAdvanced = input.readBoolean("isAdvanced");
    _acceptedResourcesTypes = model::ModelUtil::readList(input, "acceptedResourcesTypes");
}

}  // namespace tavimore::model::board::sector
