// The upgrade and design conditions: the round, history and offer tests,
// the levels of the upgrade schedule that are due, and the part plan toward
// them within the upgrade factor and the designs' energy.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/HashOrderedMultiSet.h"
#include "orvik/collection/TypedMap.h"
#include "tavimore/logic/ai/conditions/CanUpgradeAICondition.h"
#include "tavimore/logic/ai/conditions/CanUpgradeForAdvanceAICondition.h"
#include "tavimore/logic/ai/conditions/EconomyConditionTestSupport.h"
#include "tavimore/logic/ai/conditions/EnoughDesignFleetAICondition.h"
#include "tavimore/logic/ai/conditions/IsAnyUpgradeDoneInRoundAICondition.h"
#include "tavimore/logic/ai/conditions/IsPlayerReadyForStartUpgradeAICondition.h"
#include "tavimore/logic/ai/conditions/MilitaryConditionTestSupport.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetUnit.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeLevel.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeSchedule.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"

using namespace military_condition_test_support;
using economy_condition_test_support::conditionFor;
using logic_test_support::AIScenario;
using namespace tavimore::logic::ai::conditions;
using tavimore::model::player::aiplayer::aidecision::AIShipSetUnit;
using tavimore::model::player::aiplayer::aidecision::AIUpgradeLevel;
using tavimore::model::player::aiplayer::aidecision::AIUpgradeSchedule;
using tavimore::model::speciesability::UpgradeSpeciesAbility;

namespace {

using Names = std::vector<std::string>;
using LevelList = std::vector<std::pair<std::shared_ptr<ShipType>, Names>>;
const auto& I = ShipType::Interceptor;
const auto& C = ShipType::Cruiser;

// The parts keep the order of the names, and a planned level is expected to be worked through in
// that order. With {"gauss-shield", "electron-computer"} the shield takes the lower free slot.
std::shared_ptr<AIUpgradeLevel> levelOf(const std::shared_ptr<ShipType>& type, const Names& names) {
    auto list = orvik::collection::ArrayList::create();
    for (const auto& name : names) list->add(name);
    return std::make_shared<AIUpgradeLevel>(type, list);
}

// Levels per type, best first, from rows in any order of types.
std::shared_ptr<AIUpgradeSchedule> scheduleOf(const LevelList& rows) {
    auto map = AIUpgradeSchedule::LevelsByType::create();
    for (const auto& [type, names] : rows) {
        // No list is found for a type met for the first time. The new list goes into the map
        // before it is filled, and the add below reaches it through the shared pointer.
        auto levels = map->valueFor(type);
        if (!levels) {
            levels = AIUpgradeSchedule::Levels::create();
            map->set(type, levels);
        }
        levels->add(levelOf(type, names));
    }
    return std::make_shared<AIUpgradeSchedule>(map);
}

// Levels as "I:plasma-cannon,gauss-shield".
std::vector<std::string> textsOf(const orvik::collection::TypedListPtr<AIUpgradeLevel>& levels) {
    std::vector<std::string> texts;
    // A null list gives the same empty result as an empty one. Tests for which the difference
    // matters compare the pointer with nullptr instead.
    if (!levels) return texts;
    for (const auto& level : *levels) {
        // The ship type's index picks the letter, so the string must stay in index order, with
        // Interceptor at 0 and Cruiser at 1. Only indexes 0 to 3 have a letter.
        std::string text = std::string(1, "ICDS"[level->shipType()->index()]) + ":";
        for (int32_t i = 0; i < level->shipParts()->size(); ++i) {
            text += (i ? "," : "") + level->shipParts()->get(i).string();
        }
        texts.push_back(text);
    }
    return texts;
}

// Planned changes as {type index, part index, slot}.
std::vector<std::vector<int32_t>> recordsOf(const CanUpgradeForAdvanceAICondition::UpgradeInfos& records) {
    // The pointers become plain numbers so that a whole plan can be compared in one expectation,
    // order included. For example {1, 2, 4} is the cruiser, the part at stock position 2 (the
    // gauss shield) and slot 4 of the design.
    std::vector<std::vector<int32_t>> result;
    for (const auto& info : records) {
        result.push_back({info->shipType()->index(), info->shipPartIndex(), info->shipPartIndexOnDesign()});
    }
    return result;
}

// The seat owns "plasma-cannon", "positron-computer", "gauss-shield" and
// "electron-computer" (stock positions 0 to 3). Interceptor: ion cannon,
// nuclear source, nuclear drive, free (energy 3, used 2); the cruiser's
// computer slot (4) is emptied: ion cannon, nuclear source, nuclear drive,
// hull, free, free (energy 3, used 2).
class UpgradeConditionsTest : public ::testing::Test {
protected:
    UpgradeConditionsTest() {
        // The order of the names matters: the expected records refer to parts by their position in
        // this stock. Adding or moving a name shifts the part indexes in the planning tests.
        auto stock = orvik::collection::HashOrderedMultiSet::create();
        for (const char* name : {"plasma-cannon", "positron-computer", "gauss-shield", "electron-computer"}) {
            stock->add(s.model()->shipPartForName(name));
        }
        s.player(first)->setShipParts(stock);
        // With slot 4 emptied the cruiser has two free slots, 4 and 5, so a plan of two parts can
        // be made without removing one.
        s.player(first)->species()->shipDesignForType(*C())->basicShipParts()->set(4, tavimore::model::ship::ShipPartPtr());
        // Every type starts without ships, so a test that needs owned ships sets exactly those it
        // counts on.
        for (const auto& type : ShipType::all()) s.player(first)->setShips(0, *type);
    }

