/*
 * Scores how much a computer seat wants a technology. The score has two halves: a rule found by
 * name in a fixed table, and common terms for discount, victory points and trade that are added to
 * whatever the rule gave. The rules read the game through the strategy's own aiConfig(), while the
 * common terms use the configuration passed to the call, so both should describe the same game.
 * The one piece of working state is the points map, refilled whenever the players are ranked,
 * which means an instance should not be shared between threads.
 */
#include "tavimore/logic/ai/strategies/research/AIChooseTechnologyStrategy.h"

#include <array>
#include <utility>

#include "orvik/collection/CollectionUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Value.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/strategies/comparator/PlayerColorByVictoryPointsComparator.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/research/technologytrack/TechnologyTrack.h"
#include "tavimore/model/research/technologytrack/TechnologyTrackField.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructure.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace tavimore::logic::ai::strategies::research {

using model::ResourceType;
using model::PlayerColor;
using model::player::PlayerModel;
using model::research::technology::TechnologyFactory;
using model::research::technology::TechnologyPtr;
using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;

ORVIK_DEFINE_CLASS(AIChooseTechnologyStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.research::AIChooseTechnologyStrategy",
                   AIStrategy)

namespace {

using Rule = double (AIChooseTechnologyStrategy::*)(int32_t, const AIChooseTechnologyStrategy::PlayerColorPtr&);

// The name is held as a function rather than a string, so it is read when the table is searched
// and not when the table is built.
struct RuleRow {
    const std::string& (*id)();
    Rule rule;
};

// Searched in this order; the first equal id decides.
const std::array<RuleRow, 24>& ruleTable() {
    using S = AIChooseTechnologyStrategy;
    using F = TechnologyFactory;
    // Built once, on the first call. The array size has to follow the rows: an extra row without
    // raising 24 does not compile, while a larger size without a row leaves an entry with null
    // pointers that the search would call for a name not matched earlier.
    static const std::array<RuleRow, 24> table{{
        {&F::neutronBombsTechnology, &S::weightForNeutronBombsWithRequiredTradeScience},
        {&F::starbaseTechnology, &S::weightForStarbaseWithRequiredTradeScience},
        {&F::plasmaCannonTechnology, &S::weightForPlasmaCannonWithRequiredTradeScience},
        {&F::phaseShieldTechnology, &S::weightForPhaseShieldWithRequiredTradeScience},
        {&F::advancedMiningTechnology, &S::weightForAdvancedMiningWithRequiredTradeScience},
        {&F::tachyonSourceTechnology, &S::weightForTachyonSourceWithRequiredTradeScience},
        {&F::plasmaMissileTechnology, &S::weightForPlasmaMissileWithRequiredTradeScience},
        {&F::gluonComputerTechnology, &S::weightForGluonComputerWithRequiredTradeScience},
        {&F::gaussShieldTechnology, &S::weightForGaussShieldWithRequiredTradeScience},
        {&F::improvedHullTechnology, &S::weightForImprovedHullWithRequiredTradeScience},
        {&F::fusionSourceTechnology, &S::weightForFusionSourceWithRequiredTradeScience},
        {&F::positronComputerTechnology, &S::weightFoPositronComputerWithRequiredTradeScience},
        {&F::advancedEconomyTechnology, &S::weightForAdvancedEconomyWithRequiredTradeScience},
        {&F::tachyonDriveTechnology, &S::weightForTachyonDriveWithRequiredTradeScience},
        {&F::antimatterCannonTechnology, &S::weightForAntimatterCannonWithRequiredTradeScience},
        {&F::quantumGridTechnology, &S::weightForQuantumGridWithRequiredTradeScience},
        {&F::nanorobotsTechnology, &S::weightForNanorobotsWithRequiredTradeScience},
        {&F::fusionDriveTechnology, &S::weightForFusionDriveWithRequiredTradeScience},
        {&F::advancedRoboticsTechnology, &S::weightForAdvancedRoboticsWithRequiredTradeScience},
        {&F::orbitalTechnology, &S::weightForOrbitalWithRequiredTradeScience},
        {&F::advancedLabsTechnology, &S::weightForAdvancedLabsWithRequiredTradeScience},
        {&F::monolithTechnology, &S::weightForMonolithWithRequiredTradeScience},
        {&F::artifactKeyTechnology, &S::weightForArtifactKeyWithRequiredTradeScience},
        {&F::wormholeGenerTechnology, &S::weightForWormholeGenerWithRequiredTradeScience},
    }};
    return table;
}

// What each advanced place adds to an advanced technology's weight.
constexpr double kPerAdvancedPlace = 0.1;

bool owns(const PlayerModel& player, const std::string& technologyName) {
    return RulesSupport::present(player.technologyTrack()).hasTechnologyWithName(technologyName);
}

// Owning the plasma missile shifts a seat's whole weapon plan, so the rules for the plasma cannon,
// gluon computer, improved hull, fusion source and positron computer all branch on it.
bool ownsPlasmaMissile(const PlayerModel& player) {
    return owns(player, TechnologyFactory::plasmaMissileTechnology());
}

const model::GameModelNode& modelOf(const helper::AIConfig& aiConfig) {
    return RulesSupport::present(aiConfig.gameModel());
}

}  // namespace

