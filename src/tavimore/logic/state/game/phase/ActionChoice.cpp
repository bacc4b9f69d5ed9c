/*
 * Writes the list of actions a seat may choose from and turns the seat's answer back into one of
 * them. The two halves meet in the player model's list: offer fills it and chosen reads it, so the
 * list must not change between the two calls.
 */
#include "tavimore/logic/state/game/phase/ActionChoice.h"

#include <string>

#include "orvik/collection/ArrayList.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"

namespace tavimore::logic::state::game::phase {

void ActionChoice::offer(model::player::PlayerModel& player,
                         const orvik::collection::TypedList<model::speciesability::ActionSpeciesAbility>& actions) {
    auto& offered = RulesSupport::present(player.availableActions());
    // Without the clear, old entries would stay in front and shift the indexes: after three old
    // ones, index 0 would still name an old action.
    offered.clear();
    offered.addAll(actions);
}

ActionChoice::ActionPtr ActionChoice::chosen(const model::player::PlayerModel& player, int32_t index) {
    const auto& offered = RulesSupport::present(player.availableActions());
    // With four actions offered, 0 to 3 are accepted, while -1 and 4 throw.
    if (index < 0 || index >= offered.size()) {
        throw runtime::error::RangeError("Index: " + std::to_string(index) + ", Size: " + std::to_string(offered.size()));
    }
    // The cast also gives null for a null entry, so that ends in the type error as well.
    auto action = std::dynamic_pointer_cast<model::speciesability::ActionSpeciesAbility>(offered.at(index));
    if (!action) throw runtime::error::TypeError("offered entry " + std::to_string(index) + " is not an action");
    return action;
}

bool ActionChoice::isMainAction(const model::speciesability::ActionSpeciesAbility& action) {
    namespace ability = model::speciesability;
    // Colonize, Diplomacy and Trade match none of these and give false.
    return is<ability::ExploreSpeciesAbility>(action) || is<ability::InfluenceSpeciesAbility>(action) ||
           is<ability::ResearchSpeciesAbility>(action) || is<ability::UpgradeSpeciesAbility>(action) ||
           is<ability::BuildSpeciesAbility>(action) || is<ability::MoveSpeciesAbility>(action);
}

}  // namespace tavimore::logic::state::game::phase
