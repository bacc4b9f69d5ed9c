#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "orvik/collection/TypedList.h"
#include "orvik/collection/TypedMap.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/AIStrategy.h"
#include "tavimore/logic/ai/conditions/ITechnologyWeights.h"
#include "tavimore/model/research/technology/Technology.h"

namespace tavimore::model {
class PlayerColor;
class ResourceType;
}
namespace tavimore::model::player {
class PlayerModel;
}  // namespace tavimore::model::player

namespace tavimore::logic::ai::strategies::research {

// How much a seat wants one technology: above 0 worth researching, larger
// is better; research plans are ranked by the sum of their weights.
//
// A weight is the technology's own rule plus three common terms (discount,
// victory points, trade). The rules read this strategy's own model, the
// state when the decision began; the common terms read the model of the
// configuration passed in, which for the plan search is a look-ahead copy
// with reservations set aside and the plan's earlier technologies already
// researched. Species variants override single rules and terms.
//
// The ranking's points map is this instance's own scratch: one instance
// serves one thread.
class AIChooseTechnologyStrategy : public AIStrategy, public ai::conditions::ITechnologyWeights {
    ORVIK_CLASS(AIChooseTechnologyStrategy)
public:
    using PlayerColorPtr = std::shared_ptr<model::PlayerColor>;
    using PointsByColorPtr = orvik::collection::TypedMapPtr<PlayerColorPtr, int32_t>;

    static constexpr double WEIGHT_FOR_ANY_PRICE = 1000;
    static constexpr double WEIGHT_DONT = -100;
    static constexpr double WEIGHT_FOR_DISCOUNT_IN_TECHNOLOGY_BUY = 0.1;
    static constexpr double WEIGHT_FOR_VICTORY_POINT_IN_RESEARCH = 2;
    static constexpr double WEIGHT_FOR_RESEARCH_WITHOUT_TRADE = 1;
    static constexpr double WEIGHT_FOR_RESEARCH_WITH_TRADE_LOW = -2;
    static constexpr double WEIGHT_FOR_RESEARCH_WITH_TRADE_MEDIUM = WEIGHT_DONT;
    static constexpr double WEIGHT_FOR_RESEARCH_WITH_TRADE_ALL = WEIGHT_DONT;
    static constexpr int32_t EARLY_GAME_STAGE_COUNT = 3;
    static constexpr int32_t MIDDLE_GAME_STAGE_COUNT = 4;

