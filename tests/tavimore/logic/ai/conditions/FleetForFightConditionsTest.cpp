// The fleet-for-fight conditions: candidate fleets, the choice of one fleet
// per battle place and the evaluation, with the battle estimate scripted.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/ai/conditions/EnoughFleetForFightAICondition.h"
#include "tavimore/logic/ai/conditions/EnoughFleetForFightWithAncientsAICondition.h"
#include "tavimore/logic/ai/conditions/EnoughFleetForFightWithEnemyPlayersAICondition.h"
#include "tavimore/logic/ai/conditions/MilitaryConditionTestSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"

using namespace logic_test_support::scenario;
using namespace military_condition_test_support;
using logic_test_support::AIScenario;
using namespace tavimore::logic::ai::conditions;
using tavimore::model::player::aiplayer::aidecision::AIReservedShipsForMove;

namespace {

// A fleet as the letters of its ships in type order ("IC": an Interceptor and a Cruiser).
std::string lettersOf(const Fleet& fleet) {
    // The result depends only on the ship counts, not on the order in which ships were added, so
    // fleets can be compared as plain text.
    std::string letters;
    // The letters are matched to ShipType::all() by position, so a change in the order or number
    // of types there needs the same change here.
    const char* names = "ICDS";
    for (size_t t = 0; t < ShipType::all().size(); ++t) {
        // Appends the letter once per ship: two Interceptors and a Cruiser give "IIC", and a count
        // of 0 adds nothing.
        letters.append(static_cast<size_t>(fleet.shipCount(ShipType::all()[t])), names[t]);
    }
    return letters;
}

// Keeps the order of the list, so a comparison checks the sequence of the candidates as well as
// their content. The list must not be null.
std::vector<std::string> lettersOf(const EnoughFleetForFightAICondition::FleetListPtr& fleets) {
    std::vector<std::string> letters;
    for (const auto& fleet : *fleets) letters.push_back(lettersOf(*fleet));
    return letters;
}

// Forecasts as "hex:fleet".
std::vector<std::string> namesOf(const FlowData::List<BattleForecast>& forecasts) {
    std::vector<std::string> names;
    // A condition that made no forecasts may have a null list, which then compares equal to an
    // empty expectation.
    if (!forecasts) return names;
    for (const auto& forecast : *forecasts) {
        // A Cruiser sent to hex 4 reads "4:C".
        names.push_back(std::to_string(forecast->battlePlaceHexModel()->idx()) + ":" +
                        lettersOf(*forecast->attackingFleet()));
    }
    return names;
}

// The battle estimate answered by a script: the hex and the fleets added
// (none: the ships there as they stand); every question is written down.
template <class Base>
class Scripted : public Base {
public:
    using Base::Base;
    // Until a test assigns its own script every battle is lost, so the script has to be set before
    // isFulfill is called.
    std::function<bool(int32_t hex, const std::string& fleets)> wins = [](int32_t, const std::string&) { return false; };
    // Holds the questions in the order they were put, so a test can check which estimates were
    // made and which were skipped.
    std::vector<std::string> asked;

protected:
    // Replaces the base estimate completely, so no battle is simulated and the rest of the
    // condition runs as it is.
    bool isSufficientFleetOnHexModel(const std::shared_ptr<HexModel>& hexModel,
                                     const EnoughFleetForFightAICondition::FleetListPtr& fleets, double& winChance,
                                     bool isIgnoredPlanetsAttack) override {
        // Stays empty when fleets is null or has no entries, which is how a script recognises a
        // hex judged as it stands.
        std::string added;
        if (fleets) {
            for (const auto& fleet : *fleets) {
                added += (added.empty() ? "" : "+") + lettersOf(*fleet);
                // Fleets of other players carry their colour in brackets, so two Starbases of
                // another player read "SS(" and then the colour name. The comparison is between
                // pointers and relies on the colours being shared instances.
                if (fleet->ownerColor() != PlayerColor::First()) added += "(" + fleet->ownerColor()->colorName + ")";
            }
        }
        // The marker makes the text non-empty even without fleets, so a script that tests for an
        // empty string does not take this question for a plain one.
        if (isIgnoredPlanetsAttack) added += " no planets";
        asked.push_back(std::to_string(hexModel->idx()) + ":" + added);
        // The chance is 0.8 whatever the script answers; only the returned bool tells a win from a
        // loss.
        winChance = 0.8;
        return wins(hexModel->idx(), added);
    }
};

// Sets the board for the fleet tests: First in the centre, an ancient at f, Second at b and an
// unowned sector at fr. A test adds ships, stores the fight list in the flow data, scripts the
// battle answers and evaluates; the chosen forecasts and the ships on hold are then read back.
class FleetForFightTest : public ::testing::Test {
protected:
    AIScenario s;
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    const std::shared_ptr<PlayerColor>& second = PlayerColor::Second();
    int32_t f = s.next(0, F());
    int32_t b = s.next(0, B());
    int32_t fr = s.next(0, FR());
    std::shared_ptr<FlowData> data = std::make_shared<FlowData>();

