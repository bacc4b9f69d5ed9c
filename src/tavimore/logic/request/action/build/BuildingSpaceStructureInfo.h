/*
 * Describes a batch of space structures as a type, a count and a destination hex, in a mutable
 * record that can be compared, stored and cloned. It does no checking of its own: a null type or a
 * negative number is kept as given.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/object/Cloneable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "tavimore/logic/request/RequestRecord.h"

namespace tavimore::model::structure {
class SpaceStructureType;
}

namespace tavimore::logic::request::action::build {

// Structures of one type built on one hex.
class BuildingSpaceStructureInfo : public tavimore::logic::request::EntryRecord<BuildingSpaceStructureInfo,
                                                                                orvik::object::Equalable,
                                                                                orvik::object::Serializable,
                                                                                orvik::object::Cloneable> {
    ORVIK_CLASS(BuildingSpaceStructureInfo)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<BuildingSpaceStructureInfo>& fields();

    // Every argument has a default, so the entry can be made empty and filled in through the
    // setters; until then the type is null and both numbers are -1. The count comes before the
    // hex, and since both are int32_t a swapped pair would compile.
    explicit BuildingSpaceStructureInfo(
        std::shared_ptr<model::structure::SpaceStructureType> spaceStructureType = nullptr, int32_t count = -1,
        int32_t destHexIndex = -1);
    ~BuildingSpaceStructureInfo() override;

    // Returns a reference to the member, so a later setSpaceStructureType() changes what the
    // caller sees through it; copy the pointer to keep the old type.
    const std::shared_ptr<model::structure::SpaceStructureType>& spaceStructureType() const noexcept {
        return _spaceStructureType;
    }
    void setSpaceStructureType(std::shared_ptr<model::structure::SpaceStructureType> spaceStructureType) noexcept {
        _spaceStructureType = std::move(spaceStructureType);
    }
    int32_t count() const noexcept { return _count; }
    void setCount(int32_t count) noexcept { _count = count; }
    int32_t destHexIndex() const noexcept { return _destHexIndex; }
    void setDestHexIndex(int32_t destHexIndex) noexcept { _destHexIndex = destHexIndex; }

    runtime::ObjectPtr clone(orvik::object::CloningContext* context = nullptr) const override;

private:
    std::shared_ptr<model::structure::SpaceStructureType> _spaceStructureType;
    int32_t _count = 0;
    int32_t _destHexIndex = 0;
};

using BuildingSpaceStructureInfoPtr = std::shared_ptr<BuildingSpaceStructureInfo>;

}  // namespace tavimore::logic::request::action::build
