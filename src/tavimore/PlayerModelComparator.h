#pragma once

#include "runtime/ClassDecl.h"
#include "tavimore/model/comparator/PlayerModelByColorComparator.h"

namespace tavimore {

// The local game root's order of its player models before the deal: by
// colour ("Ancient", then "First" to "Sixth"), so the order in which the rows
// were given never changes the game. As a value it equals nothing.
class PlayerModelComparator : public model::comparator::PlayerModelByColorComparator {
    ORVIK_CLASS(PlayerModelComparator)
public:
    PlayerModelComparator() = default;
};

}  // namespace tavimore