    FleetForFightTest() {
        s.lay(0, {.number = 1}).owner(first);
        s.lay(f, {.number = 102}).ancients(1);
        s.lay(b, {.number = 103}).owner(second);
        s.lay(fr, {.number = 105});
        offer<tavimore::model::speciesability::MoveSpeciesAbility>(s, first);
        // The influence budget must be above 0 for any forecast to be made; one test sets it to 0
        // to show this.
        data->setPotentialInfluencesToUse(2);
    }

    // Hands over whatever data points to at the time of the call. A test that replaces data has to
    // do so before it builds the condition.
    template <class Base = EnoughFleetForFightAICondition>
    std::shared_ptr<Scripted<Base>> condition() {
        auto made = std::make_shared<Scripted<Base>>(first, s.config());
        made->setFlowData(data);
        return made;
    }

    // Builds a ready forecast, so the choice between fleets can be tested without running an
    // evaluation first.
    std::shared_ptr<BattleForecast> forecastAt(int32_t hex, const std::vector<std::shared_ptr<ShipType>>& types) {
        return std::make_shared<BattleForecast>(fleetOf(first, types), nullptr, s.hex(hex), 0.8);
    }
};

}  // namespace

TEST_F(FleetForFightTest, CandidatesAreEveryDistinctSingleAndPairInTheirOrderStarbasesNever) {
    // Two Interceptors, one Cruiser and one Dreadnought are free, which allows the pair II but
    // neither CC nor DD. Each single ship is followed by the pairs that begin with it.
    s.tile(0).ships(first, ShipType::Interceptor(), 2).ships(first, ShipType::Cruiser(), 1);
    s.tile(0).ships(first, ShipType::Dreadnought(), 1).ships(first, ShipType::Starbase(), 1);
    auto fleets = condition()->allOurFleetCombinationsWithRouteMaps(nullptr, nullptr, nullptr);
    EXPECT_EQ(lettersOf(fleets), (std::vector<std::string>{"I", "II", "IC", "ID", "C", "CD", "D"}));

    // Ships bound to a route map and ships on hold are not free.
    auto routes = routeMapsOf({{routeOf(s, first, ShipType::Interceptor(), {0, f})}});
    AIReservedShipsForMove holds;
    // The route takes one of the two Interceptors and the hold takes the Dreadnought. One
    // Interceptor and one Cruiser remain, which gives I, IC and C.
    holds.reserveShipTypeWithCount(*ShipType::Dreadnought(), 1, fr);
    EXPECT_EQ(lettersOf(condition()->allOurFleetCombinationsWithRouteMaps(routes, &holds, s.hex(f))),
              (std::vector<std::string>{"I", "IC", "C"}));

    // Ships sharing a sector with another player are pinned to it.
    s.tile(0).ships(second, ShipType::Cruiser(), 1);
    // A single Cruiser of Second in the centre is enough to pin all of First's ships there, so the
    // list is empty but not null.
    EXPECT_TRUE(condition()->allOurFleetCombinationsWithRouteMaps(nullptr, nullptr, nullptr)->isEmpty());
}

