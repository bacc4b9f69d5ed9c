// The state of the move action.
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"

#include "quandrel/arbiter/state/StateNode.h"
#include "runtime/ClassInfo.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"

namespace tavimore::logic::state::game::phase {

namespace ability = model::speciesability;

auto ActionStateFactory::moveState(const PlayerColorPtr&, const Ptr<ability::MoveSpeciesAbility>&) -> StateNodePtr {
    noStateFor(ability::MoveSpeciesAbility::staticClass().name());
}

}  // namespace tavimore::logic::state::game::phase
