/*
 * Makes a planet with one place, built in the constructor and so present in each new orbital. The
 * clone relies on that: it carries over the occupied flag and leaves the rest to the constructor.
 */
#include "tavimore/model/board/sector/Orbital.h"

#include "tavimore/model/ModelUtil.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "orvik/memory/MakeShared.h"
#include "orvik/object/CloningContext.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::board::sector {

using orvik::collection::ArrayList;
using runtime::Value;

ORVIK_DEFINE_CLASS(Orbital, "com.veltrane.model.board.sector::Orbital", Planet)

Orbital::Orbital() {
    auto types = orvik::collection::TypedList<ResourceType>::create(2);
    types->add(ResourceType::Science());
    types->add(ResourceType::Money());
    auto place = orvik::memory::makeShared<PopulationPlace>();
    place->initialize(*types, false);
    _populationPlaces->add(place);
}

runtime::ObjectPtr Orbital::clone(orvik::object::CloningContext* context) const {
    auto copy = orvik::memory::makeShared<Orbital>();
    if (context) context->registerClone(Value(self()), Value(copy));
    const auto& places = copy->_populationPlaces;
    // The shorter of the two lists sets the limit, so a source with no places leaves the copy's
    // place free.
    for (int32_t i = 0; i < places->size() && i < _populationPlaces->size(); ++i) {
        model::ModelUtil::required(places->at(i), i)
            .setIsOccupied(model::ModelUtil::required(_populationPlaces->at(i), i).isOccupied());
    }
    return copy;
}

bool Orbital::equals(const Value& other) const {
    // The planet part alone would accept a plain planet with an equal place.
    return Planet::equals(other) && other.is<Orbital>();
}

}  // namespace tavimore::model::board::sector
