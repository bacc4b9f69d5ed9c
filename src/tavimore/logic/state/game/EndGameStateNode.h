#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::logic::state::game {

// The final scoring, once per game. Leaving it triggers the end-of-game
// achievements.
class EndGameStateNode : public AbstractStateNode {
    ORVIK_CLASS(EndGameStateNode)
public:
    explicit EndGameStateNode(std::string name = "EndGameStateNode");
    ~EndGameStateNode() override;

    runtime::Value execute() override;
};

using EndGameStateNodePtr = std::shared_ptr<EndGameStateNode>;

}  // namespace tavimore::logic::state::game
