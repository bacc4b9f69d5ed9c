// The state of the diplomacy action.
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"

#include "quandrel/arbiter/state/StateNode.h"
#include "runtime/ClassInfo.h"
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"

namespace tavimore::logic::state::game::phase {

namespace ability = model::speciesability;

auto ActionStateFactory::diplomacyState(const PlayerColorPtr&) -> StateNodePtr {
    noStateFor(ability::coreability::DiplomacySpeciesAbility::staticClass().name());
}

}  // namespace tavimore::logic::state::game::phase
