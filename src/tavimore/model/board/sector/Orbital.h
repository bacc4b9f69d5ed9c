#pragma once

#include <memory>

#include "tavimore/model/board/sector/Planet.h"

namespace tavimore::model::board::sector {

// The planet-like structure a player builds on a controlled tile: one place
// that accepts Science and Money, never advanced. It stands in the tile's
// planet list behind the printed planets.
class Orbital : public Planet {
    ORVIK_CLASS(Orbital)
public:
    Orbital();

    // A new orbital whose place takes the source place's occupied flag.
    runtime::ObjectPtr clone(orvik::object::CloningContext* context = nullptr) const override;
    // The planet equality, and the other object must be an orbital too.
    bool equals(const runtime::Value& other) const override;
};

using OrbitalPtr = std::shared_ptr<Orbital>;

}  // namespace tavimore::model::board::sector
