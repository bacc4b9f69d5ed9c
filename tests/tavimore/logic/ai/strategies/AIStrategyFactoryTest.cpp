// The strategy factory: each kind of strategy for each species.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "orvik/object/ObjectUtil.h"
#include "runtime/Value.h"
#include "tavimore/logic/ai/strategies/AIStrategyFactory.h"
#include "tavimore/logic/ai/strategies/action/AIChooseActionStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIDiplomacyStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIExploreStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIResearchStrategy.h"
#include "tavimore/logic/ai/strategies/action/AITradeStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIUpgradeStrategy.h"
#include "tavimore/logic/ai/strategies/cleanup/AICleanupPopulationStrategy.h"
#include "tavimore/logic/ai/strategies/discovery/AIDiscoveryStrategy.h"
#include "tavimore/logic/ai/strategies/research/TechnologyWeightsTestSupport.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/species/SpeciesFactory.h"

using namespace technology_weights_test_support;
using tavimore::logic::ai::strategies::AIStrategyFactory;
using tavimore::model::player::AICharacter;
using tavimore::model::player::AIPlayerProfile;
using tavimore::model::species::PlayerSpeciesProfile;
using tavimore::model::species::SpeciesFactory;

// The class is compared by its qualified name, because the shared return type alone does not tell
// a species class from the general one. Rerudo, Dazero and Vedeviz have a class of their own; the
// other four species in the table share the general class. A new species needs a row here, since
// the test does not walk the catalogue by itself.
TEST(AIStrategyFactory, EachSpeciesGetsItsOwnTechnologyWeights) {
    // Both prefixes end in "::", so a row only appends the class name. The Rerudo row, for
    // example, expects a name ending in "research.species::RerudoAIChooseTechnologyStrategy",
    // while the Duduz row expects one ending in "research::AIChooseTechnologyStrategy".
    const std::string package = "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.research::";
    const std::string species = "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.research.species::";
    const std::vector<std::pair<std::string, std::string>> cases{
        {SpeciesFactory::rerudoSpecies(), species + "RerudoAIChooseTechnologyStrategy"},
        {SpeciesFactory::dazeroSpecies(), species + "DazeroAIChooseTechnologyStrategy"},
        {SpeciesFactory::vedevizSpecies(), species + "VedevizAIChooseTechnologyStrategy"},
        {SpeciesFactory::duduzSpecies(), package + "AIChooseTechnologyStrategy"},
        {SpeciesFactory::zadurSpecies(), package + "AIChooseTechnologyStrategy"},
        {SpeciesFactory::zidevaradSpecies(), package + "AIChooseTechnologyStrategy"},
        {SpeciesFactory::terranDirectorateSpecies(), package + "AIChooseTechnologyStrategy"},
    };
    // One game, one factory and one profile serve all the rows. A factory that held on to the
    // species of an earlier call would therefore show up as a wrong class name in a later row.
    WeightGame game;
    AIStrategyFactory factory;
    // The loop expects this character back from the strategies. The next test does the same with
    // Beginner, so a factory with one fixed character could not pass both.
    auto profile = std::make_shared<AIPlayerProfile>("seat", AICharacter::Hard());
    for (const auto& [name, className] : cases) {
        // The catalogue is asked by name and the result is narrowed to a player species. The cast
        // gives null if the profile found is of another kind, and the assertion below then ends
        // the whole test, so a null profile never reaches the factory and the remaining rows are
        // not run.
        auto speciesProfile = std::dynamic_pointer_cast<PlayerSpeciesProfile>(
            game.factories.catalogue->species().speciesProfileForName(name));
        ASSERT_TRUE(speciesProfile) << name;
        // Two calls with identical arguments. Both results stay alive until the end of the round,
        // so the later inequality check compares two live objects and cannot be misled by a freed
        // address that was used again.
        auto first = factory.aiChooseTechnologyStrategyForSpeciesProfile(speciesProfile, profile, game.config);
        auto second = factory.aiChooseTechnologyStrategyForSpeciesProfile(speciesProfile, profile, game.config);
        EXPECT_EQ(orvik::object::ObjectUtil::getClass(runtime::Value(first)).qualifiedName(), className) << name;
        // Shared pointers compare by address: the factory must build a new strategy per call and
        // not hand out a stored one, even for the same species and profile.
        EXPECT_NE(first, second) << name;
        EXPECT_EQ(first->aiCharacter(), AICharacter::Hard()) << name;
        // A strategy of the right class and character could still carry another game's config, so
        // the model, the rules and the helper are each compared with those of this game.
        EXPECT_EQ(first->aiConfig().gameModel(), game.model) << name;
        EXPECT_EQ(first->aiConfig().gameRules(), game.config.gameRules()) << name;
        EXPECT_EQ(first->aiConfig().aiHelper(), game.config.aiHelper()) << name;
    }
}

