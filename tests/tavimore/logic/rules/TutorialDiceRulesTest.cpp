// The tutorial's scripted dice: which rolls are scripted, the one index the
// three lists share, and the generator left untouched by a scripted die.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "orvik/random/Random.h"
#include "quandrel/core/Node.h"
#include "tavimore/logic/TutorialGameRules.h"
#include "tavimore/logic/rules/RulesTestSupport.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/combat/InitiativeQueueNode.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/SpeciesFactory.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"

using rules_test_support::RulesGame;
using tavimore::logic::TutorialGameRules;
using tavimore::model::combat::BattleModel;
using tavimore::model::combat::Hit;
using tavimore::model::combat::InitiativeQueueNode;
using tavimore::model::PlayerColor;
using tavimore::model::species::SpeciesFactory;

namespace {

// First is a Zadur; Third, the TerranFederation seat colour, is the tutorial player.
class TutorialDiceRulesTest : public ::testing::Test {
protected:
    // Starts each test with an empty battle in round 1, the one round in which dice are scripted.
    // Tests that need another round set it themselves.
    void SetUp() override {
        game.model->setBattleModel(std::make_shared<BattleModel>());
        game.model->setCurrentRound(1);
    }

    // The roller of the next dice; null leaves the battle without a current entry.
    void rollerIs(const std::shared_ptr<PlayerColor>& color) {
        // The rules read the roller from this entry. Its colour decides which list of scripted
        // dice applies, if one does.
        game.model->battleModel()->setCurrentInitiativeQueueNode(
            color ? std::make_shared<InitiativeQueueNode>(tavimore::model::ship::ShipType::Interceptor(), color, 3)
                  : nullptr);
    }
    // Clears the history before adding, so the player ends up with exactly this number of
    // remembered actions however often the helper is called.
    void historyOf(const std::shared_ptr<PlayerColor>& color, int32_t actions) {
        auto player = game.player(color);
        player->clearHistory();
        auto action = std::make_shared<tavimore::model::speciesability::coreability::PassSpeciesAbility>();
        for (int32_t i = 0; i < actions; ++i) player->rememberAction(action);
    }
    // Makes the list of hits non-empty, which is how the rules tell a later roll from the first
    // salvo.
    void recordADie() { game.model->hits()->recordHit(std::make_shared<Hit>(nullptr, -1, nullptr, nullptr, 4)); }

    // count dice, a standard one written as 0. A standard die is the next
    // draw of the generator; a scripted one leaves the generator's state alone.
    std::vector<int32_t> roll(int32_t count) {
        // Finds out for each die whether it was scripted by comparing the generator's state before
        // and after the roll. The result mixes real values for scripted dice with 0 for standard
        // ones; 0 is free for that because a die shows 1 to 6.
        std::vector<int32_t> dice;
        for (int32_t i = 0; i < count; ++i) {
            uint32_t state = random.seed();
            int32_t die = rules->roll6DieWithLogicRandom(random, game.model);
            // An unchanged state means that nothing was drawn, so the die came from a script and
            // its value is kept.
            if (random.seed() == state) {
                dice.push_back(die);
                continue;
            }
            // The twin advances here only, so it stays level with the main generator as long as
            // scripted dice draw nothing. A draw of 13, for instance, must give 13 % 6 + 1 = 2.
            EXPECT_EQ(die, static_cast<int32_t>(twin.nextUnsignedInteger() % 6U) + 1);
            dice.push_back(0);
        }
        return dice;
    }

