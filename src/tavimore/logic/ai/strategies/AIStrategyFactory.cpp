/*
 * Picks the concrete strategy class for each kind of AI decision and builds it from the character
 * in the player profile and the given configuration. Four kinds compare the species name with the
 * names from SpeciesFactory and fall back to a general class; the other kinds go through one
 * template that checks the species profile and then ignores it. Both profiles must be non-null in
 * either case. The factory caches nothing, so two calls with the same arguments give two separate
 * objects. A static object also hands a maker function to ITechnologyWeights, so that code holding
 * only that interface can get a technology chooser without knowing this factory.
 */
#include "tavimore/logic/ai/strategies/AIStrategyFactory.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/strategies/action/AIBuildStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIChooseActionStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIColonizeStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIDiplomacyStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIExploreStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIInfluenceStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIMoveStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIResearchStrategy.h"
#include "tavimore/logic/ai/strategies/action/AITradeStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIUpgradeStrategy.h"
#include "tavimore/logic/ai/strategies/species/AggressiveAIExploreStrategy.h"
#include "tavimore/logic/ai/strategies/species/DazeroAIExploreStrategy.h"
#include "tavimore/logic/ai/strategies/species/DuduzAIExploreStrategy.h"
#include "tavimore/logic/ai/strategies/species/RerudoAIExploreStrategy.h"
#include "tavimore/logic/ai/strategies/species/VedevizAIInfluenceStrategy.h"
#include "tavimore/logic/ai/strategies/cleanup/AICleanupPopulationStrategy.h"
#include "tavimore/logic/ai/strategies/combat/AIBattleRetreatStrategy.h"
#include "tavimore/logic/ai/strategies/discovery/AIDiscoveryStrategy.h"
#include "tavimore/logic/ai/strategies/species/ZadurAIDiscoveryStrategy.h"
#include "tavimore/logic/ai/strategies/research/AIChooseTechnologyStrategy.h"
#include "tavimore/logic/ai/strategies/species/DazeroAIChooseTechnologyStrategy.h"
#include "tavimore/logic/ai/strategies/species/RerudoAIChooseTechnologyStrategy.h"
#include "tavimore/logic/ai/strategies/species/VedevizAIChooseTechnologyStrategy.h"
#include "tavimore/logic/ai/conditions/ITechnologyWeights.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"