    static constexpr double WEIGHT_FOR_NEUTRON_BOMBS = 10;
    static constexpr double WEIGHT_FOR_STARBASE = 5;
    static constexpr double WEIGHT_FOR_PLASMA_CANNON_IF_MISSILES_AVAILABLE = -2;
    static constexpr double WEIGHT_FOR_PLASMA_CANNON = 6;
    static constexpr double WEIGHT_FOR_PHASE_SHIELD = -2;
    static constexpr double WEIGHT_FOR_ADVANCED_MINING_LAST_ROUND = -2;
    static constexpr double WEIGHT_FOR_ADVANCED_MINING = 5;
    static constexpr double WEIGHT_FOR_TACHYON_SOURCE = -2;
    static constexpr double WEIGHT_FOR_PLASMA_MISSILE = 50;
    static constexpr double WEIGHT_FOR_GLUON_COMPUTER = -2;
    static constexpr double WEIGHT_FOR_GAUSS_SHIELD = -2;
    static constexpr double WEIGHT_FOR_IMPROVED_HULL_IF_MISSILES_AVAILABLE = -2;
    static constexpr double WEIGHT_FOR_IMPROVED_HULL_EARLY = WEIGHT_FOR_ANY_PRICE;
    static constexpr double WEIGHT_FOR_IMPROVED_HULL_MIDDLE = 5;
    static constexpr double WEIGHT_FOR_FUSION_SOURCE_LAST_ROUND = -2;
    static constexpr double WEIGHT_FOR_FUSION_SOURCE_IF_MISSILES_AVAILABLE = -2;
    static constexpr double WEIGHT_FOR_FUSION_SOURCE = 2;
    static constexpr double WEIGHT_FOR_POSITRON_COMPUTER_IF_MISSILES_AVAILABLE = 12;
    static constexpr double WEIGHT_FOR_POSITRON_COMPUTER = 5;
    static constexpr double WEIGHT_FOR_ADVANCED_ECONOMY_LAST_ROUND = -2;
    static constexpr double WEIGHT_FOR_ADVANCED_ECONOMY = 5;
    static constexpr double WEIGHT_FOR_TACHYON_DRIVE = -2;
    static constexpr double WEIGHT_FOR_ANTIMATTER_CANNON = -2;
    static constexpr double WEIGHT_FOR_QUANTUM_GRID = 25;
    static constexpr double WEIGHT_FOR_QUANTUM_GRID_WHEN_PLAYER_WAS_CONQUERED = -2;
    static constexpr double WEIGHT_FOR_NANOROBOTS = -2;
    static constexpr double WEIGHT_FOR_FUSION_DRIVE = -2;
    static constexpr double WEIGHT_FOR_ADVANCED_ROBOTICS = 5;
    static constexpr double WEIGHT_FOR_ADVANCED_ROBOTICS_WHEN_PLAYER_WAS_CONQUERED = -2;
    static constexpr double WEIGHT_FOR_ORBITAL_LAST_ROUND = -2;
    static constexpr double WEIGHT_FOR_ORBITAL = 5;
    static constexpr double WEIGHT_FOR_ADVANCED_LABS_LAST_ROUND = -2;
    static constexpr double WEIGHT_FOR_ADVANCED_LABS = 5;
    static constexpr double WEIGHT_FOR_MONOLITH_LAST_ROUND_LACK_OF_MATERIALS = 0;
    static constexpr double WEIGHT_FOR_MONOLITH_AFTER = 15;
    static constexpr double WEIGHT_FOR_MONOLITH_BEFORE = 2;
    static constexpr double WEIGHT_FOR_ARTIFACT_KEY = 3;
    static constexpr double WEIGHT_FOR_WORMHOLE_GEN = 1;

    AIChooseTechnologyStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~AIChooseTechnologyStrategy() override;

    // requiredTradeScience: the science to obtain by trade before the
    // technology can be paid (0 when the stock suffices). The technology
    // must exist in aiConfig's game.
    double weightForResearchTechnologyName(const std::string& technologyName, int32_t requiredTradeScience,
                                           const PlayerColorPtr& playerColor, const helper::AIConfig& aiConfig) override;

