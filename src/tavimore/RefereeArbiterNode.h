#pragma once

#include <string>

#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "runtime/ClassDecl.h"

namespace tavimore {

// The arbiter of a checked game (RefereeGameRootNode): an asynchronous
// arbiter, so that waiting seats may pause it, that its root runs at once
// instead of at the scene's next step; the game server steps no scene.
class RefereeArbiterNode : public quandrel::arbiter::AsyncArbiterNode {
    ORVIK_CLASS(RefereeArbiterNode)
public:
    explicit RefereeArbiterNode(std::string name = "Arbiter");
    ~RefereeArbiterNode() override;

    // Runs phases until the arbiter is paused, stopped or out of phases.
    void advance();
};

}  // namespace tavimore
