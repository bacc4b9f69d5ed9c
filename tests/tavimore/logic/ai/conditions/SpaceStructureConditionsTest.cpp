// The space-structure conditions: when monoliths and orbitals are wanted,
// the planners that fill the walk's build schedule, and the choice between
// building the schedule now and trading for materials first.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/ai/conditions/CanBuildSpaceStructureAICondition.h"
#include "tavimore/logic/ai/conditions/CanBuildSpaceStructuresWithoutTradeAICondition.h"
#include "tavimore/logic/ai/conditions/EconomyConditionTestSupport.h"
#include "tavimore/logic/ai/conditions/EnoughBuildForSpaceStructuresAICondition.h"
#include "tavimore/logic/ai/conditions/IsAnyStructuresToBuildAICondition.h"
#include "tavimore/logic/ai/conditions/MilitaryConditionTestSupport.h"
#include "tavimore/logic/ai/conditions/ShouldBuildMonolithsAICondition.h"
#include "tavimore/logic/ai/conditions/ShouldBuildOrbitalsAICondition.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/structure/SpaceStructure.h"
#include "tavimore/model/structure/SpaceStructureType.h"

using namespace logic_test_support::scenario;
using namespace military_condition_test_support;
using economy_condition_test_support::conditionFor;
using logic_test_support::AIScenario;
using namespace tavimore::logic::ai::conditions;
using tavimore::logic::request::action::build::BuildingSpaceStructureInfo;
using tavimore::model::research::technology::TechnologyFactory;
using tavimore::model::speciesability::BuildSpeciesAbility;
using tavimore::model::structure::SpaceStructureType;

namespace {

const auto& Materials = tavimore::model::ResourceType::Materials;
const auto& Money = tavimore::model::ResourceType::Money;
// Like the resource types above, these name the accessors and are called where they are used, as
// in MonolithType().
const auto& MonolithType = SpaceStructureType::Monolith;
const auto& OrbitalType = SpaceStructureType::Orbital;
using Schedule = CanBuildSpaceStructuresWithoutTradeAICondition::Schedule;

// Records as letters ("MO": a monolith, then an orbital); each has count 1 and hex -1.
std::string lettersOf(const FlowData::List<BuildingSpaceStructureInfo>& records) {
    std::string letters;
    // A missing list gives "none" and an empty one gives "", so a test can tell a schedule that
    // was never set from one without records.
    if (!records) return "none";
    for (const auto& record : *records) {
        EXPECT_EQ(record->count(), 1);
        EXPECT_EQ(record->destHexIndex(), -1);
        // Whatever is not a monolith is written as O, so the letters are only meaningful for
        // schedules made of these two types.
        letters += record->spaceStructureType() == MonolithType() ? "M" : "O";
    }
    return letters;
}

// Makes records of the same form the planners leave, with count 1 and hex -1, so a test can start
// from a finished schedule without running a planner.
std::shared_ptr<Schedule> scheduleOf(const std::vector<std::shared_ptr<SpaceStructureType>>& types) {
    auto schedule = Schedule::create();
    for (const auto& type : types) schedule->add(std::make_shared<BuildingSpaceStructureInfo>(type, 1, -1));
    return schedule;
}

class SpaceStructureConditionsTest : public ::testing::Test {
protected:
    // The common start is a seat that owns three sectors, has both technologies and is offered the
    // build action. A test then takes away or blocks what it wants to examine.
    SpaceStructureConditionsTest() {
        s.lay(0, {.number = 1}).owner(first);
        s.lay(f, {.number = 102}).owner(first);
        s.lay(b, {.number = 103}).owner(first);
        s.seat(first).technology(TechnologyFactory::monolithTechnology());
        s.seat(first).technology(TechnologyFactory::orbitalTechnology());
        offer<BuildSpeciesAbility>(s, first);
        data = std::make_shared<FlowData>();
    }