    // The condition gets the flow data that the fixture holds at the time of this call. A test
    // that wants fresh data must replace the member first and build the condition afterwards.
    std::shared_ptr<EnoughDesignFleetAICondition> design(const LevelList& rows) {
        auto condition = std::make_shared<EnoughDesignFleetAICondition>(units, scheduleOf(rows), first, s.config());
        condition->setFlowData(data);
        return condition;
    }
    // Puts the due levels straight into the flow data, where the design condition would leave
    // them, so that planning is tested without the schedule. Rows keep their order, which decides
    // who gets the upgrade factor first. Each call replaces the levels set by an earlier one.
    std::shared_ptr<CanUpgradeForAdvanceAICondition> advance(const LevelList& due) {
        auto levels = orvik::collection::TypedList<AIUpgradeLevel>::create();
        for (const auto& [type, names] : due) levels->add(levelOf(type, names));
        data->setFoundUpgradeLevels(levels);
        auto condition = std::make_shared<CanUpgradeForAdvanceAICondition>(first, s.config());
        condition->setFlowData(data);
        return condition;
    }

    AIScenario s;
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    std::shared_ptr<FlowData> data = std::make_shared<FlowData>();
    // Holds one set of two cruisers. Tests compare this very pointer with what the flow data
    // holds, so a fulfilled condition must hand on the same list and not an equal copy.
    std::shared_ptr<EnoughDesignFleetAICondition::Units> units = [] {
        auto list = EnoughDesignFleetAICondition::Units::create();
        list->add(std::make_shared<AIShipSetUnit>(ShipType::Cruiser(), 2));
        return list;
    }();
};

}  // namespace

TEST_F(UpgradeConditionsTest, UpgradesStartInTheSecondRound) {
    EXPECT_FALSE(conditionFor<IsPlayerReadyForStartUpgradeAICondition>(s, first)->isFulfill());
    // Round 1 is the second round, and it is the first in which the condition holds.
    s.round(1);
    EXPECT_TRUE(conditionFor<IsPlayerReadyForStartUpgradeAICondition>(s, first)->isFulfill());
}

TEST_F(UpgradeConditionsTest, AnUpgradeEarlierInTheRoundIsRemembered) {
    EXPECT_FALSE(conditionFor<IsAnyUpgradeDoneInRoundAICondition>(s, first)->isFulfill());
    EXPECT_FALSE(conditionFor<CanUpgradeAICondition>(s, first)->isFulfill());
    // Offering the action is what turns CanUpgradeAICondition true. The history condition looks at
    // remembered actions instead, so the same ability is also put into the history below.
    auto upgrade = offer<UpgradeSpeciesAbility>(s, first);
    EXPECT_TRUE(conditionFor<CanUpgradeAICondition>(s, first)->isFulfill());
    s.player(first)->rememberAction(upgrade);
    EXPECT_TRUE(conditionFor<IsAnyUpgradeDoneInRoundAICondition>(s, first)->isFulfill());
    // With the history cleared the answer falls back to false, so it is taken from the player's
    // history and not kept elsewhere.
    s.player(first)->clearHistory();
    EXPECT_FALSE(conditionFor<IsAnyUpgradeDoneInRoundAICondition>(s, first)->isFulfill());
}