// The points map is created once here and reused; playersRanking() clears it instead of allocating
// another.
AIChooseTechnologyStrategy::AIChooseTechnologyStrategy(model::player::AICharacterPtr aiCharacter,
                                                       const helper::AIConfig& aiConfig)
    : AIStrategy(std::move(aiCharacter), aiConfig),
      _playerToPoints(orvik::collection::TypedMap<PlayerColorPtr, int32_t>::create()) {}

AIChooseTechnologyStrategy::~AIChooseTechnologyStrategy() = default;

// Adds the specific rule's weight to the common terms. A name without a rule is not an error by
// itself: it keeps a rule weight of 0 and is judged by the common terms alone.
double AIChooseTechnologyStrategy::weightForResearchTechnologyName(const std::string& technologyName,
                                                                   int32_t requiredTradeScience,
                                                                   const PlayerColorPtr& playerColor,
                                                                   const helper::AIConfig& aiConfig) {
    double weight = 0;
    for (const auto& row : ruleTable()) {
        if (row.id() == technologyName) {
            // The rule is a pointer to a member function, so it has to be called on this object.
            // The trade amount is passed to every rule for a uniform signature, although the rules
            // here leave it unused.
            weight = (this->*row.rule)(requiredTradeScience, playerColor);
            break;
        }
    }
    // The technology object is needed by the common terms. A name the model does not know ends in
    // the null-reference error, even when a rule for it has already run.
    auto technology = modelOf(aiConfig).technologyWithName(technologyName);
    if (!technology) RulesSupport::throwNullReference();
    return weight + commonWeightForTechnology(technology, requiredTradeScience, playerColor, aiConfig);
}

// --- the rules ---------------------------------------------------------------

double AIChooseTechnologyStrategy::weightForNeutronBombsWithRequiredTradeScience(int32_t, const PlayerColorPtr&) {
    return WEIGHT_FOR_NEUTRON_BOMBS;
}

double AIChooseTechnologyStrategy::weightForStarbaseWithRequiredTradeScience(int32_t, const PlayerColorPtr&) {
    return WEIGHT_FOR_STARBASE;
}

// Owning missiles selects a separate constant instead of adjusting the usual one, so the two cases
// can be tuned independently.
double AIChooseTechnologyStrategy::weightForPlasmaCannonWithRequiredTradeScience(int32_t,
                                                                                 const PlayerColorPtr& playerColor) {
    return ownsPlasmaMissile(ownPlayerModel(playerColor)) ? WEIGHT_FOR_PLASMA_CANNON_IF_MISSILES_AVAILABLE
                                                          : WEIGHT_FOR_PLASMA_CANNON;
}

double AIChooseTechnologyStrategy::weightForPhaseShieldWithRequiredTradeScience(int32_t, const PlayerColorPtr&) {
    return WEIGHT_FOR_PHASE_SHIELD;
}

// The last round skips the count of advanced places altogether and uses a fixed weight. Before
// that, at least two advanced materials places are needed, and owning both advanced labs and
// advanced economy brings the weight to 0.
double AIChooseTechnologyStrategy::weightForAdvancedMiningWithRequiredTradeScience(int32_t,
                                                                                   const PlayerColorPtr& playerColor) {
    if (isLastRound()) return WEIGHT_FOR_ADVANCED_MINING_LAST_ROUND;
    return advancedPlacesWeight(ResourceType::Materials(), 2, TechnologyFactory::advancedLabsTechnology(),
                                TechnologyFactory::advancedEconomyTechnology(), WEIGHT_FOR_ADVANCED_MINING,
                                playerColor);
}