TEST_F(FleetForFightTest, OneFleetPerPlaceTheSmallestThenTheEarliestNoShipTwice) {
    s.tile(0).ships(first, ShipType::Interceptor(), 1).ships(first, ShipType::Cruiser(), 1);
    auto fightList = hexesOf(s, {f, fr});
    AIReservedShipsForMove holds;
    auto forecasts = forecastsOf({forecastAt(f, {ShipType::Interceptor(), ShipType::Cruiser()}),
                                  forecastAt(f, {ShipType::Interceptor()}), forecastAt(f, {ShipType::Cruiser()}),
                                  forecastAt(fr, {ShipType::Interceptor()}), forecastAt(fr, {ShipType::Cruiser()})});
    auto chosen =
        condition()->battleForecastsWithUniqueFleetsForBattleForecasts(*forecasts, *fightList, nullptr, holds);
    EXPECT_EQ(namesOf(chosen), (std::vector<std::string>{std::to_string(f) + ":I", std::to_string(fr) + ":C"}));

    // Two places that only the same ship wins: the earlier place gets it.
    auto contested = forecastsOf({forecastAt(f, {ShipType::Cruiser()}), forecastAt(fr, {ShipType::Cruiser()})});
    EXPECT_EQ(namesOf(condition()->battleForecastsWithUniqueFleetsForBattleForecasts(*contested, *fightList, nullptr,
                                                                                   holds)),
              (std::vector<std::string>{std::to_string(f) + ":C"}));

    // A ship holding a hex listed before a place is not free for it.
    AIReservedShipsForMove holdingFirst;
    // The hold is on f, which the fight list puts before fr, so the forecast for fr loses its
    // Cruiser and nothing is chosen.
    holdingFirst.reserveShipTypeWithCount(*ShipType::Cruiser(), 1, f);
    EXPECT_EQ(namesOf(condition()->battleForecastsWithUniqueFleetsForBattleForecasts(
                  *forecastsOf({forecastAt(fr, {ShipType::Cruiser()})}), *fightList, nullptr, holdingFirst)),
              std::vector<std::string>{});
}

TEST_F(FleetForFightTest, WithoutAFightListOrABudgetNothingIsForecast) {
    s.tile(0).ships(first, ShipType::Interceptor(), 1);
    // The flow data has a budget but no fight list yet. The empty record shows that the condition
    // gave up before asking for an estimate.
    auto none = condition();
    EXPECT_FALSE(none->isFulfill());
    EXPECT_TRUE(none->asked.empty());

    data->setHexModelsForFight(hexesOf(s, {f}));
    // Now the list is there and the budget is missing. Neither key may be written, so later
    // readers do not find half a result.
    data->setPotentialInfluencesToUse(0);
    EXPECT_FALSE(condition()->isFulfill());
    EXPECT_FALSE(data->contains("battleForecasts"));
    EXPECT_FALSE(data->contains("reservedShips"));
}

