#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model::discovery {

// A discovery tile: kept for its victory points or taken for what it grants.
// Discoveries never change after construction, so one tile object may stand
// several times in a supply and copies of the model share them.
//
// Stored form: "victoryPoints"; subclasses add their own keys after it.
class Discovery : public orvik::record::Record<Discovery,
                                               runtime::Object,
                                               orvik::object::Serializable,
                                               orvik::object::Equalable> {
    ORVIK_CLASS(Discovery)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: any discovery with the same victory points.
    static const orvik::record::FieldTable<Discovery>& fields();

    explicit Discovery(int32_t victoryPoints = -1) : _victoryPoints(victoryPoints) {}

    int32_t victoryPoints() const noexcept { return _victoryPoints; }

private:
    int32_t _victoryPoints;
};

using DiscoveryPtr = std::shared_ptr<Discovery>;

}  // namespace tavimore::model::discovery
