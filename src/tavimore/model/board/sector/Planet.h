#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/board/sector/PopulationPlace.h"
#include "orvik/collection/Collection.h"
#include "orvik/collection/TypedList.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::board::sector {

// One planet of a sector tile: its population places in printed order.
// Requests name a place by its position in that list.
//
// Stored form: "populationPlaces".
class Planet : public runtime::Object,
               public orvik::object::Cloneable,
               public orvik::object::Serializable,
               public orvik::object::Equalable {
    ORVIK_CLASS(Planet)
public:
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
    // Any planet (an orbital too) with equal places in order.
    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

protected:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<Planet>& fields();

    orvik::collection::TypedListPtr<PopulationPlace> _populationPlaces;
};

using PlanetPtr = std::shared_ptr<Planet>;

}  // namespace tavimore::model::board::sector
