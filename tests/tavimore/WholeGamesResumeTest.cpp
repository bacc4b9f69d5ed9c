// Whole local games, saved as they are played, resumed from their two save
// files: the resumed game is the game that was saved, byte for byte, and
// writes the same log. Random seats play every species (seconds). Computer
// seats play one whole game, a seat per level, which takes minutes under the
// sanitizers: the ctest entry WholeGame.ComputerSeatsOnePerLevel plays it
// once per run (TAVIMORE_WHOLE_GAME=1), started first; TAVIMORE_AI_GAMES=1
// also plays computer seats of every species.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "quandrel/QuandrelInternal.h"
#include "quandrel/arbiter/AsyncArbiterNode.h"
#include "quandrel/arbiter/state/StateContainerNode.h"
#include "tavimore/PlayerRow.h"
#include "tavimore/UIGameRootNode.h"
#include "tavimore/logic/GameRulesNode.h"
#include "tavimore/logic/player/TavimoreRequestRecorderNode.h"
#include "tavimore/logic/support/LocalGame.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/species/SpeciesFactory.h"

using logic_test_support::LocalGameScene;
using logic_test_support::RandomSeatRoot;
using logic_test_support::modelText;
using quandrel::core::Node;
using tavimore::PlayerRow;
using tavimore::UIGameRootNode;
using tavimore::model::player::AICharacter;
using tavimore::model::PlayerColor;
using tavimore::model::species::SpeciesFactory;

namespace {

// Every species a seat can play, aliens first.
std::vector<std::string> everySpecies() {
    return {SpeciesFactory::duduzSpecies(),           SpeciesFactory::vedevizSpecies(),
            SpeciesFactory::rerudoSpecies(),          SpeciesFactory::zidevaradSpecies(),
            SpeciesFactory::zadurSpecies(),           SpeciesFactory::dazeroSpecies(),
            SpeciesFactory::terranDirectorateSpecies(), SpeciesFactory::terranFederationSpecies(),
            SpeciesFactory::terranUnionSpecies(),     SpeciesFactory::terranRepublicSpecies(),
            SpeciesFactory::terranConglomerateSpecies(), SpeciesFactory::terranAllianceSpecies()};
}

// Computer rows of these species, First onwards, the levels in turn.
std::vector<PlayerRow> computerRows(const std::vector<std::string>& species) {
    std::vector<PlayerRow> rows;
    for (size_t i = 0; i < species.size(); ++i) {
        rows.push_back(PlayerRow{PlayerRow::AI, std::nullopt, PlayerColor::all()[i + 1], species[i],
                                 AICharacter::all()[i % 3]});
    }
    return rows;
}

// Steps the scene until the game has no state left or its arbiter stopped.
void playToTheEnd(LocalGameScene& game, UIGameRootNode& root) {
    root.arbiter()->resumeExecution();
    for (int64_t frame = 0; frame < 10000000 && root.states()->stateCount() != 0 && !root.arbiter()->isStopped();
         ++frame) {
        quandrel::QuandrelInternal::step(*game.scene, 1.0 / 60);
    }
}

// The rows' game played to its final places by the root made for the
// storage, then resumed by another: both games and both logs are equal.
template <class Root>
void expectWholeGameResumes(const std::vector<PlayerRow>& rows, uint32_t seed) {
    LocalGameScene game;
    auto make = [&] {
        if constexpr (std::is_same_v<Root, UIGameRootNode>) {
            return Node::create<UIGameRootNode>(1, false, UIGameRootNode::GameOptions{}, game.storage());
        } else {
            return Node::create<Root>(game.storage());
        }
    };
    auto played = make();
    played->setSeed(seed);
    played->playerData() = rows;
    played->savePlayerData();
    game.add(played);
    playToTheEnd(game, *played);
    ASSERT_EQ(played->states()->stateCount(), 0);
    ASSERT_EQ(played->gameModel()->gamePhase(), tavimore::model::GamePhaseType::EndGame());
    auto rules = played->getNodeByName("GameRules")->template selfAs<tavimore::logic::GameRulesNode>();
    auto places = rules->placesByPlayerColorsOnGameEnd(played->gameModel());
    ASSERT_TRUE(places);
    for (const auto& player : *played->gameModel()->playerModels()) {
        ASSERT_TRUE(places->has(player->color())) << player->color()->toString() << " has no final place";
    }
    const std::string log = played->recorder()->encodeRecordedRequests();
    const std::string model = modelText(*played);
    played->removeFromParent();
    played.reset();

    auto resumed = make();
    resumed->loadSavedPlayerData();
    game.add(resumed);
    EXPECT_EQ(resumed->recorder()->encodeRecordedRequests(), log);
    EXPECT_EQ(modelText(*resumed), model);
    EXPECT_EQ(resumed->states()->stateCount(), 0);
}

}  // namespace

TEST(WholeGamesResume, RandomSeatsOfEverySpecies) {
    const auto species = everySpecies();
    for (size_t first = 0; first < species.size(); first += 6) {
        SCOPED_TRACE("species from " + species[first]);
        auto rows = computerRows({species.begin() + static_cast<std::ptrdiff_t>(first),
                                  species.begin() + static_cast<std::ptrdiff_t>(first + 6)});
        expectWholeGameResumes<RandomSeatRoot>(rows, 5100 + static_cast<uint32_t>(first));
    }
}

// The smallest table of one seat per level.
TEST(WholeGamesResume, ComputerSeatsOnePerLevel) {
    if (!std::getenv("TAVIMORE_WHOLE_GAME") && !std::getenv("TAVIMORE_AI_GAMES")) {
        GTEST_SKIP() << "played once a run by the ctest entry WholeGame.ComputerSeatsOnePerLevel";
    }
    expectWholeGameResumes<UIGameRootNode>(
        computerRows({SpeciesFactory::terranRepublicSpecies(), SpeciesFactory::dazeroSpecies(),
                      SpeciesFactory::duduzSpecies()}),
        5200);
}

TEST(WholeGamesResume, ComputerSeatsOfEverySpecies) {
    if (!std::getenv("TAVIMORE_AI_GAMES")) GTEST_SKIP() << "TAVIMORE_AI_GAMES plays them";
    const auto species = everySpecies();
    for (size_t first = 0; first < species.size(); first += 6) {
        SCOPED_TRACE("species from " + species[first]);
        auto rows = computerRows({species.begin() + static_cast<std::ptrdiff_t>(first),
                                  species.begin() + static_cast<std::ptrdiff_t>(first + 6)});
        expectWholeGameResumes<UIGameRootNode>(rows, 5300 + static_cast<uint32_t>(first));
    }
}
