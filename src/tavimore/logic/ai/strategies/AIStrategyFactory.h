/*
 * Declares a factory with one method per kind of AI decision, all taking the species profile, the
 * player profile and the AI configuration in the same order. The methods return shared pointers to
 * the general class of each kind, so a caller works with a species variant without naming it. The
 * strategy and profile classes are only forward-declared, which keeps their headers out of every
 * file that includes this one. A caller that goes on to use a returned strategy has to include
 * that strategy's own header.
 */
#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "tavimore/logic/ai/helper/AIConfig.h"

namespace tavimore::model::player {
// A forward declaration is enough because the profile appears only inside a shared_ptr reference
// in the signatures; the source file includes the full class to read the character.
class AIPlayerProfile;
}
namespace tavimore::model::species {
class PlayerSpeciesProfile;
}
namespace tavimore::logic::ai::strategies::research {
// These names must stay in the same namespaces as the real classes. A declaration in another
// namespace would introduce a different, never completed type.
class AIChooseTechnologyStrategy;
}
namespace tavimore::logic::ai::strategies::action {
class AIBuildStrategy;
class AIChooseActionStrategy;
class AIColonizeStrategy;
class AIDiplomacyStrategy;
class AIExploreStrategy;
class AIInfluenceStrategy;
class AIMoveStrategy;
class AIResearchStrategy;
class AITradeStrategy;
class AIUpgradeStrategy;
}  // namespace tavimore::logic::ai::strategies::action
namespace tavimore::logic::ai::strategies::cleanup {
class AICleanupPopulationStrategy;
}
namespace tavimore::logic::ai::strategies::combat {
class AIBattleRetreatStrategy;
}
namespace tavimore::logic::ai::strategies::discovery {
class AIDiscoveryStrategy;
}

namespace tavimore::logic::ai::strategies {

// The one place where a species is mapped to its strategy variants. Every
// call makes a new strategy with the seat's character and the given
// configuration; a species no row names gets the base class.
class AIStrategyFactory : public runtime::Object {
    // Pairs with ORVIK_DEFINE_CLASS in the source file. The label below sets the access
    // explicitly, whatever the macro leaves in force.
    ORVIK_CLASS(AIStrategyFactory)
public:
    // The class declares no data members of its own and its methods are const, so a factory can be
    // made on the spot for one call and dropped afterwards.
    AIStrategyFactory() = default;

    // "rerudo", "dazero" and "vedeviz" weigh by their own rules. A null
    // profile is the runtime's null-reference error.
    std::shared_ptr<research::AIChooseTechnologyStrategy> aiChooseTechnologyStrategyForSpeciesProfile(
        const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const;
    // "zadur" and "zidevarad" explore aggressively; "duduz", "rerudo" and
    // "dazero" by their own rules.
    std::shared_ptr<action::AIExploreStrategy> aiExploreStrategyForSpeciesProfile(
        const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const;
    // "zadur" takes ancient ships by its own rule.
    std::shared_ptr<discovery::AIDiscoveryStrategy> aiDiscoveryStrategyForSpeciesProfile(
        const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const;
    // "vedeviz" takes over sectors by its own rule.
    std::shared_ptr<action::AIInfluenceStrategy> aiInfluenceStrategyForSpeciesProfile(
        const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const;
    // The same for every species.
    std::shared_ptr<action::AIColonizeStrategy> aiColonizeStrategyForSpeciesProfile(
        const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const;

    // The same class for every species.
    std::shared_ptr<action::AIChooseActionStrategy> aiChooseStrategyStrategyForSpeciesProfile(
        const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const;
    // From here to the end of the class no method looks at the species name, but a null species
    // profile is still an error in each of them, just as a null player profile is. Callers cannot
    // pass null to mean that the species does not matter.
    std::shared_ptr<action::AIResearchStrategy> aiResearchStrategyForSpeciesProfile(
        const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const;
    std::shared_ptr<action::AIUpgradeStrategy> aiUpgradeStrategyForSpeciesProfile(
        const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const;
    std::shared_ptr<action::AIDiplomacyStrategy> aiDiplomacyStrategyForSpeciesProfile(
        const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const;
    std::shared_ptr<action::AITradeStrategy> aiTradeStrategyForSpeciesProfile(
        const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const;
    // Takes the full set of arguments like its neighbours, so that callers can treat all kinds
    // alike.
    std::shared_ptr<cleanup::AICleanupPopulationStrategy> aiCleanupPopulationStrategyForSpeciesProfile(
        const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const;
    std::shared_ptr<action::AIBuildStrategy> aiBuildStrategyForSpeciesProfile(
        const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const;
    std::shared_ptr<action::AIMoveStrategy> aiMoveStrategyForSpeciesProfile(
        const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const;
    // Like the others, it returns a new object owned by the caller; asking again for the same seat
    // does not give back the earlier one.
    std::shared_ptr<combat::AIBattleRetreatStrategy> aiBattleRetreatStrategyForSpeciesProfile(
        const std::shared_ptr<model::species::PlayerSpeciesProfile>& speciesProfile,
        const std::shared_ptr<model::player::AIPlayerProfile>& playerProfile, const helper::AIConfig& aiConfig) const;
};

}  // namespace tavimore::logic::ai::strategies
