#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "tavimore/model/ResourceType.h"

namespace tavimore::model {
class GameModelNode;
}
namespace tavimore::model::board::sector {
class PopulationPlace;
}

namespace tavimore::logic::ai::strategies::comparator {

// Population places to colonise, the heaviest first: 1 for every resource a
// place accepts (a wild place 3, an orbital 2), and a single-resource place
// 0.1 more per step down the seat's order of wanted resources, so that among
// those the least wanted resource's place goes first and the wanted tracks
// keep their room for places that can choose. Places are looked up in the
// model given at construction. Like every AI comparator, equals answers
// false and the hash is 0.
class ColonizationInfoByPriorityComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(ColonizationInfoByPriorityComparator)
public:
    using ResourceTypes = orvik::collection::TypedList<model::ResourceType>;

    static constexpr double WEIGHT_FOR_RESOURCE = 1;
    static constexpr double WEIGHT_FOR_RESOURCE_POSITION = 0.1;

    // The resource types most wanted first.
    ColonizationInfoByPriorityComparator(std::shared_ptr<const ResourceTypes> sortedResourceTypes,
                                         std::shared_ptr<model::GameModelNode> gameModel);

    // -1 when a weighs more, 1 when less, 0 when equal. A value that is not
    // a ColonizationInfo, or one naming no place of the board, is the
    // runtime's null-reference error.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

    // The weight of one place.
    double weightForPopulationPlace(const model::board::sector::PopulationPlace& populationPlace) const;

private:
    std::shared_ptr<const ResourceTypes> _sortedResourceTypes;
    std::shared_ptr<model::GameModelNode> _gameModel;
};

}  // namespace tavimore::logic::ai::strategies::comparator
