/*
 * Gives the arbiter's owner a direct, guarded way into the inherited execution loop.
 */
#include "tavimore/RefereeArbiterNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore {

ORVIK_DEFINE_CLASS(RefereeArbiterNode, "com.veltrane::RefereeArbiterNode", quandrel::arbiter::AsyncArbiterNode)

RefereeArbiterNode::RefereeArbiterNode(std::string name) : AsyncArbiterNode(std::move(name)) {}

RefereeArbiterNode::~RefereeArbiterNode() = default;

void RefereeArbiterNode::advance() {
    // Without a phase due the call does nothing, so callers need not check first.
    if (shouldExecuteNextPhase()) runExecutionLoop(activePhase());
}

}  // namespace tavimore