double AIChooseTechnologyStrategy::weightForTachyonSourceWithRequiredTradeScience(int32_t, const PlayerColorPtr&) {
    return WEIGHT_FOR_TACHYON_SOURCE;
}

double AIChooseTechnologyStrategy::weightForPlasmaMissileWithRequiredTradeScience(int32_t, const PlayerColorPtr&) {
    return WEIGHT_FOR_PLASMA_MISSILE;
}

// Has no weight of its own without plasma missiles. The common terms are still added, so the
// technology's total can differ from 0.
double AIChooseTechnologyStrategy::weightForGluonComputerWithRequiredTradeScience(int32_t,
                                                                                  const PlayerColorPtr& playerColor) {
    return ownsPlasmaMissile(ownPlayerModel(playerColor)) ? WEIGHT_FOR_GLUON_COMPUTER : 0;
}

double AIChooseTechnologyStrategy::weightForGaussShieldWithRequiredTradeScience(int32_t, const PlayerColorPtr&) {
    return WEIGHT_FOR_GAUSS_SHIELD;
}

// The missile test comes first and applies in every round. Without missiles the weight depends on
// the stage: were the two stage counts 3 and 3, rounds 0 to 2 would be early, 3 to 5 middle, and
// from round 6 on the rule would give 0.
double AIChooseTechnologyStrategy::weightForImprovedHullWithRequiredTradeScience(int32_t,
                                                                                 const PlayerColorPtr& playerColor) {
    if (ownsPlasmaMissile(ownPlayerModel(playerColor))) return WEIGHT_FOR_IMPROVED_HULL_IF_MISSILES_AVAILABLE;
    int32_t round = modelOf(aiConfig()).currentRound();
    if (round < EARLY_GAME_STAGE_COUNT) return WEIGHT_FOR_IMPROVED_HULL_EARLY;
    if (round < EARLY_GAME_STAGE_COUNT + MIDDLE_GAME_STAGE_COUNT) return WEIGHT_FOR_IMPROVED_HULL_MIDDLE;
    return 0;
}

// In the last round the fixed weight wins even for a seat that owns missiles, because that test
// comes first.
double AIChooseTechnologyStrategy::weightForFusionSourceWithRequiredTradeScience(int32_t,
                                                                                 const PlayerColorPtr& playerColor) {
    if (isLastRound()) return WEIGHT_FOR_FUSION_SOURCE_LAST_ROUND;
    if (ownsPlasmaMissile(ownPlayerModel(playerColor))) return WEIGHT_FOR_FUSION_SOURCE_IF_MISSILES_AVAILABLE;
    return WEIGHT_FOR_FUSION_SOURCE;
}

double AIChooseTechnologyStrategy::weightFoPositronComputerWithRequiredTradeScience(
    int32_t, const PlayerColorPtr& playerColor) {
    return ownsPlasmaMissile(ownPlayerModel(playerColor)) ? WEIGHT_FOR_POSITRON_COMPUTER_IF_MISSILES_AVAILABLE
                                                          : WEIGHT_FOR_POSITRON_COMPUTER;
}

// Follows the same pattern as advanced mining, but a single advanced money place is enough where
// materials and science ask for two.
double AIChooseTechnologyStrategy::weightForAdvancedEconomyWithRequiredTradeScience(int32_t,
                                                                                    const PlayerColorPtr& playerColor) {
    if (isLastRound()) return WEIGHT_FOR_ADVANCED_ECONOMY_LAST_ROUND;
    return advancedPlacesWeight(ResourceType::Money(), 1, TechnologyFactory::advancedLabsTechnology(),
                                TechnologyFactory::advancedMiningTechnology(), WEIGHT_FOR_ADVANCED_ECONOMY,
                                playerColor);
}

double AIChooseTechnologyStrategy::weightForTachyonDriveWithRequiredTradeScience(int32_t, const PlayerColorPtr&) {
    return WEIGHT_FOR_TACHYON_DRIVE;
}

