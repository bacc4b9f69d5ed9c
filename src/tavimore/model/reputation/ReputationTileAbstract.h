#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "runtime/Object.h"

namespace tavimore::model::reputation {

// Base of the tiles a reputation track holds: the victory points they are
// worth. Tiles are shared: they move between the pile, the tracks and the
// players' ambassador lists, and nothing owns them.
class ReputationTileAbstract : public orvik::record::Record<ReputationTileAbstract,
                                                            runtime::Object,
                                                            orvik::object::Serializable,
                                                            orvik::object::Equalable> {
    ORVIK_CLASS(ReputationTileAbstract)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: any tile with the same points.
    static const orvik::record::FieldTable<ReputationTileAbstract>& fields();

    explicit ReputationTileAbstract(int32_t victoryPoints = -1) : _victoryPoints(victoryPoints) {}

    int32_t victoryPoints() const noexcept { return _victoryPoints; }

private:
    int32_t _victoryPoints;
};

using ReputationTileAbstractPtr = std::shared_ptr<ReputationTileAbstract>;

}  // namespace tavimore::model::reputation
