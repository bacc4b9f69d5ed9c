// The state of the diplomacy action.
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"

#include "quandrel/arbiter/state/StateNode.h"
#include "quandrel/core/Node.h"
#include "tavimore/logic/state/game/phase/action/diplomacy/DiplomacyStateNode.h"

namespace tavimore::logic::state::game::phase {

auto ActionStateFactory::diplomacyState(const PlayerColorPtr& playerColor) -> StateNodePtr {
    // The node is built from the seat's colour alone, with no species ability handed on, unlike
    // the explore, influence and move states; each call makes a new node.
    return quandrel::core::Node::create<action::diplomacy::DiplomacyStateNode>(playerColor);
}

}  // namespace tavimore::logic::state::game::phase
