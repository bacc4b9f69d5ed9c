// The states of the build, upgrade, research and trade actions.
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"

#include "quandrel/arbiter/state/StateNode.h"
#include "quandrel/core/Node.h"
#include "tavimore/logic/state/game/phase/action/BuildStateNode.h"
#include "tavimore/logic/state/game/phase/action/ResearchStateNode.h"
#include "tavimore/logic/state/game/phase/action/TradeStateNode.h"
#include "tavimore/logic/state/game/phase/action/UpgradeStateNode.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

namespace tavimore::logic::state::game::phase {

namespace ability = model::speciesability;
using quandrel::core::Node;

// Reached from stateForAction once the action's class is proved. Each call makes a new node, so
// two research actions in one game never share a state.
auto ActionStateFactory::researchState(const PlayerColorPtr& playerColor,
                                       const Ptr<ability::ResearchSpeciesAbility>& chosen) -> StateNodePtr {
    return Node::create<action::ResearchStateNode>(playerColor, chosen);
}

// Neither argument is checked here. The dispatch refuses a null action beforehand, but a direct
// caller has to see to that itself.
auto ActionStateFactory::upgradeState(const PlayerColorPtr& playerColor,
                                      const Ptr<ability::UpgradeSpeciesAbility>& chosen) -> StateNodePtr {
    return Node::create<action::UpgradeStateNode>(playerColor, chosen);
}

// The new node is returned as a pointer to the base state, a conversion that compiles only with
// the full class known; this is why the node's own header is included above.
auto ActionStateFactory::buildState(const PlayerColorPtr& playerColor, const Ptr<ability::BuildSpeciesAbility>& chosen)
    -> StateNodePtr {
    return Node::create<action::BuildStateNode>(playerColor, chosen);
}

// Trade takes no influence disc, as isMainAction does not count it, yet its state is built like
// those of the three main actions here, from the colour and the chosen action.
auto ActionStateFactory::tradeState(const PlayerColorPtr& playerColor,
                                    const Ptr<ability::coreability::TradeSpeciesAbility>& chosen) -> StateNodePtr {
    return Node::create<action::TradeStateNode>(playerColor, chosen);
}

}  // namespace tavimore::logic::state::game::phase
