// The decision graph: nodes, the walk, the cached answers of conditions and
// the flow data they share.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/error/IllegalOperationError.h"
#include "runtime/error/RangeError.h"
#include "runtime/error/TypeError.h"
#include "support/ExpectError.h"
#include "tavimore/logic/ai/graph/DecisionTreeTestSupport.h"
#include "tavimore/logic/ai/trees/DecisionTreeFactory.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/player/aiplayer/aidecision/AIMoveRoute.h"
#include "tavimore/model/player/aiplayer/aidecision/AIReservedShipsForMove.h"
#include "tavimore/model/player/aiplayer/aidecision/AIResearchPlan.h"
#include "tavimore/model/ship/ShipType.h"

using namespace decision_tree_test_support;
using tavimore::logic::ai::trees::DecisionTreeFactory;
using tavimore::model::ResourceType;
using tavimore::model::player::aiplayer::aidecision::AIMoveRoute;
using tavimore::model::player::aiplayer::aidecision::AIResearchPlan;
using tavimore::model::player::aiplayer::aidecision::AIReservedShipsForMove;
using tavimore::model::player::aiplayer::aidecision::AIRouteMap;
using tavimore::model::ship::ShipType;

namespace {

// The message the tests below expect for a null child, for a condition without a child list and
// for reservations outside a walk. It is compared as text, so a change of wording has to be made
// here and in the thrown errors together.
const char* const kNullReference = "Error #1009: Cannot access a property or method of a null object reference.";

// Copies the route into plain pointers so that a whole route can be compared with one expected
// vector. The pointers own nothing: the conditions have to outlive the result. A tree that has not
// been walked gives an empty vector, not an error.
std::vector<const AICondition*> route(const DecisionTree& tree) {
    std::vector<const AICondition*> conditions;
    for (const auto& condition : *tree.conditionsRoute()) conditions.push_back(condition.get());
    return conditions;
}

// Gives one amount for each resource type in the order of ResourceType::all(). The expected
// vectors below rely on that order being money, science, materials: 6 money and -4 science read as
// {6, -4, 0}.
std::vector<int32_t> reserved(AICondition& condition) {
    std::vector<int32_t> amounts;
    for (const auto& type : ResourceType::all()) amounts.push_back(condition.reservedResourcesForResourceType(*type));
    return amounts;
}

}  // namespace

// Checks that a node may hang under several parents, or twice under one, and that parentNode()
// keeps the first of them.
TEST(DecisionTreeNode, ChildrenInOrderAndTheFirstParentKept) {
    auto first = std::make_shared<DecisionTreeNode>();
    auto second = std::make_shared<DecisionTreeNode>();
    auto shared = verdict(AIVerdictType::Pass());
    EXPECT_EQ(first->childNodes(), nullptr);
    EXPECT_EQ(shared->parentNode(), nullptr);

    first->addChildNode(shared);
    first->addChildNode(verdict(AIVerdictType::Trade()));
    // The node already belongs to first. Adding it here twice gives second two entries for the
    // same node, yet its parent stays first.
    second->addChildNode(shared);
    second->addChildNode(shared);
    ASSERT_EQ(first->childNodes()->size(), 2);
    EXPECT_EQ(first->childNodes()->at(0), shared);
    EXPECT_EQ(std::dynamic_pointer_cast<AIVerdict>(first->childNodes()->at(1))->aiVerdictType(),
              AIVerdictType::Trade());
    EXPECT_EQ(second->childNodes()->size(), 2);
    EXPECT_EQ(shared->parentNode(), first);
    EXPECT_EQ(shared->childNodes(), nullptr);

    EXPECT_ERROR(first->addChildNode(nullptr), runtime::error::TypeError, kNullReference);
    // The refused null must not have left an entry behind, so the list still holds the two
    // children from above.
    EXPECT_EQ(first->childNodes()->size(), 2);
}

