// The ship build conditions: whether a ship can be built, the build plan
// toward a ship set (for a fight and for a defence, the battle estimate
// scripted), and the choice of the dearest payable variant or a trade.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Value.h"
#include "tavimore/logic/ai/conditions/CanBuildAICondition.h"
#include "tavimore/logic/ai/conditions/CanBuildShipsWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/EconomyConditionTestSupport.h"
#include "tavimore/logic/ai/conditions/EnoughBuildForDefenceAICondition.h"
#include "tavimore/logic/ai/conditions/EnoughBuildForFightAICondition.h"
#include "tavimore/logic/ai/conditions/MilitaryConditionTestSupport.h"
#include "tavimore/logic/ai/conditions/comparator/VariantByCostComparator.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"

using namespace logic_test_support::scenario;
using namespace military_condition_test_support;
using economy_condition_test_support::conditionFor;
using logic_test_support::AIScenario;
using namespace tavimore::logic::ai::conditions;
using tavimore::logic::request::action::build::BuildingShipInfo;
using tavimore::model::player::aiplayer::aidecision::AIShipSetUnit;
using tavimore::model::speciesability::BuildSpeciesAbility;

namespace {

using Variant = CanBuildShipsWithoutTradeAICondition::Variant;
using Units = EnoughBuildForFightAICondition::Units;
// These names are references to the static accessor functions, not to the objects they return,
// which is why they are used with parentheses.
const auto& Materials = tavimore::model::ResourceType::Materials;
const auto& Money = tavimore::model::ResourceType::Money;
const auto& I = ShipType::Interceptor;
const auto& C = ShipType::Cruiser;
const auto& D = ShipType::Dreadnought;

// Records as "I2@5" (type letter, count, hex index).
std::string textOf(const orvik::collection::TypedList<BuildingShipInfo>& records) {
    // The letter is picked by the type's index, so the text depends on the order of the ship types
    // as well as on their counts.
    std::string text;
    for (const auto& record : records) {
        if (!text.empty()) text += " ";
        text += std::string(1, "ICDS"[record->shipType()->index()]) + std::to_string(record->count()) + "@" +
                std::to_string(record->destHexIndex());
    }
    return text;
}

std::vector<std::string> textsOf(const CanBuildShipsWithoutTradeAICondition::Variants& variants) {
    std::vector<std::string> texts;
    for (const auto& variant : variants) texts.push_back(textOf(*variant));
    return texts;
}

std::shared_ptr<Units> unitsOf(const std::vector<std::pair<std::shared_ptr<ShipType>, int32_t>>& units) {
    auto list = Units::create();
    for (const auto& [type, count] : units) list->add(std::make_shared<AIShipSetUnit>(type, count));
    return list;
}

std::shared_ptr<Variant> planOf(const std::vector<std::pair<std::shared_ptr<ShipType>, int32_t>>& records,
                                int32_t hex = 0) {
    auto plan = Variant::create();
    for (const auto& [type, count] : records) plan->add(std::make_shared<BuildingShipInfo>(type, count, hex));
    return plan;
}

// The defence estimate answered from a table of win chances per hex; every
// question is written down as "hex:ships".
class ScriptedDefence : public EnoughBuildForDefenceAICondition {
public:
    using EnoughBuildForDefenceAICondition::EnoughBuildForDefenceAICondition;
    // A hex without an entry gets a chance of 0, because the lookup inserts a zero for a missing
    // key.
    std::map<int32_t, double> chances;
    std::vector<std::string> asked;

protected:
    // The answer is returned as true whatever the chance, so what the condition makes of a place
    // depends on the value written to winChance alone.
    bool isSufficientFleetOnHexModel(const std::shared_ptr<HexModel>& hexModel, const std::shared_ptr<FleetList>& fleets,
                                     double& winChance, bool) override {
        std::string ships;
        for (const auto& fleet : *fleets) {
            // Writes one letter per ship in the order of the types, so two interceptors become
            // "II".
            for (const auto& type : ShipType::all()) ships.append(static_cast<size_t>(fleet->shipCount(type)), "ICDS"[type->index()]);
        }
        asked.push_back(std::to_string(hexModel->idx()) + ":" + ships);
        winChance = chances[hexModel->idx()];
        return true;
    }
};

class BuildConditionsTest : public ::testing::Test {
protected:
    // Gives First two sectors but no ships and no materials; each test then adds just the
    // resources it needs, and the build action only if it calls offerBuild.
    BuildConditionsTest() {
        s.lay(0, {.number = 1}).owner(first);
        s.lay(f, {.number = 102}).owner(first);
        for (const auto& type : ShipType::all()) s.player(first)->setShips(0, *type);
        s.seat(first).resources(Materials(), 0);
    }

