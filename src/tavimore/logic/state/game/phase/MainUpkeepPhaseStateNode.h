#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::logic::state::game::phase {

// The upkeep phase: each player of the play order as it stood when the
// phase began has its upkeep once (UpkeepPhaseStateNode), even when a
// player before it was eliminated in this phase.
class MainUpkeepPhaseStateNode : public AbstractStateNode {
    ORVIK_CLASS(MainUpkeepPhaseStateNode)
public:
    explicit MainUpkeepPhaseStateNode(std::string name = "MainUpkeepPhaseStateNode");
    ~MainUpkeepPhaseStateNode() override;

    runtime::Value execute() override;

private:
    orvik::collection::TypedListPtr<model::PlayerColor> _upkeepOrder;
    int32_t _upkeepOrderIterator = 0;
};

using MainUpkeepPhaseStateNodePtr = std::shared_ptr<MainUpkeepPhaseStateNode>;

}  // namespace tavimore::logic::state::game::phase