TEST_F(FleetForFightTest, EvaluationForecastsTheOpenPlacesAndHoldsTheWonOnesUpToTheLastChosen) {
    int32_t fl = s.next(0, FL());
    s.lay(fl, {.number = 110}).ancients(1).ships(first, ShipType::Interceptor(), 1);
    s.tile(0).ships(first, ShipType::Cruiser(), 1).ships(first, ShipType::Interceptor(), 1);
    s.tile(fr).ships(first, ShipType::Dreadnought(), 1);
    // fl and fr are won as they stand; f only with a Cruiser; b (Second's) with nothing.
    data->setHexModelsForFight(hexesOf(s, {fl, f, fr, b}));
    auto fight = condition();
    fight->wins = [&](int32_t hex, const std::string& fleets) {
        // An empty text means the hex as it stands. Those answers mark fl and fr as won already,
        // so neither needs a forecast.
        if (fleets.empty()) return hex == fl || hex == fr;
        return hex == f && fleets.find('C') != std::string::npos;
    };
    EXPECT_TRUE(fight->isFulfill());
    // Several fleets with a Cruiser would win at f, and the lone Cruiser is the smallest of them.
    EXPECT_EQ(namesOf(fight->battleForecasts()), (std::vector<std::string>{std::to_string(f) + ":C"}));
    EXPECT_EQ(data->battleForecasts(), fight->battleForecasts());
    // First stands with the ancients, so its Interceptor holds fl, listed
    // before the chosen place; fr, listed after it, is released.
    ASSERT_NE(data->reservedShips(), nullptr);
    // One Interceptor is held at fl; the other one stands in the centre and is not part of this
    // hold.
    EXPECT_EQ(data->reservedShips()->shipsCountReservedForShipType(*ShipType::Interceptor(), fl), 1);
    EXPECT_EQ(data->reservedShips()->shipsCountReservedForShipType(*ShipType::Dreadnought(), fr), 0);
    // Second's hex is fought with its virtual defence of two Starbases.
    bool defended = false;
    for (const auto& question : fight->asked) {
        // A result of 0 from rfind with start 0 means the question begins with the index of b, and
        // "SS(" can only come from a fleet that is not First's.
        defended = defended || (question.rfind(std::to_string(b) + ":", 0) == 0 && question.find("SS(") != std::string::npos);
    }
    EXPECT_TRUE(defended);
}

TEST_F(FleetForFightTest, AWonHexBeforeTheLastChosenPlaceKeepsItsShipsOnHold) {
    s.tile(fr).ships(first, ShipType::Dreadnought(), 1);
    s.tile(0).ships(first, ShipType::Interceptor(), 1);
    // Here the won hex fr comes before f, the reverse of their order in the previous test, so its
    // hold must survive.
    data->setHexModelsForFight(hexesOf(s, {fr, f}));
    auto fight = condition();
    fight->wins = [&](int32_t hex, const std::string& fleets) {
        if (fleets.empty()) return hex == fr;
        // Any fleet wins at f, so the script itself does not rule out the Dreadnought.
        return hex == f;
    };
    EXPECT_TRUE(fight->isFulfill());
    // The Dreadnought holds fr, so only the Interceptor goes to f.
    EXPECT_EQ(namesOf(fight->battleForecasts()), (std::vector<std::string>{std::to_string(f) + ":I"}));
    EXPECT_EQ(data->reservedShips()->shipsCountReservedForShipType(*ShipType::Dreadnought(), fr), 1);
}

TEST_F(FleetForFightTest, APlannedTargetIsSkippedAndAllWonMeansNoForecast) {
    s.tile(0).ships(first, ShipType::Interceptor(), 2);
    data->setHexModelsForFight(hexesOf(s, {f}));
    // One of the two Interceptors is on its way to f and the other is still free. The place is
    // therefore skipped because a route already leads there, not for want of ships.
    data->setAllRouteMaps(routeMapsOf({{routeOf(s, first, ShipType::Interceptor(), {0, f})}}));
    auto planned = condition();
    planned->wins = [](int32_t, const std::string&) { return true; };
    EXPECT_FALSE(planned->isFulfill());
    // The script would win every battle, so an empty record proves that f was dropped before any
    // estimate.
    EXPECT_TRUE(planned->asked.empty());

    // Starts again without route maps. The budget set by the fixture went with the old object and
    // has to be set anew.
    data = std::make_shared<FlowData>();
    data->setPotentialInfluencesToUse(1);
    data->setHexModelsForFight(hexesOf(s, {fr}));
    s.tile(fr).ships(first, ShipType::Cruiser(), 1);
    auto won = condition();
    // The Cruiser at fr wins without help, so no fleet has to be sent. The evaluation then fails
    // and leaves no holds behind, although the hex itself is won.
    won->wins = [](int32_t, const std::string& fleets) { return fleets.empty(); };
    EXPECT_FALSE(won->isFulfill());
    EXPECT_FALSE(data->contains("reservedShips"));
}

