/*
 * Declares a technology strategy in which owning a sector decides the weight of two technologies
 * and the round decides that of a third.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/research/AIChooseTechnologyStrategy.h"

namespace tavimore::logic::ai::strategies::species {

// The Vedeviz seat builds on its sectors: it wants advanced robotics, the
// quantum grid and advanced economy more, and pays a small trade for the
// first two.
class VedevizAIChooseTechnologyStrategy : public research::AIChooseTechnologyStrategy {
    ORVIK_CLASS(VedevizAIChooseTechnologyStrategy)
public:
    // Far above the 8 for advanced economy, so the two sector technologies dominate as long as the
    // seat owns a sector.
    static constexpr double VEDEVIZ_WEIGHT_FOR_ADVANCED_ROBOTICS = 60;
    // Used when the seat owns no sector at all, whatever the reason; losing some of several
    // sectors does not bring it in.
    static constexpr double VEDEVIZ_WEIGHT_FOR_ADVANCED_ROBOTICS_WHEN_PLAYER_WAS_CONQUERED = -2;
    static constexpr double VEDEVIZ_WEIGHT_FOR_QUANTUM_GRID = 70;
    static constexpr double VEDEVIZ_WEIGHT_FOR_QUANTUM_GRID_WHEN_PLAYER_WAS_CONQUERED = -2;
    // Passed to advancedPlacesWeight as an input and not returned directly, unlike the last-round
    // value below.
    static constexpr double VEDEVIZ_WEIGHT_FOR_ADVANCED_ECONOMY = 8;
    static constexpr double VEDEVIZ_WEIGHT_FOR_ADVANCED_ECONOMY_LAST_ROUND = -2;
    // Charged for one or two missing science, and dropped to 0 if the seat has already traded this
    // round.
    static constexpr double VEDEVIZ_WEIGHT_FOR_RESEARCH_WITH_TRADE_LOW = -2;

    VedevizAIChooseTechnologyStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~VedevizAIChooseTechnologyStrategy() override;

    double weightForAdvancedEconomyWithRequiredTradeScience(int32_t requiredTradeScience,
                                                            const PlayerColorPtr& playerColor) override;
    double weightForQuantumGridWithRequiredTradeScience(int32_t requiredTradeScience,
                                                        const PlayerColorPtr& playerColor) override;
    double weightForAdvancedRoboticsWithRequiredTradeScience(int32_t requiredTradeScience,
                                                             const PlayerColorPtr& playerColor) override;
    // Separate from the weight of the technology itself: it answers what the trade costs, and
    // leaves trades of three or more to the base class.
    double weightForUsingTradeForTechnology(const model::research::technology::TechnologyPtr& technology,
                                            int32_t requiredTradeScience, const PlayerColorPtr& playerColor,
                                            const helper::AIConfig& aiConfig) override;
};

}  // namespace tavimore::logic::ai::strategies::species