double AIChooseTechnologyStrategy::weightForAntimatterCannonWithRequiredTradeScience(int32_t,
                                                                                     const PlayerColorPtr&) {
    return WEIGHT_FOR_ANTIMATTER_CANNON;
}

// A seat left without any sector gets the separate weight for a conquered player; advanced
// robotics makes the same distinction.
double AIChooseTechnologyStrategy::weightForQuantumGridWithRequiredTradeScience(int32_t,
                                                                                const PlayerColorPtr& playerColor) {
    return hasOwnedSector(playerColor) ? WEIGHT_FOR_QUANTUM_GRID : WEIGHT_FOR_QUANTUM_GRID_WHEN_PLAYER_WAS_CONQUERED;
}

double AIChooseTechnologyStrategy::weightForNanorobotsWithRequiredTradeScience(int32_t, const PlayerColorPtr&) {
    return WEIGHT_FOR_NANOROBOTS;
}

double AIChooseTechnologyStrategy::weightForFusionDriveWithRequiredTradeScience(int32_t, const PlayerColorPtr&) {
    return WEIGHT_FOR_FUSION_DRIVE;
}

double AIChooseTechnologyStrategy::weightForAdvancedRoboticsWithRequiredTradeScience(
    int32_t, const PlayerColorPtr& playerColor) {
    return hasOwnedSector(playerColor) ? WEIGHT_FOR_ADVANCED_ROBOTICS
                                       : WEIGHT_FOR_ADVANCED_ROBOTICS_WHEN_PLAYER_WAS_CONQUERED;
}

// The income requirements are not checked in the last round, so a seat too poor for orbitals
// before then still gets the last-round weight.
double AIChooseTechnologyStrategy::weightForOrbitalWithRequiredTradeScience(int32_t,
                                                                            const PlayerColorPtr& playerColor) {
    if (isLastRound()) return WEIGHT_FOR_ORBITAL_LAST_ROUND;
    return isOrbitalMinimalRequirementsFulfillForPlayerModel(ownPlayerModel(playerColor)) ? WEIGHT_FOR_ORBITAL : 0;
}

// Needs two advanced science places before the last round, and drops to 0 once advanced mining and
// advanced economy are both owned.
double AIChooseTechnologyStrategy::weightForAdvancedLabsWithRequiredTradeScience(int32_t,
                                                                                 const PlayerColorPtr& playerColor) {
    if (isLastRound()) return WEIGHT_FOR_ADVANCED_LABS_LAST_ROUND;
    return advancedPlacesWeight(ResourceType::Science(), 2, TechnologyFactory::advancedMiningTechnology(),
                                TechnologyFactory::advancedEconomyTechnology(), WEIGHT_FOR_ADVANCED_LABS,
                                playerColor);
}

// The income requirement applies in every round, the last one included. After it, the last round
// first asks whether the seat can pay for a monolith; a seat that can goes on to the late-game
// weight below.
double AIChooseTechnologyStrategy::weightForMonolithWithRequiredTradeScience(int32_t,
                                                                             const PlayerColorPtr& playerColor) {
    auto& player = ownPlayerModel(playerColor);
    if (!isMonolithMinimalRequirementsFulfillForPlayerModel(player)) return 0;
    const auto& model = modelOf(aiConfig());
    int32_t materials = player.resourcesForType(*ResourceType::Materials());
    if (isLastRound()) {
        // The price is taken from the seat's own species, so two seats with the same stock of
        // materials may get different answers here.
        const auto& monolith = RulesSupport::present(player.species())
                                   .spacesStructureForType(*model::structure::SpaceStructureType::Monolith());
        if (materials < RulesSupport::present(monolith).cost()) return WEIGHT_FOR_MONOLITH_LAST_ROUND_LACK_OF_MATERIALS;
    }
    // Covers the final three rounds. With a maximal round of 8 these are 6, 7 and 8, and a stock
    // of 12 materials adds 12 to the constant; round 5 gets the fixed earlier weight whatever the
    // stock.
    if (model.currentRound() >= model.maximalRound() - 2) return WEIGHT_FOR_MONOLITH_AFTER + materials;
    return WEIGHT_FOR_MONOLITH_BEFORE;
}

