// The state of the explore action.
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"

#include "quandrel/arbiter/state/StateNode.h"
#include "runtime/ClassInfo.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

namespace tavimore::logic::state::game::phase {

namespace ability = model::speciesability;

auto ActionStateFactory::exploreState(const PlayerColorPtr&, const Ptr<ability::ExploreSpeciesAbility>&)
    -> StateNodePtr {
    noStateFor(ability::ExploreSpeciesAbility::staticClass().name());
}

}  // namespace tavimore::logic::state::game::phase