    // Costs come from the seat's own ship designs, so the tests express budgets relative to them
    // rather than as fixed numbers.
    int32_t cost(const std::shared_ptr<ShipType>& type) const {
        return s.player(first)->species()->shipDesignForType(*type)->cost();
    }
    void offerBuild() { offer<BuildSpeciesAbility>(s, first); }
    int32_t materials() const { return s.player(first)->resourcesForType(*Materials()); }

    AIScenario s;
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    int32_t f = s.next(0, F());
};

}  // namespace

TEST_F(BuildConditionsTest, AShipCanBeBuiltOnlyWithTheActionAnOwnSectorAndTheMaterials) {
    struct Case {
        const char* name;
        bool offered;
        bool owned;
        int32_t materials;
        int32_t reserved;
        bool trade;
        bool fulfilled;
    };
    // The exact price is the boundary: it is enough with nothing reserved and falls short as soon
    // as one material is set aside.
    int32_t interceptor = cost(I());
    const std::vector<Case> cases = {
        {"materials for an interceptor", true, true, interceptor, 0, false, true},
        {"action not offered", false, true, 100, 0, false, false},
        {"no own sector", true, false, 100, 0, false, false},
        {"short by the reservation", true, true, interceptor, 1, false, false},
        {"the trade makes up the reservation", true, true, interceptor, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scenario for each row, so an offered action or an owner from one row cannot help
        // the next.
        AIScenario g;
        g.lay(0, {.number = 1}).owner(c.owned ? first : nullptr);
        g.seat(first).resources(Materials(), c.materials);
        if (c.trade) g.seat(first).resources(Money(), 24).income(Money(), 6);
        if (c.offered) offer<BuildSpeciesAbility>(g, first);
        auto condition = conditionFor<CanBuildAICondition>(g, first);
        condition->addReservedResourcesForResourceType(*Materials(), c.reserved);
        EXPECT_EQ(condition->isFulfill(), c.fulfilled);
        // Holds in the trade row too: the condition only works out that a trade would be enough
        // and does not carry it out.
        EXPECT_EQ(g.player(first)->resourcesForType(*Materials()), c.materials);
    }
}

TEST_F(BuildConditionsTest, AFightPlanIsWorthAnActionWithTwoShipsOrADreadnought) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::shared_ptr<ShipType>, int32_t>> units;
        int32_t shipsInPlay;
        const char* plan;
        bool fulfilled;
    };
    // The units describe a target fleet, not an order: two interceptors already in play satisfy a
    // set of two and leave nothing to build. In the capped row the set asks for four ships but the
    // plan stops at two, taking the units in their given order.
    const std::vector<Case> cases = {
        {"two interceptors", {{I(), 2}}, 0, "I2@0", true},
        {"one interceptor", {{I(), 1}}, 0, "I1@0", false},
        {"one dreadnought", {{D(), 1}}, 0, "D1@0", true},
        {"the build count caps the set", {{I(), 1}, {C(), 3}}, 0, "I1@0 C1@0", true},
        {"the target is reached", {{I(), 2}}, 2, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AIScenario g;
        g.lay(0, {.number = 1}).owner(first);
        g.player(first)->setShips(c.shipsInPlay, *I());
        // The other types start at zero as well, so only the interceptors of the row count towards
        // the target.
        for (const auto& type : {C(), D()}) g.player(first)->setShips(0, *type);
        g.seat(first).resources(Materials(), 100);
        offer<BuildSpeciesAbility>(g, first);
        auto condition = conditionFor<EnoughBuildForFightAICondition>(g, first, unitsOf(c.units));
        EXPECT_EQ(condition->isFulfill(), c.fulfilled);
        const auto& plan = condition->flowData()->shipsToBuild();
        // The plan column is compared only for fulfilled rows; for the others no ships may be left
        // in the flow data, even where a plan of one ship was worked out.
        EXPECT_EQ(plan ? textOf(*plan) : "", c.fulfilled ? c.plan : "");
        // Planning runs on copies: the seat itself is untouched.
        EXPECT_EQ(g.player(first)->resourcesForType(*Materials()), 100);
        EXPECT_EQ(g.player(first)->shipsForType(*I()), c.shipsInPlay);
        EXPECT_EQ(g.tile(0).sector()->shipsPerPlayerAndType(*first, *I()), 0);
    }
}

