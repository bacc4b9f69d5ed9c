#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tavimore/logic/ai/helper/AIConfig.h"

namespace tavimore::model {
class PlayerColor;
}
namespace tavimore::model::player {
class PlayerModel;
}  // namespace tavimore::model::player

namespace tavimore::logic::ai::conditions {

// How much a seat wants a technology, as the research conditions ask it of
// the seat's technology chooser. The choosers are strategies, which stand
// above the trees and conditions; the strategies install the maker of a
// seat's chooser here before main runs (from a static object, as classes
// enter the class registry), and it never changes afterwards, so every
// thread may read it freely.
class ITechnologyWeights {
public:
    using PlayerColorPtr = std::shared_ptr<model::PlayerColor>;
    using Maker = std::shared_ptr<ITechnologyWeights> (*)(const model::player::PlayerModel& playerModel,
                                                          const helper::AIConfig& aiConfig);

    virtual ~ITechnologyWeights() = default;

    // Above 0 worth researching, larger is better.
    virtual double weightForResearchTechnologyName(const std::string& technologyName, int32_t requiredTradeScience,
                                                   const PlayerColorPtr& playerColor, const helper::AIConfig& aiConfig) = 0;

    // The seat's chooser, made by the installed maker; the null-reference
    // type error when none is installed.
    static std::shared_ptr<ITechnologyWeights> forPlayerModel(const model::player::PlayerModel& playerModel,
                                                              const helper::AIConfig& aiConfig);
    // Used by the maker's installer only.
    static void installMaker(Maker maker) noexcept;
};

using ITechnologyWeightsPtr = std::shared_ptr<ITechnologyWeights>;

}  // namespace tavimore::logic::ai::conditions