TEST_F(UpgradeConditionsTest, UpgradesAreDueForTwoTypesWithShips) {
    // One owned cruiser is enough here. Together with two types that have a due level it makes the
    // designs not good enough.
    s.player(first)->setShips(1, *C());
    auto condition = design({{I(), {"plasma-cannon"}}, {C(), {"gauss-shield"}}});
    EXPECT_FALSE(condition->isFulfill());
    // The cruiser has ships: its level moves before the interceptor's.
    EXPECT_EQ(textsOf(data->foundUpgradeLevels()), (std::vector<std::string>{"C:gauss-shield", "I:plasma-cannon"}));
    // An unfulfilled condition hands on levels and no units; the next test checks the opposite
    // case.
    EXPECT_EQ(data->foundShipUnits(), nullptr);
    // Two types have a due level, but only the cruiser among them has ships, hence 1 and not 2.
    EXPECT_EQ(condition->countOfOwnedShipsWithUpgradeLevels(), 1);
}

TEST_F(UpgradeConditionsTest, DesignsAreGoodEnoughWithOneDueTypeOrNoShips) {
    auto one = design({{C(), {"gauss-shield"}}});
    // Three ships do not help: one due type is too few for an upgrade, so the condition is
    // fulfilled and passes the units on, leaving the levels in the flow data null.
    s.player(first)->setShips(3, *C());
    EXPECT_TRUE(one->isFulfill());
    EXPECT_EQ(data->foundShipUnits(), units);
    EXPECT_EQ(data->foundUpgradeLevels(), nullptr);

    s.player(first)->setShips(0, *C());
    // Fresh flow data keeps the units found by the first half from satisfying the last check. It
    // has to be set before design() is called, which hands it to the condition.
    data = std::make_shared<FlowData>();
    auto noShips = design({{I(), {"plasma-cannon"}}, {C(), {"gauss-shield"}}});
    EXPECT_TRUE(noShips->isFulfill());
    // The levels are still found and kept on the condition, though the designs count as good
    // enough. With no ships of either type the schedule's order stays, interceptor first.
    EXPECT_EQ(textsOf(noShips->foundUpgradeLevels()), (std::vector<std::string>{"I:plasma-cannon", "C:gauss-shield"}));
    EXPECT_EQ(data->foundShipUnits(), units);
}

TEST_F(UpgradeConditionsTest, TheBestLevelMetOrReadyDecidesForAType) {
    // The interceptor has a ship, so a lack of ships cannot explain the result below; the number
    // of due types has to.
    s.player(first)->setShips(1, *I());
    auto condition = design({
        // Met at once: the lower level is never looked at.
        {C(), {"ion-cannon", "hull"}},
        {C(), {"plasma-cannon"}},
        // The seat owns no hypergrid source: the next level is due.
        {I(), {"hypergrid-source", "plasma-cannon"}},
        {I(), {"positron-computer"}},
        {I(), {"gauss-shield"}},
    });
    // Only the interceptor is due. The cruiser's first level asks for an ion cannon and a hull,
    // and its design already has both, so the plasma cannon row adds no second type.
    EXPECT_TRUE(condition->isFulfill());
    // The first interceptor level is passed over as a whole, although its plasma cannon is in
    // stock. The second is owned but not fitted, so it is due and the search ends before the gauss
    // shield.
    EXPECT_EQ(textsOf(condition->foundUpgradeLevels()), std::vector<std::string>{"I:positron-computer"});
    // A level without parts is ready, since no part of it can be missing. In the line below, one
    // part that is not owned is enough to make a level not ready.
    EXPECT_TRUE(condition->isTechnologyReadyUpgradeLevel(*levelOf(I(), {})));
    EXPECT_FALSE(condition->isTechnologyReadyUpgradeLevel(*levelOf(I(), {"gauss-shield", "hypergrid-source"})));
}