TEST_F(BuildConditionsTest, TheFightPlanCountsDownToWhatTheMaterialsPay) {
    // One material short of a dreadnought and an interceptor together, so the plan has to drop
    // from three ships to the single dreadnought, which is still worth an action.
    s.seat(first).resources(Materials(), cost(D()) + cost(I()) - 1);
    offerBuild();
    auto condition = conditionFor<EnoughBuildForFightAICondition>(s, first, unitsOf({{D(), 2}, {I(), 1}}));
    EXPECT_TRUE(condition->isFulfill());
    EXPECT_EQ(textOf(*condition->flowData()->shipsToBuild()), "D1@0");
}

TEST_F(BuildConditionsTest, AFightPlanTakesTheWalksUnitsAndPlacesWhenBuiltWithout) {
    s.seat(first).resources(Materials(), 100);
    offerBuild();
    auto condition = conditionFor<EnoughBuildForFightAICondition>(s, first, nullptr);
    // Neither the constructor nor the flow data names any units, so there is nothing to plan
    // despite ample materials.
    EXPECT_FALSE(condition->isFulfill());

    auto planned = conditionFor<EnoughBuildForFightAICondition>(s, first, nullptr);
    // With null units in the constructor, the set found earlier in the walk is used. The places
    // come from the flow data too, so the ships go to f, although First also owns hex 0.
    planned->flowData()->setFoundShipUnits(unitsOf({{I(), 2}}));
    planned->flowData()->setPlacesToBuild(hexesOf(s, {f}));
    EXPECT_TRUE(planned->isFulfill());
    EXPECT_EQ(textOf(*planned->flowData()->shipsToBuild()), "I2@" + std::to_string(f));
}

TEST_F(BuildConditionsTest, AFightPlanNeedsTheBuildActionAndAnOwnSector) {
    s.seat(first).resources(Materials(), 100);
    // The action has not been offered here, while sector and materials are in order; the second
    // half offers it but lays hex 0 without an owner.
    EXPECT_FALSE(conditionFor<EnoughBuildForFightAICondition>(s, first, unitsOf({{D(), 1}}))->isFulfill());
    AIScenario g;
    g.lay(0, {.number = 1});
    g.seat(first).resources(Materials(), 100);
    offer<BuildSpeciesAbility>(g, first);
    EXPECT_FALSE(conditionFor<EnoughBuildForFightAICondition>(g, first, unitsOf({{D(), 1}}))->isFulfill());
}

// The places are tried in list order, and ships tried at a rejected place still use up the build
// count.
TEST_F(BuildConditionsTest, ADefencePlaceBelowHalfAChanceIsSkippedAndItsBuildCountSpent) {
    s.seat(first).resources(Materials(), 100);
    offerBuild();
    auto condition = std::make_shared<ScriptedDefence>(unitsOf({{I(), 1}}), first, s.config());
    condition->setFlowData(std::make_shared<FlowData>());
    condition->flowData()->setPlacesToBuild(hexesOf(s, {0, f}));
    // Half a chance is just enough: 0.4 at hex 0 is rejected and 0.5 at f is accepted. The one
    // interceptor tried at hex 0 leaves one build, which goes to f.
    condition->chances = {{0, 0.4}, {f, 0.5}};
    EXPECT_TRUE(condition->isFulfill());
    EXPECT_EQ(condition->asked, (std::vector<std::string>{"0:I", std::to_string(f) + ":I"}));
    // A single interceptor is enough for a defence.
    EXPECT_EQ(textOf(*condition->flowData()->shipsToBuild()), "I1@" + std::to_string(f));

    auto spent = std::make_shared<ScriptedDefence>(unitsOf({{I(), 2}}), first, s.config());
    spent->setFlowData(std::make_shared<FlowData>());
    spent->flowData()->setPlacesToBuild(hexesOf(s, {0, f}));
    spent->chances = {{0, 0.4}, {f, 0.9}};
    EXPECT_FALSE(spent->isFulfill());
    // Both builds go into the attempt at hex 0, so f is never asked about, although its chance of
    // 0.9 would have been enough.
    EXPECT_EQ(spent->asked, std::vector<std::string>{"0:II"});
    EXPECT_EQ(spent->flowData()->shipsToBuild(), nullptr);
}

