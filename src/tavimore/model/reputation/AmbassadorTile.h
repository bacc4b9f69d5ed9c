#pragma once

#include <cstdint>
#include <memory>

#include "orvik/record/Record.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/reputation/ReputationTileAbstract.h"

namespace tavimore::model::reputation {

// An ambassador given to another player by an alliance; worth its points to
// the player whose track holds it.
class AmbassadorTile : public orvik::record::Record<AmbassadorTile, ReputationTileAbstract> {
    ORVIK_CLASS(AmbassadorTile)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    // Equality: the base test, an ambassador tile, and the same owner.
    static const orvik::record::FieldTable<AmbassadorTile>& fields();

    explicit AmbassadorTile(int32_t victoryPoints = -1, std::shared_ptr<PlayerColor> ownerColor = nullptr)
        : Record(victoryPoints), _ownerColor(std::move(ownerColor)) {}

    // The colour of the player the ambassador belongs to.
    const std::shared_ptr<PlayerColor>& ownerColor() const noexcept { return _ownerColor; }

private:
    std::shared_ptr<PlayerColor> _ownerColor;
};

using AmbassadorTilePtr = std::shared_ptr<AmbassadorTile>;

}  // namespace tavimore::model::reputation
