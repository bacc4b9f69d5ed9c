#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Equalable.h"
#include "orvik/object/Serializable.h"
#include "runtime/Object.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::reputation {

// Base of the tiles a reputation track holds: the victory points they are
// worth. Tiles are shared: they move between the pile, the tracks and the
// players' ambassador lists, and nothing owns them.
class ReputationTileAbstract : public runtime::Object,
                               public orvik::object::Serializable,
                               public orvik::object::Equalable {
    ORVIK_CLASS(ReputationTileAbstract)
public:
    explicit ReputationTileAbstract(int32_t victoryPoints = -1) : _victoryPoints(victoryPoints) {}

    int32_t victoryPoints() const noexcept { return _victoryPoints; }

    // Any tile with the same points.
    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

protected:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<ReputationTileAbstract>& fields();

private:
    int32_t _victoryPoints;
};

using ReputationTileAbstractPtr = std::shared_ptr<ReputationTileAbstract>;

}  // namespace tavimore::model::reputation