// The mirror image of the technology case: here Rerudo, Dazero and Vedeviz fall back to the
// general class and Zadur alone has its own. Zadur stands first in the table, so the six rows
// after it also show that the same factory goes back to the general class.
TEST(AIStrategyFactory, OnlyTheZadurGetTheirOwnDiscoveryStrategy) {
    const std::string package = "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.discovery::";
    const std::string species = "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.discovery.species::";
    const std::vector<std::pair<std::string, std::string>> cases{
        {SpeciesFactory::zadurSpecies(), species + "ZadurAIDiscoveryStrategy"},
        {SpeciesFactory::zidevaradSpecies(), package + "AIDiscoveryStrategy"},
        {SpeciesFactory::rerudoSpecies(), package + "AIDiscoveryStrategy"},
        {SpeciesFactory::dazeroSpecies(), package + "AIDiscoveryStrategy"},
        {SpeciesFactory::duduzSpecies(), package + "AIDiscoveryStrategy"},
        {SpeciesFactory::vedevizSpecies(), package + "AIDiscoveryStrategy"},
        {SpeciesFactory::terranDirectorateSpecies(), package + "AIDiscoveryStrategy"},
    };
    WeightGame game;
    AIStrategyFactory factory;
    auto profile = std::make_shared<AIPlayerProfile>("seat", AICharacter::Beginner());
    for (const auto& [name, className] : cases) {
        auto speciesProfile = std::dynamic_pointer_cast<PlayerSpeciesProfile>(
            game.factories.catalogue->species().speciesProfileForName(name));
        ASSERT_TRUE(speciesProfile) << name;
        auto first = factory.aiDiscoveryStrategyForSpeciesProfile(speciesProfile, profile, game.config);
        auto second = factory.aiDiscoveryStrategyForSpeciesProfile(speciesProfile, profile, game.config);
        // The name must match in full, package part included, so a general strategy for Zadur
        // fails, and so does the Zadur strategy for another species.
        EXPECT_EQ(orvik::object::ObjectUtil::getClass(runtime::Value(first)).qualifiedName(), className) << name;
        EXPECT_NE(first, second) << name;
        EXPECT_EQ(first->aiCharacter(), AICharacter::Beginner()) << name;
        EXPECT_EQ(first->aiConfig().gameModel(), game.model) << name;
        EXPECT_EQ(first->aiConfig().gameRules(), game.config.gameRules()) << name;
        EXPECT_EQ(first->aiConfig().aiHelper(), game.config.aiHelper()) << name;
    }
}

