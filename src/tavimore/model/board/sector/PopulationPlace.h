#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "orvik/collection/Collection.h"
#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model {
class ResourceType;
}

namespace tavimore::model::board::sector {

// One population square of a planet: the resource types whose cubes it
// accepts, whether it needs the advanced technology, and whether a cube sits
// on it.
//
// Stored form: "isOccupied", "isAdvanced", "acceptedResourcesTypes".
class PopulationPlace : public orvik::record::Record<PopulationPlace,
                                                     runtime::Object,
                                                     orvik::object::Cloneable,
                                                     orvik::object::Serializable,
                                                     orvik::object::Equalable> {
    ORVIK_CLASS(PopulationPlace)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<PopulationPlace>& fields();

    PopulationPlace() = default;

    // Keeps a new list holding the given types.
    void initialize(const orvik::collection::Collection& acceptedResourcesTypes, bool isAdvanced);
    // Keeps the given list itself: copies of a place share it, as it never changes.
    void initializeForClone(orvik::collection::TypedListPtr<ResourceType> acceptedResourcesTypes, bool isAdvanced);

    bool isResourceTypeAccepted(const ResourceType& resourceType) const;

    bool isOccupied() const noexcept { return _isOccupied; }
    void setIsOccupied(bool isOccupied) noexcept { _isOccupied = isOccupied; }
    bool isAdvanced() const noexcept { return _isAdvanced; }
    // Null before initialize.
    const orvik::collection::TypedListPtr<ResourceType>& acceptedResourcesTypes() const noexcept {
        return _acceptedResourcesTypes;
    }

    runtime::ObjectPtr clone(orvik::object::CloningContext* context = nullptr) const override;

private:
    bool _isOccupied = false;
    bool _isAdvanced = false;
    orvik::collection::TypedListPtr<ResourceType> _acceptedResourcesTypes;
};

using PopulationPlacePtr = std::shared_ptr<PopulationPlace>;

}  // namespace tavimore::model::board::sector
