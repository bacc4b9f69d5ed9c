#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::structure {

// What a buildable structure costs a species in materials. Species profiles
// hold one orbital and one monolith and their copies share them: a structure
// never changes after construction.
//
// Stored form: "cost" (int).
class SpaceStructure : public orvik::record::Record<SpaceStructure,
                                                    runtime::Object,
                                                    orvik::object::Serializable,
                                                    orvik::object::Equalable> {
    ORVIK_CLASS(SpaceStructure)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: another SpaceStructure with the same cost; subclasses narrow it.
    static const orvik::record::FieldTable<SpaceStructure>& fields();

    // Without a cost it holds -1, the state in which a stream reader makes it.
    explicit SpaceStructure(int32_t cost = -1) : _cost(cost) {}

    int32_t cost() const noexcept { return _cost; }

protected:
    // For subclasses that read their keys before they change anything.
    void setCost(int32_t cost) noexcept { _cost = cost; }

private:
    int32_t _cost;
};

using SpaceStructurePtr = std::shared_ptr<SpaceStructure>;

}  // namespace tavimore::model::structure