namespace tavimore::logic::ai::strategies {

using model::species::SpeciesFactory;

// The quoted class name is written out separately from the C++ namespace, so renaming the
// namespace does not change it. The last argument repeats the base class given in the header.
ORVIK_DEFINE_CLASS(AIStrategyFactory, "com.veltrane.logic.player.aiplayer.aidecision.aistrategy::AIStrategyFactory",
                   runtime::Object)

namespace {

// A kind whose class does not depend on the species: the profile is still
// required, as for every other kind.
template <typename Strategy>
std::shared_ptr<Strategy> sameForEverySpecies(
    const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) {
    // The result is dropped on purpose: the call is here only for its null check. Without it a
    // missing species would pass unnoticed for these kinds and fail only for the kinds that read
    // the name.
    RulesSupport::present(speciesProfile);
    // A class used here needs a constructor taking a character and an AIConfig, and its full
    // definition must be included above, because a forward declaration is not enough to construct
    // it.
    return std::make_shared<Strategy>(RulesSupport::present(playerProfile).character(), aiConfig);
}

// The research conditions reach a seat's technology chooser through the
// interface they declare: the trees stand below the strategies.
std::shared_ptr<ai::conditions::ITechnologyWeights> technologyWeightsFor(
    const model::player::PlayerModel& playerModel, const helper::AIConfig& aiConfig) {
    // The cast gives null when the seat's profile is not an AIPlayerProfile. That null is not
    // handled here; the factory method called next rejects it with the null-reference error, so
    // this maker works for AI seats only.
    auto profile = std::dynamic_pointer_cast<model::player::AIPlayerProfile>(playerModel.profile());
    // A temporary factory is enough, since the returned strategy does not refer back to it. The
    // result converts to the interface pointer, which relies on AIChooseTechnologyStrategy
    // deriving from ITechnologyWeights.
    return AIStrategyFactory().aiChooseTechnologyStrategyForSpeciesProfile(playerModel.species(), profile, aiConfig);
}

// Registers the maker through a constructor that runs during static initialization of this source
// file. Nothing refers to the object by name, so it can look removable, but without it
// installMaker is not called here. The order of static initialization between source files is not
// fixed, so other static initializers must not count on the maker being installed.
struct TechnologyWeightsInstaller {
    TechnologyWeightsInstaller() { ai::conditions::ITechnologyWeights::installMaker(&technologyWeightsFor); }
} const technologyWeightsInstaller;

}  // namespace

// Compares the name with three species in turn and returns on the first match. This is also the
// method behind the installed maker, so a new species row here changes what users of the
// ITechnologyWeights interface receive.
std::shared_ptr<research::AIChooseTechnologyStrategy> AIStrategyFactory::aiChooseTechnologyStrategyForSpeciesProfile(
    const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const {
    // Both profiles are checked before any name is compared, so a null player profile fails in the
    // same way for a listed species as for an unlisted one.
    const auto& name = RulesSupport::present(speciesProfile).name();
    const auto& character = RulesSupport::present(playerProfile).character();
    // Each species class is returned as a pointer to the general chooser, so it has to derive from
    // AIChooseTechnologyStrategy.
    if (name == SpeciesFactory::rerudoSpecies()) {
        return std::make_shared<species::RerudoAIChooseTechnologyStrategy>(character, aiConfig);
    }
    if (name == SpeciesFactory::dazeroSpecies()) {
        return std::make_shared<species::DazeroAIChooseTechnologyStrategy>(character, aiConfig);
    }
    if (name == SpeciesFactory::vedevizSpecies()) {
        return std::make_shared<species::VedevizAIChooseTechnologyStrategy>(character, aiConfig);
    }
    // Reached when none of the three names matched. For example, a profile named zadurSpecies()
    // fails all three tests and gets this general chooser, although the same species has its own
    // classes for exploring and discovery.
    return std::make_shared<research::AIChooseTechnologyStrategy>(character, aiConfig);
}

// The kind with the most species rows: five names lead to four special classes, and any other name
// gets the plain AIExploreStrategy.
std::shared_ptr<action::AIExploreStrategy> AIStrategyFactory::aiExploreStrategyForSpeciesProfile(
    const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const {
    const auto& name = RulesSupport::present(speciesProfile).name();
    const auto& character = RulesSupport::present(playerProfile).character();
    // Two species share this one class, so a change to AggressiveAIExploreStrategy affects both.
    // To give one of them its own behaviour, take its name out of this test and add a row for it.
    if (name == SpeciesFactory::zadurSpecies() || name == SpeciesFactory::zidevaradSpecies()) {
        return std::make_shared<species::AggressiveAIExploreStrategy>(character, aiConfig);
    }
    if (name == SpeciesFactory::rerudoSpecies()) {
        return std::make_shared<species::RerudoAIExploreStrategy>(character, aiConfig);
    }
    if (name == SpeciesFactory::dazeroSpecies()) {
        return std::make_shared<species::DazeroAIExploreStrategy>(character, aiConfig);
    }
    if (name == SpeciesFactory::duduzSpecies()) {
        return std::make_shared<species::DuduzAIExploreStrategy>(character, aiConfig);
    }
    // A species without a row is not an error; it explores with the general strategy. A new
    // species therefore works here without any change to this method.
    return std::make_shared<action::AIExploreStrategy>(character, aiConfig);
}

// Has a single special row. The profile named zadurSpecies() gets its own class, and all other
// names get the general discovery strategy.
std::shared_ptr<discovery::AIDiscoveryStrategy> AIStrategyFactory::aiDiscoveryStrategyForSpeciesProfile(
    const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const {
    const auto& name = RulesSupport::present(speciesProfile).name();
    const auto& character = RulesSupport::present(playerProfile).character();
    if (name == SpeciesFactory::zadurSpecies()) {
        return std::make_shared<species::ZadurAIDiscoveryStrategy>(character, aiConfig);
    }
    return std::make_shared<discovery::AIDiscoveryStrategy>(character, aiConfig);
}

// Follows the same pattern with vedevizSpecies() as the only special row, so that species has
// variants both here and in the technology chooser.
std::shared_ptr<action::AIInfluenceStrategy> AIStrategyFactory::aiInfluenceStrategyForSpeciesProfile(
    const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const {
    const auto& name = RulesSupport::present(speciesProfile).name();
    const auto& character = RulesSupport::present(playerProfile).character();
    if (name == SpeciesFactory::vedevizSpecies()) {
        return std::make_shared<species::VedevizAIInfluenceStrategy>(character, aiConfig);
    }
    return std::make_shared<action::AIInfluenceStrategy>(character, aiConfig);
}

// Passes straight to the shared template. If a species ever needs its own variant, replace this
// call with a name test like the ones above; the return type can stay if the variant derives from
// AIColonizeStrategy.
std::shared_ptr<action::AIColonizeStrategy> AIStrategyFactory::aiColonizeStrategyForSpeciesProfile(
    const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const {
    return sameForEverySpecies<action::AIColonizeStrategy>(speciesProfile, playerProfile, aiConfig);
}

// Despite the doubled word in the method name, the object built is an AIChooseActionStrategy.
std::shared_ptr<action::AIChooseActionStrategy> AIStrategyFactory::aiChooseStrategyStrategyForSpeciesProfile(
    const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const {
    return sameForEverySpecies<action::AIChooseActionStrategy>(speciesProfile, playerProfile, aiConfig);
}

std::shared_ptr<action::AIResearchStrategy> AIStrategyFactory::aiResearchStrategyForSpeciesProfile(
    const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const {
    return sameForEverySpecies<action::AIResearchStrategy>(speciesProfile, playerProfile, aiConfig);
}

std::shared_ptr<action::AIUpgradeStrategy> AIStrategyFactory::aiUpgradeStrategyForSpeciesProfile(
    const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const {
    return sameForEverySpecies<action::AIUpgradeStrategy>(speciesProfile, playerProfile, aiConfig);
}

std::shared_ptr<action::AIDiplomacyStrategy> AIStrategyFactory::aiDiplomacyStrategyForSpeciesProfile(
    const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const {
    return sameForEverySpecies<action::AIDiplomacyStrategy>(speciesProfile, playerProfile, aiConfig);
}

std::shared_ptr<action::AITradeStrategy> AIStrategyFactory::aiTradeStrategyForSpeciesProfile(
    const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const {
    return sameForEverySpecies<action::AITradeStrategy>(speciesProfile, playerProfile, aiConfig);
}

// The class comes from the cleanup namespace rather than action, but it is built by the same
// template and under the same null rules.
std::shared_ptr<cleanup::AICleanupPopulationStrategy> AIStrategyFactory::aiCleanupPopulationStrategyForSpeciesProfile(
    const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const {
    return sameForEverySpecies<cleanup::AICleanupPopulationStrategy>(speciesProfile, playerProfile, aiConfig);
}

std::shared_ptr<action::AIBuildStrategy> AIStrategyFactory::aiBuildStrategyForSpeciesProfile(
    const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const {
    return sameForEverySpecies<action::AIBuildStrategy>(speciesProfile, playerProfile, aiConfig);
}

std::shared_ptr<action::AIMoveStrategy> AIStrategyFactory::aiMoveStrategyForSpeciesProfile(
    const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const {
    return sameForEverySpecies<action::AIMoveStrategy>(speciesProfile, playerProfile, aiConfig);
}

// The template argument must agree with the declared return type or derive from it; here it is the
// combat class itself.
std::shared_ptr<combat::AIBattleRetreatStrategy> AIStrategyFactory::aiBattleRetreatStrategyForSpeciesProfile(
    const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
    const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const {
    return sameForEverySpecies<combat::AIBattleRetreatStrategy>(speciesProfile, playerProfile, aiConfig);
}

}  // namespace tavimore::logic::ai::strategies
