#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "orvik/collection/TypedMap.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetType.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetUnit.h"

namespace tavimore::model::player::aiplayer::aidecision {

// The ship set of one species: for each purpose, the units the seat builds
// toward, in the order the build conditions take them. The map is handed to
// the constructor and never changed. No stored form: a factory's cache of
// sets is never written (see AIShipSetFactory).
class AIShipSet : public runtime::Object {
    ORVIK_CLASS(AIShipSet)
public:
    using Units = orvik::collection::TypedList<AIShipSetUnit>;
    using UnitsByType = orvik::collection::TypedMap<std::shared_ptr<AIShipSetType>, std::shared_ptr<Units>>;

    explicit AIShipSet(std::shared_ptr<UnitsByType> units);
    ~AIShipSet() override;

    // The stored list itself (callers only read it), or null for a type
    // without an entry. A set made without a map is the runtime's
    // null-reference type error.
    std::shared_ptr<Units> shipSetUnitsForAIShipSetType(const std::shared_ptr<AIShipSetType>& type) const;

private:
    std::shared_ptr<UnitsByType> _units;
};

using AIShipSetPtr = std::shared_ptr<AIShipSet>;

}  // namespace tavimore::model::player::aiplayer::aidecision
