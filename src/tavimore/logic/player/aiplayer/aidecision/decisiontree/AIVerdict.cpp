/*
 * A tree node that carries a verdict type, handed over at construction.
 */
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/AIVerdict.h"

#include <utility>

#include "runtime/ClassBuilder.h"

namespace tavimore::logic::player::aiplayer::aidecision::decisiontree {

ORVIK_DEFINE_CLASS(AIVerdict, "com.veltrane.logic.player.aiplayer.aidecision.decisiontree::AIVerdict", DecisionTreeNode)

AIVerdict::AIVerdict(std::shared_ptr<VerdictType> aiVerdictType) : _aiVerdictType(std::move(aiVerdictType)) {}

AIVerdict::~AIVerdict() = default;

}  // namespace tavimore::logic::player::aiplayer::aidecision::decisiontree
