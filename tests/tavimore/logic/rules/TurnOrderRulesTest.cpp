// The turn-order rules and the action lists.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "runtime/ClassInfo.h"
#include "tavimore/logic/rules/RulesTestSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/influence/InfluenceTrack.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"

using rules_test_support::RulesGame;
using runtime::Value;
using tavimore::model::GamePhaseType;
using tavimore::model::PlayerColor;
namespace ability = tavimore::model::speciesability;

namespace {

using ActionList = orvik::collection::TypedList<ability::ActionSpeciesAbility>;

// "Class(factor)" per entry, the factor only where the class has one.
std::vector<std::string> describe(const ActionList& actions) {
    // Turns each ability into a short text, so that whole lists can be compared with one EXPECT_EQ
    // and a mismatch prints readable names.
    std::vector<std::string> names;
    for (const auto& action : actions) {
        // The name comes from the object's runtime class, so it tells the entries apart although
        // the list is typed by their common base.
        std::string name = action->getClass().name();
        // The first cast that succeeds adds its factor, so a move ability with factor 9 becomes
        // "MoveSpeciesAbility(9)". An ability of none of the three classes keeps its bare name.
        if (auto build = std::dynamic_pointer_cast<ability::BuildSpeciesAbility>(action)) {
            name += "(" + std::to_string(build->buildFactor()) + ")";
        } else if (auto move = std::dynamic_pointer_cast<ability::MoveSpeciesAbility>(action)) {
            name += "(" + std::to_string(move->moveFactor()) + ")";
        } else if (auto upgrade = std::dynamic_pointer_cast<ability::UpgradeSpeciesAbility>(action)) {
            name += "(" + std::to_string(upgrade->upgradeFactor()) + ")";
        }
        names.push_back(name);
    }
    return names;
}

// The order matters, since it is compared as a sequence with what the rules return.
const std::vector<std::string> kCore{"DiplomacySpeciesAbility", "TradeSpeciesAbility", "ColonizeSpeciesAbility",
                                     "PassSpeciesAbility"};
const std::vector<std::string> kCoreWithoutColonyShips{"DiplomacySpeciesAbility", "TradeSpeciesAbility",
                                                       "PassSpeciesAbility"};

}  // namespace

TEST(TurnOrderRules, TheCoreActionsOfferColonizeOnlyWithColonyShips) {
    RulesGame game(2);
    auto first = game.player(PlayerColor::First());
    // The first expectation needs at least one colony ship; without one the rules would rightly
    // leave colonize out.
    ASSERT_GT(first->currentColonyShips(), 0);
    EXPECT_EQ(describe(*game.rules->coreActionsForPlayerColor(PlayerColor::First(), game.model)), kCore);
    // The list is built again on the next call, so the changed count takes effect at once.
    // Colonize drops out and the other three keep their order.
    first->setCurrentColonyShips(0);
    EXPECT_EQ(describe(*game.rules->coreActionsForPlayerColor(PlayerColor::First(), game.model)),
              kCoreWithoutColonyShips);
}

// Checks how the action list is put together: the six abilities of the species profile by
// identity, then the four core actions by name, and last the variant that appends to a list handed
// in.
TEST(TurnOrderRules, TheActionsAreTheSpeciesOwnObjectsThenTheCoreActions) {
    RulesGame game(2);
    auto actions = game.rules->actionsForPlayerColor(PlayerColor::First(), game.model);
    auto species = game.player(PlayerColor::First())->species();
    // The ability is found by its class, so the expected factor is read from the species and not
    // written down here.
    auto build = species->speciesAbilities()->get(species->speciesAbilities()->indexOfClass(
        &ability::BuildSpeciesAbility::staticClass()));
    // Six species abilities and four core actions. This is fatal on a mismatch because the fixed
    // positions below rely on it.
    ASSERT_EQ(actions->size(), 10);
    auto names = describe(*actions);
    EXPECT_EQ(names[0], "ExploreSpeciesAbility");
    EXPECT_EQ(names[4],
              "BuildSpeciesAbility(" + std::to_string(build.cast<ability::BuildSpeciesAbility>()->buildFactor()) + ")");
    for (int32_t i = 0; i < 6; ++i) {
        // The very objects of the profile, so a changed factor is seen.
        EXPECT_EQ(actions->at(i).get(), species->speciesAbilities()->get(i).get());
    }
    // Everything from position 6 on must be the core list, in its order and with nothing after it.
    EXPECT_EQ(std::vector<std::string>(names.begin() + 6, names.end()), kCore);

    // A given list is appended to and returned.
    auto given = ActionList::create();
    given->add(std::make_shared<ability::MoveSpeciesAbility>(9));
    // Compares pointers: the returned list is the one passed in, not a copy.
    EXPECT_EQ(game.rules->actionsForPlayerColor(PlayerColor::First(), game.model, given), given);
    // The one entry that was there before plus the ten added ones; the list is not cleared first.
    EXPECT_EQ(given->size(), 11);
}

