#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::logic::state::game {

// The set-up of a new game: every seat's own set-up, in the order of the
// model's player models, then the board-wide set-up. The screens draw the
// board and the player panels once it has executed.
class InitialSetupStateNode : public AbstractStateNode {
    ORVIK_CLASS(InitialSetupStateNode)
public:
    explicit InitialSetupStateNode(std::string name = "InitialSetupStateNode");
    ~InitialSetupStateNode() override;

    runtime::Value execute() override;
};

using InitialSetupStateNodePtr = std::shared_ptr<InitialSetupStateNode>;

}  // namespace tavimore::logic::state::game
