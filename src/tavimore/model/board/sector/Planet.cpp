/*
 * Holds a list of places and answers questions about it by walking that list. Each walk passes a
 * place through ModelUtil::required, together with its position, before using it. The constructor
 * that takes a collection sets the list even when none is given; the clone starts without a list
 * and fills one in itself.
 */
#include "tavimore/model/board/sector/Planet.h"

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "orvik/memory/MakeShared.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::board::sector {

using orvik::collection::TypedList;
using runtime::Value;

ORVIK_DEFINE_CLASS(Planet, "com.veltrane.model.board.sector::Planet", runtime::Object,
                   .implements<orvik::object::Cloneable>()
                       .implements<orvik::object::Serializable>()
                       .implements<orvik::object::Equalable>())

Planet::Planet(const orvik::collection::CollectionPtr& populationPlaces)
    : _populationPlaces(TypedList<PopulationPlace>::create(populationPlaces ? populationPlaces->size() : 10)) {
    // Without a collection the list stays empty but is not null, which the walks below rely on, as
    // does the orbital's constructor when it adds its place.
    if (populationPlaces) _populationPlaces->addAll(*populationPlaces);
}

bool Planet::isAnyPopulationPlaceOccupied() const {
    int32_t i = 0;
    for (const auto& place : *_populationPlaces) {
        if (model::ModelUtil::required(place, i++).isOccupied()) return true;
    }
    return false;
}

int32_t Planet::occupiedPopulationPlacesCount() const {
    int32_t n = 0;
    int32_t i = 0;
    for (const auto& place : *_populationPlaces) {
        if (model::ModelUtil::required(place, i++).isOccupied()) ++n;
    }
    return n;
}

runtime::ObjectPtr Planet::clone(orvik::object::CloningContext* context) const {
    // Made without a list of its own: the copy's list has the source's size as its capacity.
    auto copy = orvik::memory::makeShared<Planet>(WithoutList{});
    // The pair is registered before the places are cloned, so the context has been told of this
    // copy by the time they are handled.
    if (context) context->registerClone(Value(self()), Value(copy));
    copy->_populationPlaces = TypedList<PopulationPlace>::create(_populationPlaces->size());
    copy->_populationPlaces->reserveStorage(_populationPlaces->size());
    int32_t i = 0;
    for (const auto& place : *_populationPlaces) {
        // The cast holds because PopulationPlace::clone returns a PopulationPlace.
        copy->_populationPlaces->add(
            std::static_pointer_cast<PopulationPlace>(model::ModelUtil::required(place, i++).clone(context)));
    }
    return copy;
}

const orvik::record::FieldTable<Planet>& Planet::fields() {
    static const orvik::record::FieldTable<Planet> table = orvik::record::FieldTable<Planet>()
        .ownedList("populationPlaces", &Planet::_populationPlaces);
    return table;
}

}  // namespace tavimore::model::board::sector
