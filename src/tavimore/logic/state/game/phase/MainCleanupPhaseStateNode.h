#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace orvik::collection::iterator {
class Iterator;
}

namespace tavimore::logic::state::game::phase {

// The clean-up phase: the research track is refilled once, then each colour
// of the round's play order, in turn the current player, cleans up in a
// CleanupPhaseStateNode of its own.
class MainCleanupPhaseStateNode : public AbstractStateNode {
    ORVIK_CLASS(MainCleanupPhaseStateNode)
public:
    explicit MainCleanupPhaseStateNode(std::string name = "MainCleanupPhaseStateNode");
    ~MainCleanupPhaseStateNode() override;

    runtime::Value execute() override;

    bool technologiesRefreshed() const noexcept { return _technologiesRefreshed; }

private:
    bool _technologiesRefreshed = false;
    // Over the model's play order itself (nobody leaves it during clean-up;
    // the walk fails fast if something did).
    std::shared_ptr<orvik::collection::iterator::Iterator> _playOrderIterator;
};

using MainCleanupPhaseStateNodePtr = std::shared_ptr<MainCleanupPhaseStateNode>;

}  // namespace tavimore::logic::state::game::phase
