#pragma once

#include <memory>

#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::logic::ai::conditions {

// The action of a kind among those the rules offer the seat now (its
// availableActions), for the conditions that ask whether an action is open
// and with which factor. A seat without an offer list is the runtime's
// null-reference error.
class OfferedAction {
public:
    OfferedAction() = delete;

    // The first offered action of that kind, or null.
    template <class Action>
    static std::shared_ptr<Action> of(const model::player::PlayerModel& playerModel) {
        for (const auto& action : RulesSupport::present(playerModel.availableActions())) {
            if (auto typed = std::dynamic_pointer_cast<Action>(action)) return typed;
        }
        return nullptr;
    }
    template <class Action>
    static bool isOffered(const model::player::PlayerModel& playerModel) {
        return of<Action>(playerModel) != nullptr;
    }
};

}  // namespace tavimore::logic::ai::conditions
