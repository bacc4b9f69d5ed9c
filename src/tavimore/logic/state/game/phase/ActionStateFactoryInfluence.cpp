// The states of the influence and colonize actions.
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"

#include "quandrel/arbiter/state/StateNode.h"
#include "tavimore/logic/state/game/phase/action/ColonizeStateNode.h"
#include "tavimore/logic/state/game/phase/action/InfluenceStateNode.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"

namespace tavimore::logic::state::game::phase {

namespace ability = model::speciesability;

auto ActionStateFactory::influenceState(const PlayerColorPtr& playerColor,
                                        const Ptr<ability::InfluenceSpeciesAbility>& influence) -> StateNodePtr {
    // The ability goes into the node unread, so this method makes no choice from it; a rule that
    // depends on the ability has to live in InfluenceStateNode.
    return quandrel::core::Node::create<action::InfluenceStateNode>(playerColor, influence);
}

auto ActionStateFactory::colonizeState(const PlayerColorPtr& playerColor) -> StateNodePtr {
    // Colonizing needs no ability object here: the node is told only which seat acts, and a new
    // one is made on each call.
    return quandrel::core::Node::create<action::ColonizeStateNode>(playerColor);
}

}  // namespace tavimore::logic::state::game::phase