// The threshold is three owned artifact sectors: two give 0, and more than three give no more than
// three do.
double AIChooseTechnologyStrategy::weightForArtifactKeyWithRequiredTradeScience(int32_t,
                                                                                const PlayerColorPtr& playerColor) {
    return artifactsForPlayerModel(ownPlayerModel(playerColor)) >= 3 ? WEIGHT_FOR_ARTIFACT_KEY : 0;
}

// A last-round catch-up choice. It needs neutron bombs and the quantum grid, gives way when the
// monolith technology is owned, and then counts only for a seat that is behind. The ranking is
// computed after these tests because it asks the rules for every player's points.
double AIChooseTechnologyStrategy::weightForWormholeGenerWithRequiredTradeScience(
    int32_t, const PlayerColorPtr& playerColor) {
    if (!isLastRound()) return 0;
    const auto& player = ownPlayerModel(playerColor);
    if (!owns(player, TechnologyFactory::neutronBombsTechnology()) ||
        !owns(player, TechnologyFactory::quantumGridTechnology()) ||
        owns(player, TechnologyFactory::monolithTechnology())) {
        return 0;
    }
    auto ranking = playersRanking(_playerToPoints);
    int32_t place = ranking->indexOf(runtime::Value(playerColor)) + 1;
    // The head of the ranking is place 1. Between two players the second is behind; with more, it
    // takes place 3 or lower, so the second of four gets 0 while the third and fourth get the
    // weight.
    bool behind = ranking->size() == 2 ? place == 2 : place > 2;
    return behind ? WEIGHT_FOR_WORMHOLE_GEN : 0;
}

// --- the common terms --------------------------------------------------------

double AIChooseTechnologyStrategy::commonWeightForTechnology(const TechnologyPtr& technology,
                                                             int32_t requiredTradeScience,
                                                             const PlayerColorPtr& playerColor,
                                                             const helper::AIConfig& aiConfig) {
    // The three terms are independent and simply summed, so a term of 0 leaves the others in
    // force.
    return weightForDiscountForTechnology(technology, requiredTradeScience, playerColor, aiConfig) +
           weightForVictoryPointsForTechnology(technology, requiredTradeScience, playerColor, aiConfig) +
           weightForUsingTradeForTechnology(technology, requiredTradeScience, playerColor, aiConfig);
}

// Rewards the gap between the printed cost and what this player pays now. A cost of 10 at a price
// of 7 gives three times the constant, and a price equal to the cost gives 0.
double AIChooseTechnologyStrategy::weightForDiscountForTechnology(const TechnologyPtr& technology, int32_t,
                                                                  const PlayerColorPtr& playerColor,
                                                                  const helper::AIConfig& aiConfig) {
    const auto& tech = RulesSupport::present(technology);
    int32_t price = RulesSupport::present(aiConfig.gameRules())
                        .currentTechnologyCost(technology, playerColor, aiConfig.gameModel());
    return (tech.cost() - price) * WEIGHT_FOR_DISCOUNT_IN_TECHNOLOGY_BUY;
}

// Compares the field the player has reached in the technology's category with the one the purchase
// would reach. Only the difference counts: going from 1 point to 2 is worth one unit of the
// constant, and two fields with equal points are worth 0.
double AIChooseTechnologyStrategy::weightForVictoryPointsForTechnology(const TechnologyPtr& technology, int32_t,
                                                                       const PlayerColorPtr& playerColor,
                                                                       const helper::AIConfig& aiConfig) {
    const auto& category = RulesSupport::present(technology).category();
    const auto& player = RulesSupport::present(modelOf(aiConfig).playerModelForColor(playerColor));
    const auto& track = RulesSupport::present(player.technologyTrack());
    int32_t index = track.trackIndexForCategory(category);
    // With 8 fields and the player at index 7 there is no next field to read, so the term ends at
    // 0 before the lookup below.
    if (index + 1 >= track.trackSizeForCategory(category)) return 0;
    int32_t gained = RulesSupport::present(track.technologyFieldForCategory(category, index + 1)).victoryPoints() -
                     RulesSupport::present(track.technologyFieldForCategory(category, index)).victoryPoints();
    return gained * WEIGHT_FOR_VICTORY_POINT_IN_RESEARCH;
}