TEST_F(UpgradeConditionsTest, TheFirstLevelMayTakeTheWholeUpgradeFactor) {
    // The action has to be offered first, because planning is not fulfilled without it, whatever
    // levels are due.
    offer<UpgradeSpeciesAbility>(s, first);
    auto condition = advance({{C(), {"gauss-shield", "electron-computer"}}, {I(), {"gauss-shield"}}});
    EXPECT_TRUE(condition->isFulfill());
    // The shield at stock position 2 goes to slot 4 and the computer at position 3 to slot 5.
    // These two changes use up the factor, so the interceptor's shield, though due, is not in the
    // plan.
    EXPECT_EQ(recordsOf(*condition->shipPartsToAdd()),
              (std::vector<std::vector<int32_t>>{{C()->index(), 2, 4}, {C()->index(), 3, 5}}));
    // Both parts go into free slots, so no fitted part has to give way.
    EXPECT_TRUE(condition->shipPartsToRemove()->isEmpty());
    // Planned on the seat's designs, not fitted.
    EXPECT_EQ(s.player(first)->species()->shipDesignForType(*C())->shipPartAtIndex(4), nullptr);
}

TEST_F(UpgradeConditionsTest, APartThatOverdrawsTheEnergyIsDroppedAndTheLevelPlannedAgain) {
    offer<UpgradeSpeciesAbility>(s, first);
    auto condition = advance({{C(), {"plasma-cannon", "positron-computer"}}, {I(), {"gauss-shield"}}});
    // With the plasma cannon the cruiser would use 4 of its 3; without it
    // the positron computer fits, and the interceptor's shield is the second change.
    EXPECT_EQ(condition->upgradeByAIUpgradeLevel(levelOf(C(), {"plasma-cannon", "positron-computer"}), 2), 0);
    // This holds the plan of the one level handled by the direct call above. The full run below
    // lists the cruiser's change once, so that call leaves nothing behind in the final plan.
    EXPECT_EQ(recordsOf(*condition->levelAdditions()), (std::vector<std::vector<int32_t>>{{C()->index(), 1, 4}}));
    EXPECT_TRUE(condition->isFulfill());
    EXPECT_EQ(recordsOf(*condition->shipPartsToAdd()),
              (std::vector<std::vector<int32_t>>{{C()->index(), 1, 4}, {I()->index(), 2, 3}}));
}

TEST_F(UpgradeConditionsTest, ALevelWhoseLastPartsOverdrawContributesNothing) {
    offer<UpgradeSpeciesAbility>(s, first);
    // The method is called directly with an empty list of due levels, so only the level passed in
    // counts. Its single part overdraws the energy, and the result is negative instead of the 0 of
    // the plan that fits.
    EXPECT_LT(advance({})->upgradeByAIUpgradeLevel(levelOf(I(), {"plasma-cannon"}), 2), 0);
    // One change in all is not worth an action.
    auto condition = advance({{I(), {"plasma-cannon"}}, {C(), {"gauss-shield"}}});
    // The interceptor adds nothing and the cruiser one shield, which makes one change in all,
    // below the two that the fulfilled plans above have.
    EXPECT_FALSE(condition->isFulfill());
    // The single change is dropped too, so an unfulfilled condition leaves no half plan to act on.
    EXPECT_TRUE(condition->shipPartsToAdd()->isEmpty());
}

TEST_F(UpgradeConditionsTest, PlanningNeedsTheActionAndTheWalksLevels) {
    // This cruiser level gives a full plan of two changes in an earlier test, so only the action
    // that is not offered can explain the refusal.
    auto unoffered = advance({{C(), {"gauss-shield", "electron-computer"}}});
    EXPECT_FALSE(unoffered->isFulfill());
    offer<UpgradeSpeciesAbility>(s, first);
    auto condition = std::make_shared<CanUpgradeForAdvanceAICondition>(first, s.config());
    // Now the action is offered but the flow data holds no levels. The result is still an empty
    // list and not a null one.
    condition->setFlowData(std::make_shared<FlowData>());
    EXPECT_FALSE(condition->isFulfill());
    EXPECT_TRUE(condition->shipPartsToAdd()->isEmpty());
}
