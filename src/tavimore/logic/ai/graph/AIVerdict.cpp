/*
 * Defines the graph's leaf node, which takes its verdict type once at construction and keeps it in
 * a const member.
 */
#include "tavimore/logic/ai/graph/AIVerdict.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::ai::graph {

ORVIK_DEFINE_CLASS(AIVerdict, "com.veltrane.logic.player.aiplayer.aidecision.decisiontree::AIVerdict", DecisionTreeNode)

AIVerdict::AIVerdict(std::shared_ptr<VerdictType> aiVerdictType) : _aiVerdictType(std::move(aiVerdictType)) {}

AIVerdict::~AIVerdict() = default;

}  // namespace tavimore::logic::ai::graph