TEST_F(BuildConditionsTest, TheRealDefenceEstimateKeepsAPlanThatHoldsThePlaceAndDropsOneThatCannot) {
    s.seat(first).resources(Materials(), 100);
    offerBuild();
    const auto& second = PlayerColor::Second();
    s.tile(f).ships(second, I(), 1);
    // Each plan gets its own flow data, so the result of the strong plan cannot be mistaken for
    // one of the hopeless plan.
    auto plan = [&](std::shared_ptr<Units> units) {
        auto condition = std::make_shared<EnoughBuildForDefenceAICondition>(std::move(units), first, s.config());
        condition->setFlowData(std::make_shared<FlowData>());
        condition->flowData()->setPlacesToBuild(hexesOf(s, {f}));
        return condition;
    };
    auto strong = plan(unitsOf({{D(), 2}}));
    EXPECT_TRUE(strong->isFulfill());
    // Stops the test here on a null plan, since the next line reads its first record.
    ASSERT_NE(strong->flowData()->shipsToBuild(), nullptr);
    EXPECT_EQ(strong->flowData()->shipsToBuild()->at(0)->destHexIndex(), f);

    // Adds to the interceptor placed earlier, giving the four ships counted at the end; one
    // interceptor cannot hold the hex against them.
    s.tile(f).ships(second, D(), 3);
    auto hopeless = plan(unitsOf({{I(), 1}}));
    EXPECT_FALSE(hopeless->isFulfill());
    EXPECT_EQ(hopeless->flowData()->shipsToBuild(), nullptr);
    // The estimates fought on copies.
    EXPECT_EQ(s.tile(f).sector()->allShipsPerPlayer(*first), 0);
    EXPECT_EQ(s.tile(f).sector()->allShipsPerPlayer(*second), 4);
}

TEST_F(BuildConditionsTest, VariantsAreTheRunsOfThePlanDearestFirst) {
    // A variant is a run of neighbouring ships from the plan, with equal neighbours joined into
    // one record. The records carry -1 as their hex whatever hex the plan named.
    auto condition = conditionFor<CanBuildShipsWithoutTradeAICondition>(s, first);
    // Interceptor, Dreadnought, Interceptor make five variants: {I1}, {I1 D1},
    // {I2 D1}, {D1} and {D1 I1}; {I1} is listed once, and the two orders of
    // one interceptor with one dreadnought stay apart. Equal costs keep
    // their order.
    auto variants = condition->allVariantsForRecommendedShips(*planOf({{I(), 1}, {D(), 1}, {I(), 1}}));
    EXPECT_EQ(textsOf(*variants),
              (std::vector<std::string>{"I2@-1 D1@-1", "I1@-1 D1@-1", "D1@-1 I1@-1", "D1@-1", "I1@-1"}));

    variants = condition->allVariantsForRecommendedShips(*planOf({{D(), 1}, {C(), 1}}));
    EXPECT_EQ(textsOf(*variants), (std::vector<std::string>{"D1@-1 C1@-1", "D1@-1", "C1@-1"}));

    // Only the first ten ships of a plan count: 10 ships make 55 runs, fewer
    // once equal runs are merged.
    variants = condition->allVariantsForRecommendedShips(*planOf({{I(), 12}}));
    // Twelve interceptors are cut to ten. Their runs differ only in length, from 1 to 10, so ten
    // variants remain, with the longest and dearest in front.
    EXPECT_EQ(variants->size(), 10);
    EXPECT_EQ(textOf(*variants->at(0)), "I10@-1");
}