TEST(DecisionTree, TheWalkFollowsEachAnswerToAVerdict) {
    Decision d;
    auto pass = verdict(AIVerdictType::Pass());
    auto trade = verdict(AIVerdictType::Trade());
    auto research = verdict(AIVerdictType::RD());
    // root (no) -> second (yes) -> RD
    auto second = branch(condition(d.config, true), trade, research);
    // The second argument of branch is the child for a false answer, the third the one for true.
    // Root answers false and leads to second, second answers true and leads to research; pass and
    // trade are not reached.
    auto root = branch(condition(d.config, false), second, pass);
    Tree tree(root);
    EXPECT_EQ(tree.rootNode(), root);
    EXPECT_TRUE(tree.conditionsRoute()->isEmpty());

    EXPECT_EQ(tree.evaluate(), research);
    EXPECT_EQ(route(tree), (std::vector<const AICondition*>{root.get(), second.get()}));
    EXPECT_EQ(root->flowData(), second->flowData());
    // Two conditions that were handed no data would compare equal as well, so the line above
    // proves sharing only together with this one.
    ASSERT_NE(root->flowData(), nullptr);

    // A root condition that leads straight to a verdict has a route of one.
    auto lone = branch(condition(d.config, true), pass, trade);
    Tree short_(lone);
    EXPECT_EQ(short_.evaluate()->aiVerdictType(), AIVerdictType::Trade());
    EXPECT_EQ(route(short_), (std::vector<const AICondition*>{lone.get()}));
    // A condition without an override of its own reports fulfilled.
    auto plain = branch(std::make_shared<PlainCondition>(PlayerColor::Second(), d.config), pass, trade);
    EXPECT_EQ(Tree(plain).evaluate(), trade);
    EXPECT_TRUE(plain->isFulfill());
    // The player model comes from the colour given to the constructor, here Second, and not from a
    // colour the tree chooses.
    EXPECT_EQ(plain->currentPlayerModel(), d.model->playerModelForColor(PlayerColor::Second()));
}

// Follows one condition through a walk, cached calls and a reset, with two independent counters:
// its own evaluations and a value that its script adds to in the flow data.
TEST(DecisionTree, AConditionEvaluatesOnceAndKeepsItsAnswer) {
    Decision d;
    auto same = verdict(AIVerdictType::Influence());
    // The script adds 2 each time it runs, so reservedMoves shows how often that was: 2 after the
    // walk, still 2 after the cached calls, 4 after the reset.
    auto writes =
        branch(condition(d.config, false,
                         [](ScriptedCondition& c) { c.data().setReservedMoves(c.data().reservedMoves() + 2); }),
               same, same);
    EXPECT_FALSE(writes->isEvaluated());
    Tree tree(writes);
    // Both children the same node: the walk goes on there whatever the answer.
    EXPECT_EQ(tree.evaluate(), same);
    EXPECT_EQ(writes->flowData()->reservedMoves(), 2);
    EXPECT_TRUE(writes->isEvaluated());

    // Later calls answer from the cache, even when the situation has changed.
    writes->answer = true;
    EXPECT_FALSE(writes->isFulfill());
    EXPECT_FALSE(writes->isFulfill());
    EXPECT_EQ(writes->evaluations, 1);
    EXPECT_EQ(writes->flowData()->reservedMoves(), 2);

    // Reset asks again; the flow data stays as it was.
    writes->reset();
    EXPECT_FALSE(writes->isEvaluated());
    EXPECT_TRUE(writes->isFulfill());
    EXPECT_EQ(writes->evaluations, 2);
    EXPECT_EQ(writes->flowData()->reservedMoves(), 4);
}

