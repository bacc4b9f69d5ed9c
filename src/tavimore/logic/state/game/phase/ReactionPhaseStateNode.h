#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::model::speciesability {
class ActionSpeciesAbility;
}

namespace tavimore::logic::state::game::phase {

// The turn of a seat that has passed: it offers the reactions (Upgrade,
// Build and Move with factor 1, then the core actions; only the core actions
// once a reaction is done) and acts on the choice. A reaction takes an
// influence disc when chosen; free actions may be taken any number of
// times; Pass ends the turn and never changes the pass order or the colony
// ships.
class ReactionPhaseStateNode : public AbstractStateNode {
    ORVIK_CLASS(ReactionPhaseStateNode)
public:
    using ActionPtr = std::shared_ptr<model::speciesability::ActionSpeciesAbility>;

    explicit ReactionPhaseStateNode(std::shared_ptr<model::player::PlayerColor> playerColor = nullptr,
                                  std::string name = "ReactionPhaseStateNode");
    ~ReactionPhaseStateNode() override;

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

    const std::shared_ptr<model::player::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    // True once the reaction of this turn is done.
    bool isMainActionDone() const noexcept { return _isMainActionDone; }

protected:
    // The new state that carries out the chosen reaction or free action (not Pass).
    virtual quandrel::arbiter::state::StateNodePtr stateForAction(const ActionPtr& action);

private:
    std::shared_ptr<model::player::PlayerColor> _playerColor;
    bool _isMainActionDone = false;
};

using ReactionPhaseStateNodePtr = std::shared_ptr<ReactionPhaseStateNode>;

}  // namespace tavimore::logic::state::game::phase