// Rates how the missing science would be raised. The order of the tests matters: the improved hull
// is exempt from this term, then a purchase without trade gets its own weight, then small trades
// for the plasma missile are handled, and everything else goes through the search for a resource
// to trade from.
double AIChooseTechnologyStrategy::weightForUsingTradeForTechnology(const TechnologyPtr& technology,
                                                                    int32_t requiredTradeScience,
                                                                    const PlayerColorPtr& playerColor,
                                                                    const helper::AIConfig& aiConfig) {
    const auto& name = RulesSupport::present(technology).name();
    if (name == TechnologyFactory::improvedHullTechnology()) return 0;
    if (requiredTradeScience == 0) return WEIGHT_FOR_RESEARCH_WITHOUT_TRADE;
    auto playerModel = modelOf(aiConfig).playerModelForColor(playerColor);
    const auto& player = RulesSupport::present(playerModel);
    // Applies to one or two missing science. A plasma missile that needs three or more takes the
    // general path below like any other technology.
    if (name == TechnologyFactory::plasmaMissileTechnology() && requiredTradeScience <= 2) {
        return hasTradedThisRound(player) ? 0 : WEIGHT_FOR_RESEARCH_WITH_TRADE_LOW;
    }
    // Trading for more: only a small first trade of the round from a source
    // the seat can spare is worth a little.
    const auto& science = ResourceType::Science();
    auto priorities = ai::helper::AIHelperNode::resourcePrioritiesForTradeResourceType(science);
    // Science is what the trade should bring in, so it is taken out of the candidates and cannot
    // be picked as its own source.
    priorities->remove(runtime::Value(science));
    int32_t sourceCount = 0;
    // The call also fills in sourceCount, which is read only by the monolith test further down.
    auto source = RulesSupport::present(aiConfig.aiHelper())
                      .sourceResourceForTradeWithDestinationTrade(science, requiredTradeScience, *priorities,
                                                                  sourceCount, playerModel, aiConfig);
    if (!source) return WEIGHT_FOR_RESEARCH_WITH_TRADE_ALL;
    // Stock and income are added in 64 bits so the sum cannot overflow. A stock of 6 with an
    // income of 3 gives 9 and passes the next test, while a total of 8 does not.
    int64_t available = int64_t{player.resourcesForType(*source)} +
                        RulesSupport::present(player.populationTrack()).incomeForResourceType(source);
    if (available < 9) return WEIGHT_FOR_RESEARCH_WITH_TRADE_ALL;
    // Checked before the size of the trade, so once the seat has traded even a trade for one
    // science gets the medium weight.
    if (hasTradedThisRound(player)) return WEIGHT_FOR_RESEARCH_WITH_TRADE_MEDIUM;
    // The monolith may trade for two science where other technologies are limited to one, provided
    // the source is rich: a stock of 10 with an income of 5 reaches the required 15, and 14 does
    // not.
    bool smallMonolithTrade = name == TechnologyFactory::monolithTechnology() && sourceCount >= 2 &&
                              requiredTradeScience == 2 && available >= 15;
    if (requiredTradeScience == 1 || smallMonolithTrade) return WEIGHT_FOR_RESEARCH_WITH_TRADE_LOW;
    return WEIGHT_FOR_RESEARCH_WITH_TRADE_ALL;
}

// --- requirements and counts -------------------------------------------------

bool AIChooseTechnologyStrategy::isOrbitalMinimalRequirementsFulfillForPlayerModel(const PlayerModel& playerModel) {
    // Both incomes must reach their level: materials at 6 with money at 7 is not enough, however
    // large the materials income grows.
    const auto& population = RulesSupport::present(playerModel.populationTrack());
    return population.materialsIncome() >= 6 && population.moneyIncome() >= 8;
}

// Uses the same materials level as the orbital check but leaves money out.
bool AIChooseTechnologyStrategy::isMonolithMinimalRequirementsFulfillForPlayerModel(const PlayerModel& playerModel) {
    return RulesSupport::present(playerModel.populationTrack()).materialsIncome() >= 6;
}

int32_t AIChooseTechnologyStrategy::artifactsForPlayerModel(const PlayerModel& playerModel) {
    const auto& sectors = RulesSupport::present(RulesSupport::present(modelOf(aiConfig()).boardModel()).sectors());
    int32_t count = 0;
    for (const auto& sector : sectors) {
        // The sector list may hold empty entries, so each is tested before its owner is read.
        if (sector && sector->ownerColor() == playerModel.color() && sector->isArtifact()) ++count;
    }
    return count;
}