// Reserves, overwrites and subtracts amounts inside a walk and takes a snapshot after each step,
// then reads them again from the next condition.
TEST(DecisionTree, ReservedResourcesOfTheWalk) {
    Decision d;
    std::vector<std::vector<int32_t>> seen;
    // Adds up in seen: materials 3 + 2 = 5, then set to 0, which replaces the sum. Science goes
    // from 0 to -4, as a subtraction is not stopped at zero, and money to 6.
    auto check = condition(d.config, true, [&](ScriptedCondition& c) {
        seen.push_back(reserved(c));
        c.addReservedResourcesForResourceType(*ResourceType::Materials(), 3);
        c.addReservedResourcesForResourceType(*ResourceType::Materials(), 2);
        seen.push_back(reserved(c));
        c.setReservedResourcesForResourceType(*ResourceType::Materials(), 0);
        seen.push_back(reserved(c));
        c.subtractReservedResourcesForResourceType(*ResourceType::Science(), 4);
        c.addReservedResourcesForResourceType(*ResourceType::Money(), 6);
        seen.push_back(reserved(c));
    });
    // A later condition sees the same entries, in the one list of the walk.
    auto later = condition(d.config, true, [&](ScriptedCondition& c) {
        seen.push_back(reserved(c));
        // Materials count although their amount is back at 0: an entry set to 0 stays in the list,
        // which makes three with science and money.
        EXPECT_EQ(c.reservedResources()->size(), 3);
    });
    auto end = verdict(AIVerdictType::Pass());
    // Both conditions answer true, so the walk takes the third argument each time: check, later,
    // end.
    Tree(branch(check, end, branch(later, end, end))).evaluate();
    EXPECT_EQ(seen, (std::vector<std::vector<int32_t>>{{0, 0, 0}, {0, 0, 5}, {0, 0, 0}, {6, -4, 0}, {6, -4, 0}}));
    EXPECT_EQ(check->flowData()->reservedResources(), later->flowData()->reservedResources());
    // All the amounts live in one list under one key, so several changed resources still show as a
    // single written key.
    EXPECT_EQ(check->flowData()->writtenKeys(), (std::vector<std::string>{"reservedResources"}));

    // Money first and materials later, or the other way round, give the same entries.
    auto order = [&](bool moneyFirst) {
        std::vector<int32_t> result;
        auto c = condition(d.config, true, [&](ScriptedCondition& self) {
            if (moneyFirst) self.addReservedResourcesForResourceType(*ResourceType::Money(), 7);
            self.addReservedResourcesForResourceType(*ResourceType::Materials(), 9);
            if (!moneyFirst) self.addReservedResourcesForResourceType(*ResourceType::Money(), 7);
            result = reserved(self);
        });
        Tree(branch(c, end, end)).evaluate();
        return result;
    };
    EXPECT_EQ(order(true), order(false));
    EXPECT_EQ(order(true), (std::vector<int32_t>{7, 0, 9}));

    // Before a walk has handed over its data there is nothing to reserve in.
    auto outside = condition(d.config, true);
    EXPECT_ERROR(outside->reservedResources(), runtime::error::TypeError, kNullReference);
    EXPECT_ERROR(outside->addReservedResourcesForResourceType(*ResourceType::Money(), 1), runtime::error::TypeError,
                 kNullReference);
}