// Six kinds times seven species make 42 combinations, each built twice. The Make alias gives the
// six factory methods one signature: their differing return types convert to a pointer to the
// common AIStrategy base, so one loop can run them all. The factory is passed as const, so these
// methods must be callable on a const factory.
TEST(AIStrategyFactory, KindsWithOneClassGiveItToEverySpecies) {
    using Make = std::function<std::shared_ptr<tavimore::logic::ai::strategies::AIStrategy>(
        const AIStrategyFactory&, const std::shared_ptr<PlayerSpeciesProfile>&, const std::shared_ptr<AIPlayerProfile>&,
        const tavimore::logic::ai::helper::AIConfig&)>;
    // This prefix stops at a dot, unlike the ones in the other tests, because the kinds lie in two
    // packages: the rows add either "action::" or "cleanup::" before the class name.
    const std::string package = "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.";
    const std::vector<std::pair<std::string, Make>> kinds{
        {package + "action::AIChooseActionStrategy",
         [](const auto& f, const auto& s, const auto& p, const auto& c) {
             // The method name says "StrategyStrategy", but the class expected from it is
             // AIChooseActionStrategy.
             return f.aiChooseStrategyStrategyForSpeciesProfile(s, p, c);
         }},
        {package + "action::AIResearchStrategy",
         [](const auto& f, const auto& s, const auto& p, const auto& c) {
             return f.aiResearchStrategyForSpeciesProfile(s, p, c);
         }},
        {package + "action::AIUpgradeStrategy",
         [](const auto& f, const auto& s, const auto& p, const auto& c) {
             return f.aiUpgradeStrategyForSpeciesProfile(s, p, c);
         }},
        {package + "action::AIDiplomacyStrategy",
         [](const auto& f, const auto& s, const auto& p, const auto& c) {
             return f.aiDiplomacyStrategyForSpeciesProfile(s, p, c);
         }},
        {package + "action::AITradeStrategy",
         [](const auto& f, const auto& s, const auto& p, const auto& c) {
             return f.aiTradeStrategyForSpeciesProfile(s, p, c);
         }},
        {package + "cleanup::AICleanupPopulationStrategy",
         [](const auto& f, const auto& s, const auto& p, const auto& c) {
             return f.aiCleanupPopulationStrategyForSpeciesProfile(s, p, c);
         }},
    };
    const std::vector<std::string> species{
        SpeciesFactory::zadurSpecies(),  SpeciesFactory::zidevaradSpecies(), SpeciesFactory::rerudoSpecies(),
        SpeciesFactory::dazeroSpecies(), SpeciesFactory::duduzSpecies(),     SpeciesFactory::vedevizSpecies(),
        SpeciesFactory::terranDirectorateSpecies(),
    };
    WeightGame game;
    AIStrategyFactory factory;
    auto profile = std::make_shared<AIPlayerProfile>("seat", AICharacter::Medium());
    for (const auto& [className, make] : kinds) {
        for (const auto& name : species) {
            auto speciesProfile = std::dynamic_pointer_cast<PlayerSpeciesProfile>(
                game.factories.catalogue->species().speciesProfileForName(name));
            ASSERT_TRUE(speciesProfile) << name;
            // The kind is chosen by the outer loop and the species by the inner one, so a failure
            // in any pair leaves the other pairs to be checked, as long as the species profile is
            // found.
            auto first = make(factory, speciesProfile, profile, game.config);
            auto second = make(factory, speciesProfile, profile, game.config);
            EXPECT_EQ(orvik::object::ObjectUtil::getClass(runtime::Value(first)).qualifiedName(), className) << name;
            EXPECT_NE(first, second) << className;
            EXPECT_EQ(first->aiCharacter(), AICharacter::Medium()) << className;
            EXPECT_EQ(first->aiConfig().gameModel(), game.model) << className;
        }
        // The species does not affect the class for these kinds, yet a missing species profile
        // must still be refused with an exception and not ignored. It is tried once per kind,
        // after the species loop, and an exception derived from std::exception counts.
        EXPECT_THROW(make(factory, nullptr, profile, game.config), std::exception) << className;
    }
}

// The grouping differs from the technology weights: Duduz has its own explore class but shares the
// general technology class, and for Vedeviz it is the other way round. Zadur and Zidevarad share
// AggressiveAIExploreStrategy, which lies in the species package although it is not named after a
// species.
TEST(AIStrategyFactory, TheExploreStrategyFollowsTheSpecies) {
    const std::string package = "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action::";
    const std::string species = "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action.species::";
    const std::vector<std::pair<std::string, std::string>> cases{
        {SpeciesFactory::zadurSpecies(), species + "AggressiveAIExploreStrategy"},
        {SpeciesFactory::zidevaradSpecies(), species + "AggressiveAIExploreStrategy"},
        {SpeciesFactory::rerudoSpecies(), species + "RerudoAIExploreStrategy"},
        {SpeciesFactory::dazeroSpecies(), species + "DazeroAIExploreStrategy"},
        {SpeciesFactory::duduzSpecies(), species + "DuduzAIExploreStrategy"},
        {SpeciesFactory::vedevizSpecies(), package + "AIExploreStrategy"},
        {SpeciesFactory::terranDirectorateSpecies(), package + "AIExploreStrategy"},
    };
    WeightGame game;
    AIStrategyFactory factory;
    auto profile = std::make_shared<AIPlayerProfile>("seat", AICharacter::Medium());
    for (const auto& [name, className] : cases) {
        auto speciesProfile = std::dynamic_pointer_cast<PlayerSpeciesProfile>(
            game.factories.catalogue->species().speciesProfileForName(name));
        ASSERT_TRUE(speciesProfile) << name;
        // Zadur and Zidevarad come one after the other and expect the same class, but the two
        // objects made for one species must still be distinct.
        auto first = factory.aiExploreStrategyForSpeciesProfile(speciesProfile, profile, game.config);
        auto second = factory.aiExploreStrategyForSpeciesProfile(speciesProfile, profile, game.config);
        EXPECT_EQ(orvik::object::ObjectUtil::getClass(runtime::Value(first)).qualifiedName(), className) << name;
        EXPECT_NE(first, second) << name;
        EXPECT_EQ(first->aiCharacter(), AICharacter::Medium()) << name;
        EXPECT_EQ(first->aiConfig().gameModel(), game.model) << name;
    }
}
