// The state of the move action.
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"

#include "quandrel/arbiter/state/StateNode.h"
#include "quandrel/core/Node.h"
#include "tavimore/logic/state/game/phase/action/MoveStateNode.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"

namespace tavimore::logic::state::game::phase {

namespace ability = model::speciesability;

auto ActionStateFactory::moveState(const PlayerColorPtr& playerColor, const Ptr<ability::MoveSpeciesAbility>& chosen)
    -> StateNodePtr {
    // The chosen ability is handed on as it came, without a look at its contents. No case is
    // picked here as it is for exploring, so each move starts in the same node type.
    return quandrel::core::Node::create<action::MoveStateNode>(playerColor, chosen);
}

}  // namespace tavimore::logic::state::game::phase
