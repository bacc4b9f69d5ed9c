// The computer players' copy of the game model, made directly: at every
// stage of real games (random seats through to the end, computer seats at
// each of their decisions) it writes the very bytes of the stream copy,
// shares no object with the live model, keeps its back links on itself,
// and a change made on it never reaches the live model.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "orvik/object/DirectCopy.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"
#include "quandrel/event/Listener.h"
#include "tavimore/concurrency/ConcurrencyProviderEvent.h"
#include "tavimore/logic/support/AIGame.h"
#include "tavimore/logic/support/RandomGame.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/SpeciesFactory.h"

using orvik::object::DirectCopy;
using orvik::object::ObjectInputStream;
using orvik::object::ObjectOutputStream;
using tavimore::model::GameModelNode;
using tavimore::model::GameModelNodePtr;
using tavimore::model::PlayerColor;

namespace {

std::string textOf(const GameModelNodePtr& model) {
    ObjectOutputStream out;
    out.writeObject(runtime::Value(model), "gameModel");
    return out.saveToJSONString();
}

GameModelNodePtr streamCopyOf(const GameModelNodePtr& model) {
    ObjectOutputStream out;
    out.writeObject(runtime::Value(model), "gameModel");
    ObjectInputStream in(out.takeJsonData());
    return in.readObject("gameModel").cast<GameModelNode>();
}

std::set<const runtime::Object*> recordsOf(const GameModelNodePtr& model) {
    ObjectOutputStream out;
    out.writeObject(runtime::Value(model), "gameModel");
    std::set<const runtime::Object*> records;
    for (const auto& o : out.writtenObjects()) records.insert(o.get());
    return records;
}

// What the copy must be, at one moment of a game; failures name the moment.
void expectTheStreamCopy(const GameModelNodePtr& live, const std::string& when) {
    SCOPED_TRACE(when);
    const std::string text = textOf(live);
    auto copy = DirectCopy::copyAs(live);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "GameModel");
    EXPECT_EQ(copy->parentNode(), nullptr);
    EXPECT_EQ(textOf(copy), textOf(streamCopyOf(live)));
    EXPECT_EQ(textOf(copy), text);
    EXPECT_TRUE(copy->equals(runtime::Value(live)));
    // Nothing but enumeration constants (which have no record) is shared.
    const auto liveRecords = recordsOf(live);
    for (const runtime::Object* o : recordsOf(copy)) ASSERT_EQ(liveRecords.count(o), 0u);
    for (const auto& hex : *copy->boardModel()->hexModels()) ASSERT_EQ(hex->boardModel(), copy->boardModel());
    for (size_t c = 1; c < PlayerColor::all().size(); ++c) {
        const auto& color = PlayerColor::all()[c];
        auto player = copy->playerModelForColor(color);
        if (!player) continue;
        bool listed = false;
        for (const auto& listedPlayer : *copy->playerModels()) listed = listed || listedPlayer == player;
        EXPECT_TRUE(listed) << "the slot of " << color->toString() << " holds a player the list does not";
    }
}

}  // namespace

// Random seats play on to the end: the copy is checked every fortieth answer
// and at the first answers asked while a battle is being fought, in games of
// six seats until one has had a battle.
TEST(GameModelDirectCopy, WritesTheStreamCopysBytesThroughRandomGamesToTheirEnd) {
    int32_t inBattle = 0;
    for (double seed = 9105; seed < 9109 && inBattle == 0; ++seed) {
        logic_test_support::RandomGame game(6, seed, false);
        int32_t answers = 0;
        int32_t checks = 0;
        game.setOnAsked([&](const quandrel::arbiter::request::Request&) {
            ++answers;
            const bool battle = game.model->battleModel() != nullptr;
            if (answers % 40 != 0 && !(battle && inBattle < 12)) return;
            if (battle) ++inBattle;
            ++checks;
            expectTheStreamCopy(game.model, "seed " + std::to_string(seed) + ", answer " + std::to_string(answers));
        });
        game.play();
        ASSERT_TRUE(game.isOver());
        expectTheStreamCopy(game.model, "the end of the game of seed " + std::to_string(seed));
        EXPECT_GT(checks, 8);
    }
    EXPECT_GT(inBattle, 0);
}

// Computer seats of each level: the live model at every decision they make.
TEST(GameModelDirectCopy, WritesTheStreamCopysBytesAtEveryDecisionOfComputerSeats) {
    using tavimore::model::player::AICharacter;
    using tavimore::model::species::SpeciesFactory;
    logic_test_support::AIGame game({{PlayerColor::First(), SpeciesFactory::terranDirectorateSpecies(),
                                      AICharacter::Hard()},
                                     {PlayerColor::Second(), SpeciesFactory::duduzSpecies(), AICharacter::Medium()},
                                     {PlayerColor::Third(), SpeciesFactory::zadurSpecies(), AICharacter::Beginner()}},
                                    9106, false);
    game.setLastRound(1);
    // The live model is as it was copied when the decision ends.
    struct Checker {
        const GameModelNodePtr& model;
        int32_t decisions = 0;
        void onFinished() {
            ++decisions;
            expectTheStreamCopy(model, "decision " + std::to_string(decisions));
        }
    } checker{game.model};
    game.provider->addEventListener(tavimore::concurrency::ConcurrencyProviderEvent::CONCURRENCY_FINISHED,
                                    quandrel::event::Listener::of(&checker, &Checker::onFinished));
    game.play();
    game.provider->removeEventListener(tavimore::concurrency::ConcurrencyProviderEvent::CONCURRENCY_FINISHED,
                                       quandrel::event::Listener::of(&checker, &Checker::onFinished));
    EXPECT_GT(checker.decisions, 10);
    EXPECT_GT(game.model->currentRound(), 1);
}

// Changes made on a late copy (resources, ships, the board, lists, the
// round) leave the live model's bytes as they were.
TEST(GameModelDirectCopy, AChangeOfTheCopyNeverReachesTheLiveModel) {
    logic_test_support::RandomGame game(3, 9107, false);
    game.play();
    ASSERT_TRUE(game.isOver());
    const GameModelNodePtr& live = game.model;
    const std::string before = textOf(live);
    auto copy = DirectCopy::copyAs(live);
    for (const auto& player : *copy->playerModels()) {
        player->addResources(100, *tavimore::model::ResourceType::Money());
        player->setShips(9, *tavimore::model::ship::ShipType::all()[0]);
    }
    for (const auto& hex : *copy->boardModel()->hexModels()) hex->setSector(nullptr);
    copy->technologies()->clear();
    copy->innerSectors()->clear();
    copy->playerOrder()->clear();
    copy->setCurrentRound(live->currentRound() + 3);
    EXPECT_NE(textOf(copy), before);
    EXPECT_EQ(textOf(live), before);
}
