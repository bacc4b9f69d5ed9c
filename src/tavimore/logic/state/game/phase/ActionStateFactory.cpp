/*
 * Picks the function that makes the state for a chosen action by comparing the action's class with
 * each known one. A match casts the action to its own type and hands it on with the seat's colour;
 * the functions called are defined by topic in other sources. An action that matches nothing is an
 * error, so a caller never gets a null state from the dispatch itself.
 */
#include "tavimore/logic/state/game/phase/ActionStateFactory.h"

#include "quandrel/arbiter/state/StateNode.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/TypeError.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

namespace tavimore::logic::state::game::phase {

namespace ability = model::speciesability;

// No action class derives from another, so the order of the tests does not
// matter; each is an exact-class test.
auto ActionStateFactory::stateForAction(const PlayerColorPtr& playerColor,
                                        const Ptr<ability::ActionSpeciesAbility>& action) -> StateNodePtr {
    // Must come first, since the next line reads the class through the pointer.
    if (!action) throw runtime::error::TypeError("no state for a null action");
    // Class descriptions are compared by address, so a class derived from a listed one would not
    // match and would need its own test.
    const runtime::ClassInfo& actionClass = action->getClass();
    if (&actionClass == &ability::ExploreSpeciesAbility::staticClass()) {
        // The unchecked cast is valid because the test above has just proved the exact class; the
        // same holds for the casts below. A new branch must keep its test and its cast on the same
        // type.
        return exploreState(playerColor, std::static_pointer_cast<ability::ExploreSpeciesAbility>(action));
    }
    if (&actionClass == &ability::InfluenceSpeciesAbility::staticClass()) {
        return influenceState(playerColor, std::static_pointer_cast<ability::InfluenceSpeciesAbility>(action));
    }
    if (&actionClass == &ability::ResearchSpeciesAbility::staticClass()) {
        return researchState(playerColor, std::static_pointer_cast<ability::ResearchSpeciesAbility>(action));
    }
    if (&actionClass == &ability::UpgradeSpeciesAbility::staticClass()) {
        return upgradeState(playerColor, std::static_pointer_cast<ability::UpgradeSpeciesAbility>(action));
    }
    if (&actionClass == &ability::BuildSpeciesAbility::staticClass()) {
        return buildState(playerColor, std::static_pointer_cast<ability::BuildSpeciesAbility>(action));
    }
    if (&actionClass == &ability::MoveSpeciesAbility::staticClass()) {
        return moveState(playerColor, std::static_pointer_cast<ability::MoveSpeciesAbility>(action));
    }
    if (&actionClass == &ability::coreability::ColonizeSpeciesAbility::staticClass()) {
        // Colonize and Diplomacy hand on only the colour, so their states get nothing from the
        // action object.
        return colonizeState(playerColor);
    }
    if (&actionClass == &ability::coreability::DiplomacySpeciesAbility::staticClass()) {
        return diplomacyState(playerColor);
    }
    if (&actionClass == &ability::coreability::TradeSpeciesAbility::staticClass()) {
        // Trade is a core action like the two above, but its state does receive the action.
        return tradeState(playerColor, std::static_pointer_cast<ability::coreability::TradeSpeciesAbility>(action));
    }
    // Pass ends up here, so a turn has to deal with it before asking for a state.
    throw runtime::error::TypeError("no state for the action " + actionClass.name());
}

void ActionStateFactory::noStateFor(const std::string& actionClass) {
    // This is a different error type from the one for an unknown class, so a caller can tell the
    // two cases apart. As the function never returns, a state function can end with this call and
    // needs no return value.
    throw runtime::error::IllegalOperationError("no state for the action " + actionClass + " in this build");
}

}  // namespace tavimore::logic::state::game::phase
