// The state of the explore action.
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"

#include "quandrel/arbiter/state/StateNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/state/game/phase/action/ExploreStateNode.h"
#include "tavimore/logic/state/game/phase/action/ExploreWithManySectorsStateNode.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"

namespace tavimore::logic::state::game::phase {

namespace ability = model::speciesability;
using quandrel::core::Node;

auto ActionStateFactory::exploreState(const PlayerColorPtr& playerColor,
                                      const Ptr<ability::ExploreSpeciesAbility>& explore) -> StateNodePtr {
    // The choice of node rests on exactly 1, not on "at most 1": an ability with 1 sector to
    // choose gets ExploreStateNode, while 2 gets ExploreWithManySectorsStateNode, and so would 0.
    // Both nodes take the same two arguments, so only this test tells the cases apart.
    if (RulesSupport::present(explore).sectorsToChoose() == 1) {
        return Node::create<action::ExploreStateNode>(playerColor, explore);
    }
    return Node::create<action::ExploreWithManySectorsStateNode>(playerColor, explore);
}

}  // namespace tavimore::logic::state::game::phase