    // Read from the seat's species, so the tests set materials in terms of the cost and do not
    // depend on the number itself.
    int32_t cost(const std::shared_ptr<SpaceStructureType>& type) const {
        return s.player(first)->species()->spacesStructureForType(*type)->cost();
    }
    // Adds the seat and the configuration after the given arguments and attaches the shared flow
    // data. Conditions made this way act as successive steps of one walk: each sees the schedule,
    // the limit and the reservations that earlier ones left. Assigning a new FlowData to data
    // starts a new walk, while conditions made before that keep the old one.
    template <class C, class... Args>
    std::shared_ptr<C> onWalk(Args&&... args) {
        auto condition = std::make_shared<C>(std::forward<Args>(args)..., first, s.config());
        condition->setFlowData(data);
        return condition;
    }
    // Reservations are kept in the walk's flow data, so any condition attached to it can report
    // them. This one is made just to ask and is never judged.
    int32_t reservedMaterials() {
        return onWalk<IsAnyStructuresToBuildAICondition>()->reservedResourcesForResourceType(*Materials());
    }

    AIScenario s;
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    const std::shared_ptr<PlayerColor>& second = PlayerColor::Second();
    // Initialized from s, so both indexes have to stay declared after it: members are initialized
    // in the order of their declaration.
    int32_t f = s.next(0, F());
    int32_t b = s.next(0, B());
    std::shared_ptr<FlowData> data;
};

}  // namespace

TEST_F(SpaceStructureConditionsTest, MonolithsAreWantedOnlyInTheLastRound) {
    EXPECT_FALSE(conditionFor<ShouldBuildMonolithsAICondition>(s, first)->isFulfill());
    // The round just before the last must still be refused, which pins the limit to the last round
    // exactly.
    s.round(s.model()->maximalRound() - 1);
    EXPECT_FALSE(conditionFor<ShouldBuildMonolithsAICondition>(s, first)->isFulfill());
    s.lastRound();
    EXPECT_TRUE(conditionFor<ShouldBuildMonolithsAICondition>(s, first)->isFulfill());
}

