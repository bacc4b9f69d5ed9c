#pragma once

#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::speciesability {
class ActionSpeciesAbility;
}
namespace tavimore::model::player {
class PlayerModel;
}
namespace tavimore::logic {
class GameRulesNode;
}

namespace tavimore::logic::state::game::phase {

// One seat's turn in the action phase: it offers the seat's choices and acts
// on the one chosen. Pass ends the turn (after the turn's own passTurn);
// a main action takes an influence disc and marks the main action done; any
// other action is pushed as its own state. The action turn and the reaction
// turn differ only in what they offer and in what passing does.
class TurnPhaseStateNode : public AbstractStateNode {
public:
    using ActionPtr = std::shared_ptr<model::speciesability::ActionSpeciesAbility>;
    using ActionListPtr = orvik::collection::TypedListPtr<model::speciesability::ActionSpeciesAbility>;

    ~TurnPhaseStateNode() override;

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    bool isMainActionDone() const noexcept { return _isMainActionDone; }

protected:
    TurnPhaseStateNode(std::shared_ptr<model::PlayerColor> playerColor, std::string name);

    // What the seat may choose now.
    virtual ActionListPtr offeredActions(GameRulesNode& rules,
                                         const std::shared_ptr<model::GameModelNode>& gameModel) = 0;
    // What passing does before the turn ends.
    virtual void passTurn(model::player::PlayerModel& player, GameRulesNode& rules,
                          const std::shared_ptr<model::GameModelNode>& gameModel) = 0;
    // The new state that carries out the chosen action (not Pass).
    virtual quandrel::arbiter::state::StateNodePtr stateForAction(const ActionPtr& action);

    void markMainActionDone() noexcept { _isMainActionDone = true; }

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
    bool _isMainActionDone = false;
};

}  // namespace tavimore::logic::state::game::phase
