#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/game/phase/TurnPhaseStateNode.h"

namespace tavimore::logic::state::game::phase {

// The turn of a seat that has passed: it offers the reactions (Upgrade,
// Build and Move with factor 1, then the core actions; only the core actions
// once a reaction is done) and acts on the choice. A reaction takes an
// influence disc when chosen; free actions may be taken any number of
// times; Pass ends the turn and never changes the pass order or the colony
// ships.
class ReactionPhaseStateNode : public TurnPhaseStateNode {
    ORVIK_CLASS(ReactionPhaseStateNode)
public:
    explicit ReactionPhaseStateNode(std::shared_ptr<model::PlayerColor> playerColor = nullptr,
                                    std::string name = "ReactionPhaseStateNode");
    ~ReactionPhaseStateNode() override;

protected:
    ActionListPtr offeredActions(GameRulesNode& rules, const std::shared_ptr<model::GameModelNode>& gameModel) override;
    void passTurn(model::player::PlayerModel& player, GameRulesNode& rules,
                  const std::shared_ptr<model::GameModelNode>& gameModel) override;
};

using ReactionPhaseStateNodePtr = std::shared_ptr<ReactionPhaseStateNode>;

}  // namespace tavimore::logic::state::game::phase
