#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::logic::state::game {

// The end of a round: one more round counted.
class EndTurnStateNode : public AbstractStateNode {
    ORVIK_CLASS(EndTurnStateNode)
public:
    explicit EndTurnStateNode(std::string name = "EndTurnStateNode");
    ~EndTurnStateNode() override;

    runtime::Value execute() override;
};

using EndTurnStateNodePtr = std::shared_ptr<EndTurnStateNode>;

}  // namespace tavimore::logic::state::game