// Lets one condition write plans and a later one read them in the same walk, then checks that a
// walk of another tree, and a second walk of the same tree, get data of their own.
TEST(DecisionTree, PlansPassFromConditionToConditionButNeverToTheNextWalk) {
    Decision d;
    auto end = verdict(AIVerdictType::MakeWar());
    auto a = std::make_shared<tavimore::model::board::HexModel>();
    auto b = std::make_shared<tavimore::model::board::HexModel>();
    b->setColumn(1);
    // The first plans one route and reserves its ship; the second reads both.
    auto planner = condition(d.config, true, [&](ScriptedCondition& c) {
        auto hexes = AIMoveRoute::HexList::create();
        hexes->add(a);
        hexes->add(b);
        auto map = AIRouteMap::create();
        map->add(std::make_shared<AIMoveRoute>(PlayerColor::First(), ShipType::Cruiser(), hexes));
        auto maps = FlowData::List<AIRouteMap>::element_type::create();
        maps->add(map);
        c.data().setAllRouteMaps(maps);
        auto ships = std::make_shared<AIReservedShipsForMove>();
        // Takes the reservation from the route map, so the Cruiser is counted on a, the first hex
        // of the route; reader finds 1 there.
        ships->reserveShipsByMapRoute(*map);
        c.data().setReservedShips(ships);
        auto plan = std::make_shared<AIResearchPlan>();
        plan->initializeWithTechnologyName(1, "starbase", 2);
        c.data().setResearchPlan(plan);
        // A written 0 has to count as present. Below, contains() is true for this key and false
        // for reservedMoves, which no script here sets.
        c.data().setOrbitalsLimit(0);
    });
    // The values start at -1, which none of the checks expects, so a reader that was never reached
    // cannot pass.
    int32_t routeMaps = -1, reservedOnA = -1, science = -1;
    auto reader = condition(d.config, false, [&](ScriptedCondition& c) {
        routeMaps = c.data().allRouteMaps()->size();
        reservedOnA = c.data().reservedShips()->shipsCountReservedForShipType(*ShipType::Cruiser(), a->idx());
        science = c.data().researchPlan()->scienceToTrade();
    });
    Tree first(branch(planner, end, branch(reader, end, end)));
    first.evaluate();
    EXPECT_EQ(routeMaps, 1);
    EXPECT_EQ(reservedOnA, 1);
    EXPECT_EQ(science, 2);
    const FlowData& data = *reader->flowData();
    // The keys come in a fixed order and not in the order of writing: planner sets researchPlan
    // after the route maps and the ships, yet it is listed first.
    EXPECT_EQ(data.writtenKeys(),
              (std::vector<std::string>{"researchPlan", "allRouteMaps", "reservedShips", "orbitalsLimit"}));
    EXPECT_TRUE(data.contains(DecisionTreeFactory::orbitalsLimit()));
    EXPECT_EQ(data.orbitalsLimit(), 0);
    EXPECT_FALSE(data.contains(DecisionTreeFactory::reservedMoves()));

    // Another walk starts from nothing: no plans, no reservations.
    std::vector<std::string> keysSeen = {"not asked"};
    auto fresh = condition(d.config, true, [&](ScriptedCondition& c) {
        keysSeen = c.data().writtenKeys();
        EXPECT_EQ(c.data().allRouteMaps(), nullptr);
        EXPECT_EQ(c.data().reservedShips(), nullptr);
        EXPECT_EQ(reserved(c), (std::vector<int32_t>{0, 0, 0}));
    });
    Tree second(branch(fresh, end, end));
    second.evaluate();
    EXPECT_TRUE(keysSeen.empty());
    EXPECT_NE(fresh->flowData(), reader->flowData());
    // The walk of the second tree has not touched what the first one left with its conditions.
    EXPECT_EQ(reader->flowData()->allRouteMaps()->size(), 1);

    // Walking a graph again gives its conditions new flow data; the route starts afresh.
    auto firstData = planner->flowData();
    first.evaluate();
    EXPECT_NE(planner->flowData(), firstData);
    // The route is planner and reader again. If the second walk appended to the first one's route,
    // there would be 4 entries.
    EXPECT_EQ(route(first).size(), 2u);
}

// Builds graphs that branch would normally not give and checks which error ends each walk, so that
// a badly built graph neither hangs nor returns a null verdict.
TEST(DecisionTree, GraphsThatBreakTheBuildersRulesFailClearly) {
    Decision d;
    auto end = verdict(AIVerdictType::Pass());

    // The only child sits at index 0, the side for false. The condition answers true and asks for
    // index 1 of a list of size 1. Without any child there is not even a list, so the next case
    // fails on the null reference instead.
    auto oneChild = condition(d.config, true);
    oneChild->addChildNode(end);
    EXPECT_ERROR(Tree(oneChild).evaluate(), runtime::error::RangeError, "Index: 1, Size: 1");
    EXPECT_ERROR(Tree(condition(d.config, true)).evaluate(), runtime::error::TypeError, kNullReference);

    // A plain node is neither a condition to go on from nor a verdict to return. A null root below
    // ends with the same message, as there is no verdict there either.
    auto toPlainNode = branch(condition(d.config, true), end, std::make_shared<DecisionTreeNode>());
    EXPECT_ERROR(Tree(toPlainNode).evaluate(), runtime::error::TypeError,
                 "the decision graph's walk ended at a node that is not a verdict");
    EXPECT_ERROR(Tree(nullptr).evaluate(), runtime::error::TypeError,
                 "the decision graph's walk ended at a node that is not a verdict");

    auto loop = condition(d.config, true);
    // The cycle needs loop to exist before its children do, so they are added by the next branch
    // call. Loop answers true and goes to next, next answers false and goes back to loop, which
    // the walk has already passed.
    auto next = branch(condition(d.config, false), loop, end);
    branch(loop, end, next);
    EXPECT_ERROR(Tree(loop).evaluate(), runtime::error::IllegalOperationError,
                 "the decision graph leads back to a condition it passed");
    loop->childNodes()->clear();  // the test's cycle would keep the game alive
}