TEST_F(SpaceStructureConditionsTest, OrbitalsAreWantedBeforeTheLastTwoRoundsBelowTheLimit) {
    struct Case {
        const char* name;
        // 0 is the last round itself. The cases with 2 and 1 lie on either side of the limit:
        // orbitals are still wanted two rounds before the end, but not one.
        int32_t roundsBeforeLast;
        int32_t built;
        int32_t limit;
        bool fulfilled;
    };
    const std::vector<Case> cases = {
        {"none yet", 8, 0, 1, true},
        {"one of two", 2, 1, 2, true},
        {"the limit reached", 8, 1, 1, false},
        {"the last but one round", 1, 0, 1, false},
        {"the last round", 0, 0, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AIScenario g;
        g.lay(0, {.number = 1}).owner(first).orbitals(c.built);
        // This sector has no owner. If its orbital were counted, the case with a limit of 1 and
        // nothing built would fail.
        g.lay(f, {.number = 102}).orbitals(1);  // not the seat's: not counted
        g.round(g.model()->maximalRound() - c.roundsBeforeLast);
        auto condition = conditionFor<ShouldBuildOrbitalsAICondition>(g, first, c.limit);
        EXPECT_EQ(condition->isFulfill(), c.fulfilled);
        EXPECT_EQ(condition->orbitalsLimit(), c.limit);
        // The limit is recorded for the planner only when orbitals are wanted; otherwise the key
        // is missing and the getter reads 0. The condition itself reports its limit either way.
        EXPECT_EQ(condition->flowData()->contains("orbitalsLimit"), c.fulfilled);
        EXPECT_EQ(condition->flowData()->orbitalsLimit(), c.fulfilled ? c.limit : 0);
    }
}

TEST_F(SpaceStructureConditionsTest, AStructureNeedsItsTechnology) {
    EXPECT_TRUE(conditionFor<CanBuildSpaceStructureAICondition>(s, first, MonolithType())->isFulfill());
    // This seat has the orbital technology alone, so the two answers below show that each
    // structure is checked against its own technology.
    AIScenario g;
    g.seat(first).technology(TechnologyFactory::orbitalTechnology());
    EXPECT_FALSE(conditionFor<CanBuildSpaceStructureAICondition>(g, first, MonolithType())->isFulfill());
    EXPECT_TRUE(conditionFor<CanBuildSpaceStructureAICondition>(g, first, OrbitalType())->isFulfill());
}

TEST_F(SpaceStructureConditionsTest, LastRoundMonolithsFillTheScheduleAndReserveTheirCost) {
    s.lastRound();
    // One of the three sectors already has its monolith, which leaves two to build in.
    s.tile(b).monoliths(1);
    // Pays for exactly two monoliths, so the whole stock ends up reserved.
    s.seat(first).resources(Materials(), 2 * cost(MonolithType()));
    auto monoliths = onWalk<EnoughBuildForSpaceStructuresAICondition>(MonolithType());
    EXPECT_TRUE(monoliths->isFulfill());
    EXPECT_EQ(lettersOf(data->spaceStructuresToBuild()), "MM");
    // One planner has run so far, so its own list and the schedule of the whole walk are still the
    // same.
    EXPECT_EQ(lettersOf(data->entireBuildSchedule()), "MM");
    EXPECT_EQ(reservedMaterials(), 2 * cost(MonolithType()));
    // Not wanted in the last round, and the build factor is spent anyway.
    EXPECT_FALSE(onWalk<ShouldBuildOrbitalsAICondition>(2)->isFulfill());
    EXPECT_FALSE(onWalk<EnoughBuildForSpaceStructuresAICondition>(OrbitalType())->isFulfill());
    // A planner that is refused must leave the schedule of the earlier one as it was.
    EXPECT_EQ(lettersOf(data->entireBuildSchedule()), "MM");
    // Planning ran on copies.
    EXPECT_EQ(s.tile(0).sector()->spaceStructureForType(*MonolithType()), 0);
    EXPECT_EQ(s.player(first)->resourcesForType(*Materials()), 2 * cost(MonolithType()));
}

TEST_F(SpaceStructureConditionsTest, OrbitalsArePlannedWithinTheWalksLimit) {
    // Materials for ten orbitals, so that the stock never limits the number planned.
    s.seat(first).resources(Materials(), 10 * cost(OrbitalType()));
    for (int32_t limit : {1, 2}) {
        SCOPED_TRACE(limit);
        // Each limit needs its own walk. With the old flow data the orbital planned for limit 1
        // would already have used part of the build factor.
        data = std::make_shared<FlowData>();
        s.tile(f).orbitals(limit == 2 ? 1 : 0);
        // Has to run before the planner, since it records the limit that the planner then reads
        // from the flow data.
        EXPECT_TRUE(onWalk<ShouldBuildOrbitalsAICondition>(limit)->isFulfill());
        EXPECT_TRUE(onWalk<EnoughBuildForSpaceStructuresAICondition>(OrbitalType())->isFulfill());
        // The cap bounds this action: orbitals already built do not lower it.
        EXPECT_EQ(lettersOf(data->spaceStructuresToBuild()), limit == 1 ? "O" : "OO");
    }
    // Without a recorded limit only the build factor caps the planning.
    data = std::make_shared<FlowData>();
    EXPECT_TRUE(onWalk<EnoughBuildForSpaceStructuresAICondition>(OrbitalType())->isFulfill());
    // The build factor is 2, so two orbitals are planned although the materials would pay for ten.
    EXPECT_EQ(lettersOf(data->spaceStructuresToBuild()), "OO");
}

TEST_F(SpaceStructureConditionsTest, SectorsWithOtherPlayersShipsAreSkipped) {
    s.lastRound();
    s.seat(first).resources(Materials(), 10 * cost(MonolithType()));
    s.tile(0).ships(second, ShipType::Interceptor(), 1);
    // The seat's own cruiser does not open the sector: another player's ship is enough to close
    // it.
    s.tile(f).ships(second, ShipType::Cruiser(), 1).ships(first, ShipType::Cruiser(), 1);
    // The seat's own ships alone do not close a sector, so this is the one place left for a
    // monolith.
    s.tile(b).ships(first, ShipType::Interceptor(), 2);
    EXPECT_TRUE(onWalk<EnoughBuildForSpaceStructuresAICondition>(MonolithType())->isFulfill());
    EXPECT_EQ(lettersOf(data->spaceStructuresToBuild()), "M");
}

TEST_F(SpaceStructureConditionsTest, ASpeciesStandingWithTheAncientsBuildsBesideThemButNotBesideTheirDreadnought) {
    // The first seat's species stands with the ancients.
    s.seat(first).resources(Materials(), 10 * cost(MonolithType()));
    // Ancients alone do not close the sector to this species, and the single monolith below goes
    // here. The other two are closed, one by the centre's defence and one by the second seat's
    // ship.
    s.tile(0).ancients(2);
    s.tile(f).ancients(1).centreDefence();
    s.tile(b).ships(second, ShipType::Interceptor(), 1);
    // The planner itself does not ask for the last round. That rule belongs to
    // ShouldBuildMonolithsAICondition, which has to come before it in a walk where it matters.
    EXPECT_TRUE(onWalk<EnoughBuildForSpaceStructuresAICondition>(MonolithType())->isFulfill());
    EXPECT_EQ(lettersOf(data->spaceStructuresToBuild()), "M");

    // A new walk, so that the refusal below comes from the blocked sectors and not from what the
    // first planning has used up.
    data = std::make_shared<FlowData>();
    s.tile(0).centreDefence();
    EXPECT_FALSE(onWalk<EnoughBuildForSpaceStructuresAICondition>(MonolithType())->isFulfill());
}

TEST_F(SpaceStructureConditionsTest, APlannerNeedsTheBuildActionAndMaterials) {
    s.seat(first).resources(Materials(), cost(MonolithType()) - 2);
    EXPECT_FALSE(onWalk<EnoughBuildForSpaceStructuresAICondition>(MonolithType())->isFulfill());
    // A refusal leaves nothing behind: no schedule is created and no materials are reserved.
    EXPECT_EQ(data->entireBuildSchedule(), nullptr);
    EXPECT_EQ(reservedMaterials(), 0);
    // Plenty of materials now, so the second refusal can only come from the missing build action.
    s.seat(first).resources(Materials(), 100);
    s.player(first)->availableActions()->clear();
    EXPECT_FALSE(onWalk<EnoughBuildForSpaceStructuresAICondition>(MonolithType())->isFulfill());
}

TEST_F(SpaceStructureConditionsTest, ALaterPlannerPlansAgainstWhatTheEarlierLeft) {
    // Exactly enough for one of each, so after the monolith the rest pays for one orbital and
    // nothing more.
    s.seat(first).resources(Materials(), cost(MonolithType()) + cost(OrbitalType()));
    EXPECT_TRUE(onWalk<EnoughBuildForSpaceStructuresAICondition>(MonolithType())->isFulfill());
    EXPECT_EQ(lettersOf(data->spaceStructuresToBuild()), "M");
    EXPECT_TRUE(onWalk<EnoughBuildForSpaceStructuresAICondition>(OrbitalType())->isFulfill());
    // Each planner replaces this list with its own records, while entireBuildSchedule gathers the
    // records of all planners in the order they ran.
    EXPECT_EQ(lettersOf(data->spaceStructuresToBuild()), "O");
    EXPECT_EQ(lettersOf(data->entireBuildSchedule()), "MO");
    EXPECT_EQ(reservedMaterials(), cost(MonolithType()) + cost(OrbitalType()));
    // Build factor 2 is spent.
    EXPECT_FALSE(onWalk<EnoughBuildForSpaceStructuresAICondition>(OrbitalType())->isFulfill());

    EXPECT_TRUE(onWalk<IsAnyStructuresToBuildAICondition>()->isFulfill());
    auto build = onWalk<CanBuildSpaceStructuresWithoutTradeAICondition>();
    EXPECT_TRUE(build->isFulfill());
    // Compares pointers: the schedule is passed on as it is and not copied.
    EXPECT_EQ(build->spaceStructuresToBuild(), data->entireBuildSchedule());
    // Once the schedule can be paid, its reservation is released, because the same materials are
    // about to be spent on it.
    EXPECT_EQ(reservedMaterials(), 0);
}

TEST_F(SpaceStructureConditionsTest, AScheduleShortByOneMaterialAsksATradeForIt) {
    s.seat(first).resources(Materials(), cost(MonolithType()) + cost(OrbitalType()) - 1);
    s.seat(first).resources(Money(), 24).income(Money(), 6);
    data->setEntireBuildSchedule(scheduleOf({MonolithType(), OrbitalType()}));
    auto build = onWalk<CanBuildSpaceStructuresWithoutTradeAICondition>();
    // The reservation of 7 must not count against the schedule, since reserved materials are kept
    // for this very building. The shortfall below is therefore 1 and not 8.
    build->addReservedResourcesForResourceType(*Materials(), 7);
    build->addReservedResourcesForResourceType(*Money(), 3);
    EXPECT_FALSE(build->isFulfill());
    EXPECT_EQ(build->resourceTypeToTrade(), Materials());
    EXPECT_EQ(build->resourcesCountToTrade(), 1);
    // While a trade is still needed nothing is handed out to build, so the schedule cannot be
    // started before it can be paid.
    EXPECT_EQ(build->spaceStructuresToBuild(), nullptr);
    // The money reservation belongs to another purpose and is still there after the judgement.
    EXPECT_EQ(build->reservedResourcesForResourceType(*Money()), 3);
}

TEST_F(SpaceStructureConditionsTest, WithoutAPayableScheduleNothingIsBuiltOrTraded) {
    EXPECT_FALSE(onWalk<IsAnyStructuresToBuildAICondition>()->isFulfill());
    auto none = onWalk<CanBuildSpaceStructuresWithoutTradeAICondition>();
    none->addReservedResourcesForResourceType(*Materials(), 4);
    // Fulfilled means that no trade is needed and not that there is something to build. Callers
    // have to check the schedule, which is null here.
    EXPECT_TRUE(none->isFulfill());
    EXPECT_EQ(none->spaceStructuresToBuild(), nullptr);
    // With no schedule to pay for, the reservation stays in place, unlike in the payable case,
    // where it drops to 0.
    EXPECT_EQ(reservedMaterials(), 4);

    data = std::make_shared<FlowData>();
    // An empty schedule is treated like a missing one: there is nothing to build.
    data->setEntireBuildSchedule(Schedule::create());
    EXPECT_FALSE(onWalk<IsAnyStructuresToBuildAICondition>()->isFulfill());
    data->setEntireBuildSchedule(scheduleOf({MonolithType()}));
    EXPECT_TRUE(onWalk<IsAnyStructuresToBuildAICondition>()->isFulfill());
    // The schedule has a monolith, but the seat can neither pay for it nor get there by trade. The
    // condition is fulfilled with nothing to build and no type to trade, so the walk does not ask
    // for a trade that would not help.
    auto poor = onWalk<CanBuildSpaceStructuresWithoutTradeAICondition>();
    EXPECT_TRUE(poor->isFulfill());
    EXPECT_EQ(poor->spaceStructuresToBuild(), nullptr);
    EXPECT_EQ(poor->resourceTypeToTrade(), nullptr);
}
