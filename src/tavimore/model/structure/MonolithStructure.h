#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/structure/SpaceStructure.h"

namespace tavimore::model::structure {

// A monolith: a cost and the points each monolith in a sector its owner
// controls is worth at the end of the game.
//
// Stored form: "cost" (int), then "victoryPoints" (int).
class MonolithStructure : public orvik::record::Record<MonolithStructure, SpaceStructure> {
    ORVIK_CLASS(MonolithStructure)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: the base's test and a MonolithStructure with the same points.
    static const orvik::record::FieldTable<MonolithStructure>& fields();

    // -1 for a value not given, the state in which a stream reader makes it.
    explicit MonolithStructure(int32_t cost = -1, int32_t victoryPoints = -1)
        : Record(cost), _victoryPoints(victoryPoints) {}

    int32_t victoryPoints() const noexcept { return _victoryPoints; }

private:
    int32_t _victoryPoints;
};

using MonolithStructurePtr = std::shared_ptr<MonolithStructure>;

}  // namespace tavimore::model::structure
