#pragma once

#include <cstdint>
#include <memory>

#include "tavimore/model/player/PlayerColor.h"
#include "tavimore/model/reputation/ReputationTileAbstract.h"

namespace orvik::record {
template <class R>
class FieldTable;
}

namespace tavimore::model::reputation {

// An ambassador given to another player by an alliance; worth its points to
// the player whose track holds it.
class AmbassadorTile : public ReputationTileAbstract {
    ORVIK_CLASS(AmbassadorTile)
public:
    explicit AmbassadorTile(int32_t victoryPoints = -1, std::shared_ptr<player::PlayerColor> ownerColor = nullptr)
        : ReputationTileAbstract(victoryPoints), _ownerColor(std::move(ownerColor)) {}

    // The colour of the player the ambassador belongs to.
    const std::shared_ptr<player::PlayerColor>& ownerColor() const noexcept { return _ownerColor; }

    // The base test, an ambassador tile, and the same owner.
    bool equals(const runtime::Value& other) const override;
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;

protected:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<AmbassadorTile>& fields();

private:
    std::shared_ptr<player::PlayerColor> _ownerColor;
};

using AmbassadorTilePtr = std::shared_ptr<AmbassadorTile>;

}  // namespace tavimore::model::reputation
