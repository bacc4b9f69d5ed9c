#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/graph/DecisionTreeNode.h"
#include "tavimore/model/player/aiplayer/aidecision/AIVerdictType.h"

namespace tavimore::logic::ai::graph {

// A leaf of a decision graph: the kind of action the walk chose. A graph
// holds many verdicts, several of one type; only the type matters.
class AIVerdict : public DecisionTreeNode {
    ORVIK_CLASS(AIVerdict)
public:
    using VerdictType = model::player::aiplayer::aidecision::AIVerdictType;

    explicit AIVerdict(std::shared_ptr<VerdictType> aiVerdictType);
    ~AIVerdict() override;

    const std::shared_ptr<VerdictType>& aiVerdictType() const noexcept { return _aiVerdictType; }

private:
    const std::shared_ptr<VerdictType> _aiVerdictType;
};

using AIVerdictPtr = std::shared_ptr<AIVerdict>;

}  // namespace tavimore::logic::ai::graph
