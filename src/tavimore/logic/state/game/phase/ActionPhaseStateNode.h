#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::speciesability {
class ActionSpeciesAbility;
}

namespace tavimore::logic::state::game::phase {

// The turn of a seat that has not passed: it offers the seat's actions (only
// the core actions once the main action is done) and acts on the choice. A
// main action takes an influence disc when chosen and marks the main action
// done; free actions may be taken any number of times; Pass ends the turn,
// and before a main action it passes the seat for the rest of the round.
// Passing also cuts the colony ships back to the maximum.
class ActionPhaseStateNode : public AbstractStateNode {
    ORVIK_CLASS(ActionPhaseStateNode)
public:
    using ActionPtr = std::shared_ptr<model::speciesability::ActionSpeciesAbility>;

    explicit ActionPhaseStateNode(std::shared_ptr<model::player::PlayerColor> playerColor = nullptr,
                                  std::string name = "ActionPhaseStateNode");
    ~ActionPhaseStateNode() override;

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

    const std::shared_ptr<model::player::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    bool isMainActionDone() const noexcept { return _isMainActionDone; }

protected:
    // The new state that carries out the chosen action (not Pass).
    virtual quandrel::arbiter::state::StateNodePtr stateForAction(const ActionPtr& action);

private:
    std::shared_ptr<model::player::PlayerColor> _playerColor;
    bool _isMainActionDone = false;
};

using ActionPhaseStateNodePtr = std::shared_ptr<ActionPhaseStateNode>;

}  // namespace tavimore::logic::state::game::phase
