#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/structure/SpaceStructure.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::structure {

// A monolith: a cost and the points each monolith in a sector its owner
// controls is worth at the end of the game.
//
// Stored form: "cost" (int), then "victoryPoints" (int).
class MonolithStructure : public SpaceStructure {
    ORVIK_CLASS(MonolithStructure)
public:
    // -1 for a value not given, the state in which a stream reader makes it.
    explicit MonolithStructure(int32_t cost = -1, int32_t victoryPoints = -1)
        : SpaceStructure(cost), _victoryPoints(victoryPoints) {}

    int32_t victoryPoints() const noexcept { return _victoryPoints; }

    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
    // The base's test and a MonolithStructure with the same points.
    bool equals(const runtime::Value& other) const override;

protected:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<MonolithStructure>& fields();

private:
    int32_t _victoryPoints;
};

using MonolithStructurePtr = std::shared_ptr<MonolithStructure>;

}  // namespace tavimore::model::structure