TEST(TurnOrderRules, APassedSeatGetsSevenReactionsAndTheUpkeepPhaseTheCoreActions) {
    RulesGame game(2);
    // The three reactions have factor 1. With the four core actions behind them they make the
    // seven of the test's name.
    std::vector<std::string> reactions{"UpgradeSpeciesAbility(1)", "BuildSpeciesAbility(1)", "MoveSpeciesAbility(1)"};
    reactions.insert(reactions.end(), kCore.begin(), kCore.end());
    EXPECT_EQ(describe(*game.rules->reactionsForPlayerColor(PlayerColor::First(), game.model)), reactions);

    game.model->setGamePhase(GamePhaseType::Action());
    // In the action phase a seat that has not passed gets its full action list from the pool.
    EXPECT_EQ(describe(*game.rules->actionsPoolForPlayerColor(PlayerColor::First(), game.model)),
              describe(*game.rules->actionsForPlayerColor(PlayerColor::First(), game.model)));
    // Passing is enough to switch the pool from actions to reactions; the phase stays the same.
    game.rules->passForPlayerColor(PlayerColor::First(), game.model);
    EXPECT_EQ(describe(*game.rules->actionsPoolForPlayerColor(PlayerColor::First(), game.model)), reactions);
    // The seat is still marked as passed here, yet it gets the core actions and no reactions, so
    // the upkeep phase is decided before the pass.
    game.model->setGamePhase(GamePhaseType::Upkeep());
    EXPECT_EQ(describe(*game.rules->actionsPoolForPlayerColor(PlayerColor::First(), game.model)), kCore);
    EXPECT_EQ(describe(*game.rules->upkeepActionsForPlayerColor(PlayerColor::First(), game.model)), kCore);
}

TEST(TurnOrderRules, ListsBuiltTwiceAreEqualByValueButNewObjects) {
    RulesGame game(2);
    auto once = game.rules->reactionsForPlayerColor(PlayerColor::Second(), game.model);
    auto again = game.rules->reactionsForPlayerColor(PlayerColor::Second(), game.model);
    // The lists compare by content, although the next line shows that they share no entry.
    EXPECT_TRUE(once->equals(Value(again)));
    // Each call makes its own ability objects, so changing one returned reaction leaves another
    // list untouched. The action lists below are compared by value only, since their species
    // entries are the profile's own objects.
    for (int32_t i = 0; i < once->size(); ++i) EXPECT_NE(once->at(i), again->at(i));
    EXPECT_TRUE(game.rules->actionsForPlayerColor(PlayerColor::Second(), game.model)
                    ->equals(Value(game.rules->actionsForPlayerColor(PlayerColor::Second(), game.model))));
}

TEST(TurnOrderRules, TheNextSeatWrapsAndIsNoneOnceEverySeatHasPassed) {
    RulesGame game(3);
    // Sets the order explicitly, so that the expected neighbours do not depend on the order the
    // game was built with.
    auto order = orvik::collection::TypedList<PlayerColor>::create();
    for (const auto& color : {PlayerColor::First(), PlayerColor::Second(), PlayerColor::Third()}) order->add(color);
    game.model->setPlayerOrder(order);
    EXPECT_EQ(game.rules->nextPlayerColorForColor(PlayerColor::First(), game.model), PlayerColor::Second());
    // Third is last in the order, so the search wraps round to the front.
    EXPECT_EQ(game.rules->nextPlayerColorForColor(PlayerColor::Third(), game.model), PlayerColor::First());
    // A colour not in the order is followed by the first.
    EXPECT_EQ(game.rules->nextPlayerColorForColor(PlayerColor::Fifth(), game.model), PlayerColor::First());
    // A seat that passed still follows: it gets a reaction turn.
    game.rules->passForPlayerColor(PlayerColor::Second(), game.model);
    game.rules->passForPlayerColor(PlayerColor::First(), game.model);
    // First and Second have both passed, but Third has not, so the round goes on and Second is
    // next without being skipped.
    EXPECT_EQ(game.rules->nextPlayerColorForColor(PlayerColor::First(), game.model), PlayerColor::Second());
    game.rules->passForPlayerColor(PlayerColor::Third(), game.model);
    // With the third pass nobody is left to act, and the answer is null whichever colour is asked
    // about.
    for (const auto& color : {PlayerColor::First(), PlayerColor::Second(), PlayerColor::Third()}) {
        EXPECT_EQ(game.rules->nextPlayerColorForColor(color, game.model), nullptr);
    }
}

TEST(TurnOrderRules, DiscsOnActionsComeBackAndColonyShipsAreRefilled) {
    RulesGame game(2);
    auto player = game.player(PlayerColor::First());
    // The checks are relative to this start value, which depends on the species.
    int32_t index = player->influenceTrack()->influenceIndex();
    // Each call moves one disc and counts one main action, so two calls raise both numbers by 2.
    game.rules->performActionWithInfluence(PlayerColor::First(), game.model);
    game.rules->performActionWithInfluence(PlayerColor::First(), game.model);
    EXPECT_EQ(player->influenceTrack()->influenceIndex(), index + 2);
    EXPECT_EQ(player->mainActionsPerformed(), 2);
    // One call takes back every disc spent on actions, not just the last: the index drops by 2 and
    // the action count goes straight to 0.
    game.rules->refreshActionsWithInfluence(PlayerColor::First(), game.model);
    EXPECT_EQ(player->influenceTrack()->influenceIndex(), index);
    EXPECT_EQ(player->mainActionsPerformed(), 0);

    // Emptied first so that the refill is visible; a seat already at its maximum would pass
    // without it.
    player->setCurrentColonyShips(0);
    game.rules->refreshColonistShips(PlayerColor::First(), game.model);
    EXPECT_EQ(player->currentColonyShips(), player->maximalColonyShips());
}