// Estimates each player's points, stores them in the given map and sorts the colours by that map.
// The map is an output as well as a working area: after the call it holds the estimates behind the
// returned order.
TypedListPtr<PlayerColor> AIChooseTechnologyStrategy::playersRanking(const PointsByColorPtr& playerToPoints) {
    auto& points = RulesSupport::present(playerToPoints);
    // Clearing first keeps estimates from an earlier call, perhaps for players no longer in the
    // model, out of the result.
    points.clear();
    const auto& model = modelOf(aiConfig());
    auto& rules = RulesSupport::present(aiConfig().gameRules());
    auto ranking = TypedList<PlayerColor>::create();
    for (const auto& player : RulesSupport::present(model.playerModels())) {
        const auto& color = RulesSupport::present(player).color();
        auto range = rules.victoryPointsRangeForPlayerColor(color, aiConfig().gameModel());
        int32_t low = range[0];
        int32_t high = range[1];
        // An uncertain range is represented by its midpoint, rounded by integer division: 10 to 15
        // gives 10 + 5 / 2 = 12. Halving the distance instead of the sum avoids adding two large
        // numbers.
        points.set(color, low == high ? low : low + (high - low) / 2);
        ranking->add(color);
    }
    // The sort has to come after the loop, because the comparator is built on the same map and
    // needs an entry for each colour it compares.
    orvik::collection::CollectionUtil::sort(
        *ranking, std::make_shared<comparator::PlayerColorByVictoryPointsComparator>(playerToPoints));
    return ranking;
}

// --- shared reads ------------------------------------------------------------

PlayerModel& AIChooseTechnologyStrategy::ownPlayerModel(const PlayerColorPtr& playerColor) const {
    // The temporary pointer is released on return, so the reference relies on another owner
    // keeping the player alive while it is used.
    return *ownPlayerModelPtr(playerColor);
}

// The variant for helper calls that take the shared pointer. A colour without a player is reported
// here as the null-reference error, so callers need no check of their own.
std::shared_ptr<PlayerModel> AIChooseTechnologyStrategy::ownPlayerModelPtr(const PlayerColorPtr& playerColor) const {
    auto player = modelOf(aiConfig()).playerModelForColor(playerColor);
    if (!player) RulesSupport::throwNullReference();
    return player;
}

bool AIChooseTechnologyStrategy::hasOwnedSector(const PlayerColorPtr& playerColor) const {
    return RulesSupport::present(aiConfig().aiHelper())
               .playerOwnedSectorsForPlayerModel(ownPlayerModelPtr(playerColor), aiConfig())
               ->size() > 0;
}

// Shared by the mining, economy and labs rules, which differ in resource, minimum, base and the
// two sibling technologies. Each place adds 0.1: with a minimum of 2, one place gives 0 and three
// places give the base plus 0.3.
double AIChooseTechnologyStrategy::advancedPlacesWeight(const std::shared_ptr<ResourceType>& resourceType,
                                                        int32_t minimumPlaces, const std::string& otherTechnology,
                                                        const std::string& anotherTechnology, double base,
                                                        const PlayerColorPtr& playerColor) const {
    auto player = ownPlayerModelPtr(playerColor);
    int32_t places = RulesSupport::present(aiConfig().aiHelper())
                         .advancedPopulationPlanetsForResourceType(resourceType, player, aiConfig());
    if (places < minimumPlaces) return 0;
    // Only owning both siblings cancels the weight; owning one of them changes nothing.
    if (owns(*player, otherTechnology) && owns(*player, anotherTechnology)) return 0;
    return base + kPerAdvancedPlace * places;
}

// Read from the strategy's own configuration, like the rules that ask it, and not from a
// configuration passed to a call.
bool AIChooseTechnologyStrategy::isLastRound() const {
    const auto& model = modelOf(aiConfig());
    return model.currentRound() == model.maximalRound();
}

// One recorded trade is enough. The history is searched by the class of the trade ability, so
// neither the amount traded nor the resource plays a part.
bool AIChooseTechnologyStrategy::hasTradedThisRound(const PlayerModel& playerModel) {
    return playerModel.countOfActionsInHistoryFor(model::speciesability::coreability::TradeSpeciesAbility::staticClass()) >
           0;
}

}  // namespace tavimore::logic::ai::strategies::research