TEST_F(FleetForFightTest, AncientsWantAnUpgradedDreadnoughtBeforeSendingALoneHeavyShip) {
    s.tile(0).ships(first, ShipType::Interceptor(), 1).ships(first, ShipType::Cruiser(), 1);
    data->setHexModelsForFight(hexesOf(s, {f}));
    auto ancients = condition<EnoughFleetForFightWithAncientsAICondition>();
    // Any added fleet wins, so what is chosen depends only on which fleets the condition puts
    // forward.
    ancients->wins = [](int32_t, const std::string& fleets) { return !fleets.empty(); };
    EXPECT_TRUE(ancients->isFulfill());
    EXPECT_EQ(namesOf(ancients->battleForecasts()), (std::vector<std::string>{std::to_string(f) + ":I"}));
    std::vector<std::string> expected{std::to_string(f) + ":", std::to_string(f) + ":I", std::to_string(f) + ":IC"};
    EXPECT_EQ(ancients->asked, expected);  // the lone Cruiser is never estimated
}

TEST_F(FleetForFightTest, TheRealEstimateSendsEnoughDreadnoughtsAgainstTheAncients) {
    s.tile(0).ships(first, ShipType::Dreadnought(), 2);
    data->setHexModelsForFight(hexesOf(s, {f}));
    // Uses the condition itself instead of the scripted one, so this test runs the actual battle
    // estimate.
    auto real = std::make_shared<EnoughFleetForFightAICondition>(first, s.config());
    real->setFlowData(data);
    EXPECT_TRUE(real->isFulfill());
    ASSERT_NE(real->battleForecasts(), nullptr);
    ASSERT_EQ(real->battleForecasts()->size(), 1);
    const auto& forecast = *real->battleForecasts()->at(0);
    EXPECT_EQ(forecast.battlePlaceHexModel()->idx(), f);
    // The bound is a minimum because the exact chance comes from the estimate and is not fixed by
    // a script.
    EXPECT_GE(forecast.winChance(), 0.8) << "an unowned sector of ordinary ancients";
    // The ships stay where they are: the estimates fought on copies.
    EXPECT_EQ(s.tile(0).sector()->shipsPerPlayerAndType(*first, *ShipType::Dreadnought()), 2);
    // The forecast only names the target; no ship has been moved to f by the evaluation.
    EXPECT_EQ(s.tile(f).sector()->allShipsPerPlayer(*first), 0);
}

TEST_F(FleetForFightTest, EnemyPlayersWithNeutronBombsGetNoMissileFallback) {
    s.tile(0).ships(first, ShipType::Interceptor(), 1);
    s.tile(b).ships(second, ShipType::Cruiser(), 1);
    // The default script loses every battle, so the condition has reason to try whatever fallback
    // it has. With this technology it must not ask again with the planets left out.
    s.seat(first).technology("neutron-bombs");
    data->setHexModelsForFight(hexesOf(s, {b}));
    auto enemy = condition<EnoughFleetForFightWithEnemyPlayersAICondition>();
    EXPECT_FALSE(enemy->isFulfill());
    // Looks for the marker that the scripted estimate adds when planet attacks are ignored.
    for (const auto& question : enemy->asked) EXPECT_EQ(question.find("no planets"), std::string::npos) << question;
    // Without this check the loop above would also pass if no question had been asked at all.
    EXPECT_FALSE(enemy->asked.empty());
}
