#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/game/phase/TurnPhaseStateNode.h"

namespace tavimore::logic::state::game::phase {

// The turn of a seat that has not passed: it offers the seat's actions (only
// the core actions once the main action is done) and acts on the choice. A
// main action takes an influence disc when chosen and marks the main action
// done; free actions may be taken any number of times; Pass ends the turn,
// and before a main action it passes the seat for the rest of the round.
// Passing also cuts the colony ships back to the maximum.
class ActionPhaseStateNode : public TurnPhaseStateNode {
    ORVIK_CLASS(ActionPhaseStateNode)
public:
    explicit ActionPhaseStateNode(std::shared_ptr<model::PlayerColor> playerColor = nullptr,
                                  std::string name = "ActionPhaseStateNode");
    ~ActionPhaseStateNode() override;

protected:
    ActionListPtr offeredActions(GameRulesNode& rules, const std::shared_ptr<model::GameModelNode>& gameModel) override;
    void passTurn(model::player::PlayerModel& player, GameRulesNode& rules,
                  const std::shared_ptr<model::GameModelNode>& gameModel) override;
};

using ActionPhaseStateNodePtr = std::shared_ptr<ActionPhaseStateNode>;

}  // namespace tavimore::logic::state::game::phase
