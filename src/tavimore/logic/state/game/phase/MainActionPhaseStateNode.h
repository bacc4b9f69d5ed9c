#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::logic::state::game::phase {

// The action phase: hands out turns in the player order, starting with the
// current colour the start of the round set, each turn to the colour after
// the last one (seats that passed included, as reaction turns), until the
// rules say every seat has passed.
class MainActionPhaseStateNode : public AbstractStateNode {
    ORVIK_CLASS(MainActionPhaseStateNode)
public:
    explicit MainActionPhaseStateNode(std::string name = "MainActionPhaseStateNode");
    ~MainActionPhaseStateNode() override;

    runtime::Value execute() override;

    bool isFirstTurn() const noexcept { return _isFirstTurn; }

protected:
    // A new action turn for a seat that has not passed, else a new reaction turn.
    virtual quandrel::arbiter::state::StateNodePtr stateForTurn(
        const std::shared_ptr<model::PlayerColor>& playerColor, bool hasPassed);

private:
    bool _isFirstTurn = true;
};

using MainActionPhaseStateNodePtr = std::shared_ptr<MainActionPhaseStateNode>;

}  // namespace tavimore::logic::state::game::phase
