#include "tavimore/model/board/sector/Planet.h"

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::board::sector {

using orvik::collection::ArrayList;
using runtime::Value;

ORVIK_DEFINE_CLASS(Planet, "com.veltrane.model.board.sector::Planet", runtime::Object,
                   .implements<orvik::object::Cloneable>()
                       .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>())

Planet::Planet(const orvik::collection::CollectionPtr& populationPlaces)
    : _populationPlaces(ArrayList::create(populationPlaces ? populationPlaces->size() : 10)) {
    if (populationPlaces) _populationPlaces->addAll(*populationPlaces);
}

bool Planet::isAnyPopulationPlaceOccupied() const {
    for (int32_t i = 0; i < _populationPlaces->size(); ++i) {
        if (model::ModelUtil::elementAt<PopulationPlace>(*_populationPlaces, i)->isOccupied()) return true;
    }
    return false;
}

int32_t Planet::occupiedPopulationPlacesCount() const {
    int32_t n = 0;
    for (int32_t i = 0; i < _populationPlaces->size(); ++i) {
        if (model::ModelUtil::elementAt<PopulationPlace>(*_populationPlaces, i)->isOccupied()) ++n;
    }
    return n;
}

runtime::ObjectPtr Planet::clone(orvik::object::CloningContext* context) const {
    auto copy = std::make_shared<Planet>();
    if (context) context->registerClone(Value(self()), Value(copy));
    copy->_populationPlaces = ArrayList::create(_populationPlaces->size());
    for (int32_t i = 0; i < _populationPlaces->size(); ++i) {
        copy->_populationPlaces->add(
            Value(model::ModelUtil::elementAt<PopulationPlace>(*_populationPlaces, i)->clone(context)));
    }
    return copy;
}

bool Planet::equals(const Value& other) const {
    auto o = other.as<Planet>();
    return o && _populationPlaces->equals(Value(o->_populationPlaces));
}

void Planet::writeObject(orvik::object::ObjectOutputStream& output) const {
    output.writeObject(Value(_populationPlaces), "populationPlaces");
}

void Planet::readObject(orvik::object::ObjectInputStream& input) {
    _populationPlaces = model::ModelUtil::readList(input, "populationPlaces");
}

}  // namespace tavimore::model::board::sector
