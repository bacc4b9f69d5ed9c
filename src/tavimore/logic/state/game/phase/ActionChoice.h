#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "tavimore/model/speciesability/ActionSpeciesAbility.h"

namespace tavimore::model::player {
class PlayerModel;
}

namespace tavimore::logic::state::game::phase {

// What the states that ask a seat to choose an action share: the list is
// offered in the player model's `availableActions` (which the seat, the
// screens and the computer players read), and the answer is an index into
// that very list, never into a list rebuilt on a copy.
class ActionChoice {
public:
    using ActionPtr = std::shared_ptr<model::speciesability::ActionSpeciesAbility>;

    ActionChoice() = delete;

    // Replaces the player's offered list by the actions, in their order.
    static void offer(model::player::PlayerModel& player,
                      const orvik::collection::TypedList<model::speciesability::ActionSpeciesAbility>& actions);
    // The offered action at the index; the list's range error "Index: <i>,
    // Size: <n>" outside it (an unanswered -1 included), a type error for an
    // entry that is not an action.
    static ActionPtr chosen(const model::player::PlayerModel& player, int32_t index);
    // Explore, Influence, Research, Upgrade, Build or Move: the actions (and
    // reactions) that take an influence disc.
    static bool isMainAction(const model::speciesability::ActionSpeciesAbility& action);
    // The action is exactly of class T (no action class derives from another).
    template <class T>
    static bool is(const model::speciesability::ActionSpeciesAbility& action) {
        return &action.getClass() == &T::staticClass();
    }
};

}  // namespace tavimore::logic::state::game::phase