    RulesGame game{{{PlayerColor::First(), SpeciesFactory::zadurSpecies()},
                    {PlayerColor::Third(), SpeciesFactory::terranFederationSpecies()}}};
    // The rules object carries the position in the scripted lists from one roll to the next, so
    // tests that need a fresh position create a new one.
    std::shared_ptr<TutorialGameRules> rules = quandrel::core::Node::create<TutorialGameRules>();
    orvik::random::Random random{4242};
    // What the generator gives when only the standard dice draw from it.
    orvik::random::Random twin{4242};
};

using Dice = std::vector<int32_t>;

// One row of the table below. The number of actions is given to both seats, and the length of dice
// also says how many dice are rolled.
struct DiceCase {
    std::string name;
    int32_t round;
    std::shared_ptr<PlayerColor> roller;
    int32_t actions;
    bool dieRecorded;
    Dice dice;
};

TEST_F(TutorialDiceRulesTest, WhichDiceAreScripted) {
    const auto ancient = PlayerColor::Ancient();
    const auto tutorial = PlayerColor::Third();
    // The rows vary one condition at a time. Scripting needs round 1 and a roller that is either
    // the ancients or the tutorial player; the tutorial player also needs exactly nine remembered
    // actions, so 8 and 10 both give standard dice. The ancients are scripted even with 0 actions.
    const std::vector<DiceCase> cases{
        {"round 0 is standard", 0, ancient, 9, false, {0, 0, 0}},
        {"round 2 is standard", 2, tutorial, 9, false, {0, 0, 0}},
        {"the ancients alternate 2 and 6", 1, ancient, 0, true, {2, 6, 2, 6, 2}},
        {"the tutorial's first salvo is all sixes", 1, tutorial, 9, false, {6, 6, 6}},
        {"the tutorial's later dice take 5 and 6", 1, tutorial, 9, true, {5, 6, 5, 6}},
        {"eight actions in the round are standard", 1, tutorial, 8, false, {0, 0}},
        {"ten actions in the round are standard", 1, tutorial, 10, true, {0, 0}},
        {"another seat is standard", 1, PlayerColor::First(), 9, false, {0, 0}},
        {"no current initiative entry is standard", 1, nullptr, 9, false, {0, 0}},
    };
    for (const DiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object puts the shared position back to 0. The five ancient dice, for example,
        // would otherwise leave it at 1 for the next row. The two generators run on through all
        // rows and stay level.
        rules = quandrel::core::Node::create<TutorialGameRules>();
        game.model->setCurrentRound(c.round);
        // Hits outlast a row, so they are cleared before one is recorded on demand.
        game.model->hits()->clearHits();
        if (c.dieRecorded) recordADie();
        historyOf(tutorial, c.actions);
        // The other seat gets the same history, so its standard dice are due to its colour and not
        // to a missing ninth action.
        historyOf(PlayerColor::First(), c.actions);
        rollerIs(c.roller);
        EXPECT_EQ(roll(static_cast<int32_t>(c.dice.size())), c.dice);
    }
}

TEST_F(TutorialDiceRulesTest, TheThreeListsShareOneIndex) {
    historyOf(PlayerColor::Third(), 9);
    rollerIs(PlayerColor::Ancient());
    EXPECT_EQ(roll(1), (Dice{2}));
    // One die taken from the ancients' two entries moves the position from 0 to 1.
    EXPECT_EQ(rules->currentIndex(), 1);
    // The one-entry list sends the index back to 0 from wherever it was.
    rollerIs(PlayerColor::Third());
    EXPECT_EQ(roll(1), (Dice{6}));
    EXPECT_EQ(rules->currentIndex(), 0);
    rollerIs(PlayerColor::Ancient());
    EXPECT_EQ(roll(1), (Dice{2}));
    // From here on the tutorial player uses the list for later dice, 5 and 6, and no longer the
    // single 6.
    recordADie();
    rollerIs(PlayerColor::Third());
    // The ancients' last die left the position at 1, so this list starts with its second entry: 6,
    // then 5 after wrapping, which leaves the position at 1 again.
    EXPECT_EQ(roll(2), (Dice{6, 5}));
    rollerIs(PlayerColor::Ancient());
    // Also starts at 1, so the ancients give 6 before 2.
    EXPECT_EQ(roll(2), (Dice{6, 2}));
}

TEST_F(TutorialDiceRulesTest, ScriptedDiceLeaveTheGeneratorUntouched) {
    historyOf(PlayerColor::Third(), 9);
    rollerIs(PlayerColor::First());
    EXPECT_EQ(roll(3), (Dice{0, 0, 0}));
    rollerIs(PlayerColor::Ancient());
    // These four dice draw nothing, so the three standard dice below must continue with the
    // generator's fourth draw. The twin inside roll checks that.
    EXPECT_EQ(roll(4), (Dice{2, 6, 2, 6}));
    rollerIs(PlayerColor::First());
    EXPECT_EQ(roll(3), (Dice{0, 0, 0}));

    // The standard dice are those of the standard rules with the scripted ones left out.
    orvik::random::Random alone{4242};
    // The reference: the standard rules with their own generator, started from the same seed.
    auto standard = quandrel::core::Node::create<tavimore::logic::StandardGameRules>();
    orvik::random::Random tutorialRun{4242};
    std::vector<int32_t> withScript;
    std::vector<int32_t> withoutScript;
    auto tutorialRules = quandrel::core::Node::create<TutorialGameRules>();
    // The standard seat rolls at the first, third and fifth step, with a scripted ancient die in
    // each gap.
    for (const auto& color : {PlayerColor::First(), PlayerColor::Ancient(), PlayerColor::First(),
                              PlayerColor::Ancient(), PlayerColor::First()}) {
        rollerIs(color);
        int32_t die = tutorialRules->roll6DieWithLogicRandom(tutorialRun, game.model);
        if (color == PlayerColor::First()) {
            withScript.push_back(die);
            // The reference generator is used for the standard seat's rolls only, so it makes
            // three draws while the tutorial rules roll five dice.
            withoutScript.push_back(standard->roll6DieWithLogicRandom(alone, game.model));
        }
    }
    EXPECT_EQ(withScript, withoutScript);
    // Equal states show that the scripted dice did not even use up a draw unnoticed; both
    // generators stand after three.
    EXPECT_EQ(tutorialRun.seed(), alone.seed());
}

TEST_F(TutorialDiceRulesTest, AnyRoundButTheSecondRollsAsTheStandardRules) {
    // The ancients would be scripted in round 1 without any further condition, so the round is the
    // only thing that keeps these dice standard.
    rollerIs(PlayerColor::Ancient());
    auto standard = quandrel::core::Node::create<tavimore::logic::StandardGameRules>();
    for (int32_t round : {0, 2, 8}) {
        game.model->setCurrentRound(round);
        // Both generators restart from the same seed for each round, so each pair of rolls must
        // match exactly.
        orvik::random::Random a{99};
        orvik::random::Random b{99};
        for (int32_t i = 0; i < 12; ++i) {
            EXPECT_EQ(rules->roll6DieWithLogicRandom(a, game.model), standard->roll6DieWithLogicRandom(b, game.model));
        }
    }
    // Standard rolls do not move the position, so a later script would still begin with its first
    // entry.
    EXPECT_EQ(rules->currentIndex(), 0);
}

}  // namespace