TEST_F(BuildConditionsTest, TwoDreadnoughtsPayableOnlyWithTradeAskForTheShortfall) {
    s.seat(first).resources(Materials(), 2 * cost(D())).resources(Money(), 24).income(Money(), 6);
    auto condition = conditionFor<CanBuildShipsWithoutTradeAICondition>(s, first);
    // The plan costs exactly what the seat owns; with one material reserved, it is one short.
    condition->flowData()->setShipsToBuild(planOf({{D(), 2}}));
    // One material is set aside: one Dreadnought could be built now, two only
    // after a trade of one material.
    condition->addReservedResourcesForResourceType(*Materials(), 1);
    // False here means that a trade should come first. The dearer variant is preferred even though
    // a single dreadnought could be paid for at once, so no ships are chosen yet.
    EXPECT_FALSE(condition->isFulfill());
    EXPECT_EQ(condition->resourceTypeToTrade(), Materials());
    EXPECT_EQ(condition->resourcesCountToTrade(), 1);
    EXPECT_EQ(condition->shipsToBuild(), nullptr);
}

TEST_F(BuildConditionsTest, TheDearestVariantPaidNowIsBuilt) {
    s.seat(first).resources(Materials(), cost(D()) + cost(C()));
    auto condition = conditionFor<CanBuildShipsWithoutTradeAICondition>(s, first);
    condition->flowData()->setShipsToBuild(planOf({{D(), 1}, {C(), 1}}, f));
    EXPECT_TRUE(condition->isFulfill());
    // The plan named f as the hex, but the chosen variant carries -1, so the place has to be
    // decided elsewhere.
    EXPECT_EQ(textOf(*condition->shipsToBuild()), "D1@-1 C1@-1");
    EXPECT_EQ(condition->resourceTypeToTrade(), nullptr);

    auto smaller = conditionFor<CanBuildShipsWithoutTradeAICondition>(s, first);
    smaller->flowData()->setShipsToBuild(planOf({{D(), 1}, {C(), 1}}, f));
    // Reserving the price of the cruiser leaves exactly that of one dreadnought, so the choice
    // moves down to the next variant.
    smaller->addReservedResourcesForResourceType(*Materials(), cost(C()));
    EXPECT_TRUE(smaller->isFulfill());
    EXPECT_EQ(textOf(*smaller->shipsToBuild()), "D1@-1");
}

TEST_F(BuildConditionsTest, WithoutAPlanOrAnythingPayableNoShipsAndNoTrade) {
    auto condition = conditionFor<CanBuildShipsWithoutTradeAICondition>(s, first);
    // Fulfilled means that no trade is needed, not that there is something to build, so a caller
    // has to check shipsToBuild for null as well.
    EXPECT_TRUE(condition->isFulfill());
    EXPECT_EQ(condition->shipsToBuild(), nullptr);

    auto poor = conditionFor<CanBuildShipsWithoutTradeAICondition>(s, first);
    // The fixture leaves the seat without materials, so not even the single dreadnought can be
    // paid for, and no trade is asked for either.
    poor->flowData()->setShipsToBuild(planOf({{D(), 1}}));
    EXPECT_TRUE(poor->isFulfill());
    EXPECT_EQ(poor->shipsToBuild(), nullptr);
    EXPECT_EQ(poor->resourceTypeToTrade(), nullptr);
}

TEST_F(BuildConditionsTest, VariantsCompareByCostDearestFirst) {
    comparator::VariantByCostComparator byCost(s.player(first), s.config());
    auto dear = planOf({{D(), 1}});
    auto cheap = planOf({{I(), 1}});
    // A positive result puts the first argument later, so sorting with this comparator brings the
    // dearest variant to the front.
    EXPECT_EQ(byCost.compare(runtime::Value(cheap), runtime::Value(dear)), 1);
    EXPECT_EQ(byCost.compare(runtime::Value(dear), runtime::Value(cheap)), -1);
    // The two plans differ only in their hex, 0 and 3; the place plays no part in the comparison.
    EXPECT_EQ(byCost.compare(runtime::Value(dear), runtime::Value(planOf({{D(), 1}}, 3))), 0);
    EXPECT_FALSE(byCost.equals(runtime::Value(dear)));
    EXPECT_EQ(byCost.hashCode(), 0);
}