    // One rule per technology, read on this strategy's own model.
    virtual double weightForNeutronBombsWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                 const PlayerColorPtr& playerColor);
    virtual double weightForStarbaseWithRequiredTradeScience(int32_t requiredTradeScience,
                                                             const PlayerColorPtr& playerColor);
    virtual double weightForPlasmaCannonWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                 const PlayerColorPtr& playerColor);
    virtual double weightForPhaseShieldWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                const PlayerColorPtr& playerColor);
    virtual double weightForAdvancedMiningWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                   const PlayerColorPtr& playerColor);
    virtual double weightForTachyonSourceWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                  const PlayerColorPtr& playerColor);
    virtual double weightForPlasmaMissileWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                  const PlayerColorPtr& playerColor);
    virtual double weightForGluonComputerWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                  const PlayerColorPtr& playerColor);
    virtual double weightForGaussShieldWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                const PlayerColorPtr& playerColor);
    virtual double weightForImprovedHullWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                 const PlayerColorPtr& playerColor);
    virtual double weightForFusionSourceWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                 const PlayerColorPtr& playerColor);
    virtual double weightFoPositronComputerWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                    const PlayerColorPtr& playerColor);
    virtual double weightForAdvancedEconomyWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                    const PlayerColorPtr& playerColor);
    virtual double weightForTachyonDriveWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                 const PlayerColorPtr& playerColor);
    virtual double weightForAntimatterCannonWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                     const PlayerColorPtr& playerColor);
    virtual double weightForQuantumGridWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                const PlayerColorPtr& playerColor);
    virtual double weightForNanorobotsWithRequiredTradeScience(int32_t requiredTradeScience,
                                                               const PlayerColorPtr& playerColor);
    virtual double weightForFusionDriveWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                const PlayerColorPtr& playerColor);
    virtual double weightForAdvancedRoboticsWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                     const PlayerColorPtr& playerColor);
    virtual double weightForOrbitalWithRequiredTradeScience(int32_t requiredTradeScience,
                                                            const PlayerColorPtr& playerColor);
    virtual double weightForAdvancedLabsWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                 const PlayerColorPtr& playerColor);
    virtual double weightForMonolithWithRequiredTradeScience(int32_t requiredTradeScience,
                                                             const PlayerColorPtr& playerColor);
    virtual double weightForArtifactKeyWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                const PlayerColorPtr& playerColor);
    virtual double weightForWormholeGenerWithRequiredTradeScience(int32_t requiredTradeScience,
                                                                  const PlayerColorPtr& playerColor);

    // The common terms, read on aiConfig's model.
    virtual double commonWeightForTechnology(const model::research::technology::TechnologyPtr& technology,
                                             int32_t requiredTradeScience, const PlayerColorPtr& playerColor,
                                             const helper::AIConfig& aiConfig);
    virtual double weightForDiscountForTechnology(const model::research::technology::TechnologyPtr& technology,
                                                  int32_t requiredTradeScience, const PlayerColorPtr& playerColor,
                                                  const helper::AIConfig& aiConfig);
    virtual double weightForVictoryPointsForTechnology(const model::research::technology::TechnologyPtr& technology,
                                                       int32_t requiredTradeScience,
                                                       const PlayerColorPtr& playerColor, const helper::AIConfig& aiConfig);
    virtual double weightForUsingTradeForTechnology(const model::research::technology::TechnologyPtr& technology,
                                                    int32_t requiredTradeScience, const PlayerColorPtr& playerColor,
                                                    const helper::AIConfig& aiConfig);

    virtual bool isOrbitalMinimalRequirementsFulfillForPlayerModel(const model::player::PlayerModel& playerModel);
    virtual bool isMonolithMinimalRequirementsFulfillForPlayerModel(const model::player::PlayerModel& playerModel);
    // The seat's sectors on the own board that hold an artifact.
    virtual int32_t artifactsForPlayerModel(const model::player::PlayerModel& playerModel);
    // The own model's players, most points first (a range's midpoint,
    // rounded toward zero); playerToPoints is cleared and refilled.
    virtual orvik::collection::TypedListPtr<model::PlayerColor> playersRanking(
        const PointsByColorPtr& playerToPoints);

protected:
    // For the rules: the seat on the own model, the runtime's null-reference
    // error for a colour not in the game.
    model::player::PlayerModel& ownPlayerModel(const PlayerColorPtr& playerColor) const;
    std::shared_ptr<model::player::PlayerModel> ownPlayerModelPtr(const PlayerColorPtr& playerColor) const;
    // Whether the seat holds a sector on the own board (else it was conquered).
    bool hasOwnedSector(const PlayerColorPtr& playerColor) const;
    // The advanced technologies' rule outside the last round: base + 0.1 per
    // advanced place of the type on the seat's sectors, when there are at
    // least `minimumPlaces` and the seat does not own both other advanced
    // technologies; else 0.
    double advancedPlacesWeight(const std::shared_ptr<model::ResourceType>& resourceType, int32_t minimumPlaces,
                                const std::string& otherTechnology, const std::string& anotherTechnology,
                                double base, const PlayerColorPtr& playerColor) const;
    bool isLastRound() const;
    // Whether the action history of this round holds a trade.
    static bool hasTradedThisRound(const model::player::PlayerModel& playerModel);

private:
    PointsByColorPtr _playerToPoints;
};

using AIChooseTechnologyStrategyPtr = std::shared_ptr<AIChooseTechnologyStrategy>;

}  // namespace tavimore::logic::ai::strategies::research
