/*
 * Orders colonisation choices by how heavy their population places are. Each compare turns both
 * infos into places through their hex, planet and place indexes, weighs the two places and puts
 * the heavier one first. Weights are not cached, so a sort reads the board again at every
 * comparison, and the model must not change while one is running.
 */
#include "tavimore/logic/ai/strategies/comparator/ColonizationInfoByPriorityComparator.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/colonize/ColonizationInfo.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/sector/PopulationPlace.h"

namespace tavimore::logic::ai::strategies::comparator {

using model::board::sector::PopulationPlace;
using request::action::colonize::ColonizationInfo;

ORVIK_DEFINE_CLASS(ColonizationInfoByPriorityComparator,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action.comparator::"
                   "ColonizationInfoByPriorityComparator",
                   runtime::Object, .implements<orvik::object::Comparator>())

ColonizationInfoByPriorityComparator::ColonizationInfoByPriorityComparator(
    std::shared_ptr<const ResourceTypes> sortedResourceTypes, std::shared_ptr<model::GameModelNode> gameModel)
    : _sortedResourceTypes(std::move(sortedResourceTypes)), _gameModel(std::move(gameModel)) {}

int32_t ColonizationInfoByPriorityComparator::compare(const runtime::Value& a, const runtime::Value& b) const {
    const auto& board = RulesSupport::present(RulesSupport::present(_gameModel).boardModel());
    auto placeOf = [&board](const runtime::Value& value) -> const PopulationPlace& {
        const auto& info = RulesSupport::present(value.as<ColonizationInfo>());
        return RulesSupport::present(
            board.findPopulationPlace(info.hexIndex(), info.planetIndex(), info.populationPlaceIndex()));
    };
    const double first = weightForPopulationPlace(placeOf(a));
    const double second = weightForPopulationPlace(placeOf(b));
    // A negative result puts a before b, so the greater weight has to give -1 for a descending
    // sort. Equal weights give 0, which leaves their order to the sorting algorithm.
    if (first > second) return -1;
    return first < second ? 1 : 0;
}

bool ColonizationInfoByPriorityComparator::equals(const runtime::Value&) const {
    return false;
}

int32_t ColonizationInfoByPriorityComparator::hashCode() const {
    return 0;
}

double ColonizationInfoByPriorityComparator::weightForPopulationPlace(const PopulationPlace& populationPlace) const {
    const auto& accepted = RulesSupport::present(populationPlace.acceptedResourcesTypes());
    double weight = WEIGHT_FOR_RESOURCE * accepted.size();
    // Only a single-resource place needs the wanted order, so a missing order is an error for such
    // places alone. With three types in the order, the first gives 1 + 0.1 = 1.1 and the last 1 +
    // 0.3 = 1.3, both still below the 2 of a place accepting two resources. An empty accepted list
    // weighs 0 and sorts last.
    if (accepted.size() == 1) {
        const int32_t position =
            RulesSupport::present(_sortedResourceTypes).indexOf(runtime::Value(accepted.at(0)));
        weight += WEIGHT_FOR_RESOURCE_POSITION * (1 + position);
    }
    return weight;
}

}  // namespace tavimore::logic::ai::strategies::comparator
