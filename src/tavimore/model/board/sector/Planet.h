#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "orvik/collection/Collection.h"
#include "orvik/collection/TypedList.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::board::sector {

// One planet of a sector tile: its population places in printed order.
// Requests name a place by its position in that list.
//
// Stored form: "populationPlaces".
class Planet : public orvik::record::Record<Planet,
                                            runtime::Object,
                                            orvik::object::Cloneable,
                                            orvik::object::Serializable,
                                            orvik::object::Equalable> {
    ORVIK_CLASS(Planet)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: any planet (an orbital too) with equal places in order.
    static const orvik::record::FieldTable<Planet>& fields();

    // A new list holding the given places (the place objects themselves).
    explicit Planet(const orvik::collection::CollectionPtr& populationPlaces = nullptr);

private:
    // Only a planet names it: a planet without a list yet, which its clone gives.
    struct WithoutList {
        explicit WithoutList() = default;
    };

public:
    explicit Planet(WithoutList) noexcept {}

    const orvik::collection::TypedListPtr<PopulationPlace>& populationPlaces() const noexcept {
        return _populationPlaces;
    }
    bool isAnyPopulationPlaceOccupied() const;
    int32_t occupiedPopulationPlacesCount() const;

    // A new planet holding a copy of each place.
    runtime::ObjectPtr clone(orvik::object::CloningContext* context = nullptr) const override;

protected:
    orvik::collection::TypedListPtr<PopulationPlace> _populationPlaces;
};

using PlanetPtr = std::shared_ptr<Planet>;

}  // namespace tavimore::model::board::sector
