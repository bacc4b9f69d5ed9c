#pragma once

// What the tests of the phase, upkeep, trade, research, influence,
// colonisation and exploration conditions share: a condition of a class
// built for a seat of an AIScenario with the walk's flow data handed over,
// and the seat's offered actions set as the rules would offer them.

#include <memory>
#include <utility>

#include "orvik/collection/TypedList.h"
#include "tavimore/logic/ai/graph/FlowData.h"
#include "tavimore/logic/state/game/phase/ActionChoice.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace economy_condition_test_support {

using tavimore::logic::ai::graph::FlowData;
using tavimore::model::PlayerColor;

// A condition of class C for the colour (further constructor arguments
// first, as the class takes them), on a new flow-data map.
template <class C, class... Args>
std::shared_ptr<C> conditionFor(const logic_test_support::AIScenario& s, const std::shared_ptr<PlayerColor>& color,
                                Args&&... args) {
    auto condition = std::make_shared<C>(std::forward<Args>(args)..., color, s.config());
    condition->setFlowData(std::make_shared<FlowData>());
    return condition;
}

// Offers the seat its full action list, as at the start of its turn.
inline void offerActions(const logic_test_support::AIScenario& s, const std::shared_ptr<PlayerColor>& color) {
    tavimore::logic::state::game::phase::ActionChoice::offer(*s.player(color),
                                                             *s.rules()->actionsForPlayerColor(color, s.model()));
}

// Offers only the core actions, as once the main action is taken.
inline void offerCoreActions(const logic_test_support::AIScenario& s, const std::shared_ptr<PlayerColor>& color) {
    tavimore::logic::state::game::phase::ActionChoice::offer(*s.player(color),
                                                             *s.rules()->coreActionsForPlayerColor(color, s.model()));
}

// Offers nothing at all.
inline void offerNoActions(const logic_test_support::AIScenario& s, const std::shared_ptr<PlayerColor>& color) {
    tavimore::logic::state::game::phase::ActionChoice::offer(
        *s.player(color),
        *orvik::collection::TypedList<tavimore::model::speciesability::ActionSpeciesAbility>::create());
}

}  // namespace economy_condition_test_support
