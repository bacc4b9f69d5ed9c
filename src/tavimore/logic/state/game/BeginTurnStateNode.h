#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::logic::state::game {

// The start of a round: the rules rotate the play order to the seat that
// passed first, make its first seat the current one and clear the round's
// histories and the pass order. The screens show the new round once it has
// executed.
class BeginTurnStateNode : public AbstractStateNode {
    ORVIK_CLASS(BeginTurnStateNode)
public:
    explicit BeginTurnStateNode(std::string name = "BeginTurnStateNode");
    ~BeginTurnStateNode() override;

    runtime::Value execute() override;
};

using BeginTurnStateNodePtr = std::shared_ptr<BeginTurnStateNode>;

}  // namespace tavimore::logic::state::game
