// The states of the influence and colonize actions.
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"

#include "quandrel/arbiter/state/StateNode.h"
#include "runtime/ClassInfo.h"
#include "tavimore/logic/state/game/phase/action/ColonizeStateNode.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"

namespace tavimore::logic::state::game::phase {

namespace ability = model::speciesability;

auto ActionStateFactory::influenceState(const PlayerColorPtr&, const Ptr<ability::InfluenceSpeciesAbility>&)
    -> StateNodePtr {
    noStateFor(ability::InfluenceSpeciesAbility::staticClass().name());
}

auto ActionStateFactory::colonizeState(const PlayerColorPtr& playerColor) -> StateNodePtr {
    return quandrel::core::Node::create<action::ColonizeStateNode>(playerColor);
}

}  // namespace tavimore::logic::state::game::phase
