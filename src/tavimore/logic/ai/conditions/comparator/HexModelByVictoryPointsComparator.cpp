/*
 * Orders hexes for a sort by asking the AI helper what each is worth to one seat. The seat and the
 * configuration are held for the comparator's lifetime, and no points are cached. The model must
 * therefore stay unchanged while a sort runs, or the answers could contradict each other.
 */
#include "tavimore/logic/ai/conditions/comparator/HexModelByVictoryPointsComparator.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/board/HexModel.h"

namespace tavimore::logic::ai::conditions::comparator {

ORVIK_DEFINE_CLASS(
    HexModelByVictoryPointsComparator,
    "com.veltrane.logic.player.aiplayer.aidecision.decisiontree.aicondition.comparator::HexModelByVictoryPointsComparator",
    runtime::Object, .implements<orvik::object::Comparator>())

HexModelByVictoryPointsComparator::HexModelByVictoryPointsComparator(model::player::PlayerModelPtr playerModel,
                                                                     const helper::AIConfig& aiConfig)
    : _playerModel(std::move(playerModel)), _aiConfig(aiConfig) {}

int32_t HexModelByVictoryPointsComparator::compare(const runtime::Value& a, const runtime::Value& b) const {
    auto first = a.as<model::board::HexModel>();
    auto second = b.as<model::board::HexModel>();
    // Both values are checked before the helper sees them, so a wrong type on either side ends the
    // comparison.
    if (!first || !second) RulesSupport::throwNullReference();
    const auto& helper = RulesSupport::present(_aiConfig.aiHelper());
    const auto& color = RulesSupport::present(_playerModel).color();
    int32_t firstPoints = helper.victoryPointsForHexModel(first, color, _aiConfig);
    int32_t secondPoints = helper.victoryPointsForHexModel(second, color, _aiConfig);
    // The signs are reversed to put the larger value in front: 5 points against 3 gives -1, and 3
    // against 5 gives 1. Comparing instead of subtracting also avoids overflow.
    if (firstPoints > secondPoints) return -1;
    return firstPoints < secondPoints ? 1 : 0;
}

// False even for the same instance, so a lookup that relies on equals will not find this
// comparator.
bool HexModelByVictoryPointsComparator::equals(const runtime::Value&) const {
    return false;
}

int32_t HexModelByVictoryPointsComparator::hashCode() const {
    return 0;
}

}  // namespace tavimore::logic::ai::conditions::comparator
