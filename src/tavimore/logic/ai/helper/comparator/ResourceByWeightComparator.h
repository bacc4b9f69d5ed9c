#pragma once

#include <cstdint>
#include <memory>

#include "orvik/object/Comparator.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"
#include "tavimore/logic/ai/helper/AIConfig.h"

namespace tavimore::model {
class PlayerColor;
class ResourceType;
}
namespace tavimore::model::player {
class PlayerModel;
}  // namespace tavimore::model::player

namespace tavimore::logic::ai::helper::comparator {

// Resource types by how much the seat wants them, heaviest first: a base
// weight per type and a bonus for a starved track (materials early in the
// game, money while few influence discs are affordable, science while its
// income is low). The Rerudo weigh science over money. Built for one sort;
// weights are read afresh from the configuration's model at every
// comparison. Like every AI comparator, equals answers false and the hash
// is 0.
class ResourceByWeightComparator : public runtime::Object, public orvik::object::Comparator {
    ORVIK_CLASS(ResourceByWeightComparator)
public:
    static constexpr double BASE_WEIGHT_FOR_MONEY = 0.3;
    static constexpr double BASE_WEIGHT_FOR_SCIENCE = 0.2;
    static constexpr double BASE_WEIGHT_FOR_MATERIALS = 0.1;
    static constexpr double WEIGHT_FOR_MATERIALS_ON_BEGINNING = 100;
    static constexpr double WEIGHT_FOR_MATERIALS_BELOW_OPTIMAL_LEVEL = 2;
    static constexpr double WEIGHT_FOR_SCIENCE_BELOW_OPTIMAL_LEVEL = 1;
    static constexpr double WEIGHT_FOR_MONEY_FOR_MINIMAL_ACTIONS_COUNT = 10;
    static constexpr double RERUDO_BASE_WEIGHT_FOR_MONEY = 0.2;
    static constexpr double RERUDO_BASE_WEIGHT_FOR_SCIENCE = 0.3;
    static constexpr double RERUDO_BASE_WEIGHT_FOR_MATERIALS = 0.1;
    static constexpr double RERUDO_WEIGHT_FOR_MATERIALS_BELOW_OPTIMAL_LEVEL = 1;
    static constexpr double RERUDO_WEIGHT_FOR_SCIENCE_BELOW_OPTIMAL_LEVEL = 2;
    static constexpr double RERUDO_WEIGHT_FOR_MONEY_FOR_MINIMAL_ACTIONS_COUNT = 10;

    ResourceByWeightComparator(std::shared_ptr<model::PlayerColor> playerColor,
                               const ai::helper::AIConfig& aiConfig);

    // -1 when a weighs more, 1 when less, 0 when equal; a value that is not
    // a resource type is the null-reference error.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override;

    // The seat's weight of the type: the Rerudo weight for a Rerudo seat,
    // the common one for any other.
    static double weightForResourceType(const std::shared_ptr<model::ResourceType>& resourceType,
                                        const std::shared_ptr<model::PlayerColor>& playerColor,
                                        const ai::helper::AIConfig& aiConfig);
    static double commonWeightForResourceType(const std::shared_ptr<model::ResourceType>& resourceType,
                                              const std::shared_ptr<model::player::PlayerModel>& playerModel,
                                              const ai::helper::AIConfig& aiConfig);
    static double rerudoWeightForResourceType(const std::shared_ptr<model::ResourceType>& resourceType,
                                              const std::shared_ptr<model::player::PlayerModel>& playerModel,
                                              const ai::helper::AIConfig& aiConfig);

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
    ai::helper::AIConfig _aiConfig;
};

}  // namespace tavimore::logic::ai::helper::comparator
