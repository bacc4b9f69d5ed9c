// The move strategy: this action's activations spent on the planned routes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "orvik/object/ObjectUtil.h"
#include "support/StreamTestSupport.h"
#include "tavimore/logic/ai/strategies/AIStrategyFactory.h"
#include "tavimore/logic/ai/strategies/StrategyTestSupport.h"
#include "tavimore/logic/ai/strategies/action/AIMoveStrategy.h"
#include "tavimore/logic/ai/graph/FlowData.h"
#include "tavimore/logic/ai/conditions/CanMoveFleetToTargetAICondition.h"
#include "tavimore/logic/ai/conditions/IsUpkeepToAcceptAICondition.h"
#include "tavimore/logic/ai/conditions/MilitaryConditionTestSupport.h"
#include "tavimore/logic/request/action/MoveRequest.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"

namespace {

using namespace strategy_test_support;
using namespace logic_test_support::scenario;
using logic_test_support::AIScenario;
using military_condition_test_support::routeMapsOf;
using military_condition_test_support::routeOf;
using tavimore::logic::ai::strategies::AIStrategyFactory;
using tavimore::logic::ai::strategies::action::AIMoveStrategy;
using tavimore::logic::ai::graph::FlowData;
using tavimore::logic::request::action::MoveRequest;
using tavimore::model::player::AICharacter;
using tavimore::model::player::aiplayer::aidecision::AIMoveRoute;
using tavimore::model::ship::ShipType;
using tavimore::model::speciesability::MoveSpeciesAbility;
using RoutePtr = std::shared_ptr<AIMoveRoute>;
using Move = std::tuple<std::shared_ptr<ShipType>, int32_t, int32_t>;

// The move-to-target condition with the walk's route maps in its flow data.
class PresetTargetCondition : public tavimore::logic::ai::conditions::CanMoveFleetToTargetAICondition {
public:
    // Takes the place of the walk: the flow data is shared with the test, which fills in the route
    // maps later, and the answer is fixed in advance.
    PresetTargetCondition(const AIConfig& config, bool answer, std::shared_ptr<FlowData> flow)
        : CanMoveFleetToTargetAICondition(PlayerColor::First(), config), _answer(answer) {
        setFlowData(std::move(flow));
    }
    // Calls the base class directly and so skips the real check for a fleet and a target. The
    // preset answer is set afterwards, so that it is the one that stands.
    void evaluate() override {
        AICondition::evaluate();
        setResult(_answer);
    }

private:
    bool _answer;
};

// Brings the number of actions the upkeep allows to the strategy through the shared flow data. Its
// evaluation skips the real upkeep calculation as well.
class PresetUpkeepCondition : public tavimore::logic::ai::conditions::IsUpkeepToAcceptAICondition {
public:
    PresetUpkeepCondition(const AIConfig& config, std::shared_ptr<FlowData> flow)
        : IsUpkeepToAcceptAICondition(PlayerColor::First(), config) {
        setFlowData(std::move(flow));
    }
    void evaluate() override { AICondition::evaluate(); }
};

// The whole model written out as text. Comparing it before and after a call reveals a change
// anywhere in the model, not just in the ships.
std::string modelText(const AIScenario& s) {
    return stream_test_support::written(runtime::Value(s.model())).toJSONString();
}

// First's blueprints: interceptors at speed 1 unless a test changes them,
// cruisers at 2, starbases (no drive) at 0. The hexes h[0..6] run in a line.
struct MoveTest : ::testing::Test {
    // The scenario must stay declared before the strategy, which is initialised from its
    // configuration; members are built in the order of declaration.
    AIScenario s;
    AIMoveStrategy strategy{AICharacter::Medium(), s.config()};
    const std::shared_ptr<PlayerColor>& first = PlayerColor::First();
    std::shared_ptr<FlowData> flow = std::make_shared<FlowData>();
    std::vector<int32_t> h{0};

    void SetUp() override {
        // Each hex is found from the one before it, starting at the centre with index 0, so h ends
        // with seven entries.
        for (int32_t i = 1; i < 7; ++i) h.push_back(s.next(h.back(), F()));
        drive(ShipType::Interceptor(), "nuclear-drive");
        drive(ShipType::Cruiser(), "fusion-drive");
        // The expected activations in the tests rest on these speeds. ASSERT is allowed in SetUp
        // but not in a constructor, and a failure here keeps the test body from running.
        ASSERT_EQ(speedOf(ShipType::Interceptor()), 1);
        ASSERT_EQ(speedOf(ShipType::Cruiser()), 2);
        ASSERT_EQ(speedOf(ShipType::Starbase()), 0);
    }
    // Swaps whatever drive the blueprint has for the named one, in every slot that holds one.
    // Empty slots are skipped, and a blueprint without a drive stays as it is.
    void drive(const std::shared_ptr<ShipType>& type, const std::string& name) {
        auto design = s.model()->shipDesignForTypeAndPlayerColor(*type, first);
        for (int32_t slot = 0; slot < design->size(); ++slot) {
            auto part = design->shipPartAtIndex(slot);
            if (part && part->name().find("drive") != std::string::npos) {
                design->setShipPart(s.model()->shipPartForName(name), slot);
            }
        }
    }
    int32_t speedOf(const std::shared_ptr<ShipType>& type) {
        return s.model()->shipDesignForTypeAndPlayerColor(*type, first)->speed();
    }
    // Adds an offer behind those already there. A second call therefore does not replace the
    // first; clear the list for that.
    void offerMoves(int32_t factor) {
        s.player(first)->availableActions()->add(std::make_shared<MoveSpeciesAbility>(factor));
    }
    // A route of the type over the first `length` steps of the line, from
    // position `from`.
    RoutePtr line(const std::shared_ptr<ShipType>& type, int32_t length, int32_t from = 0) {
        // A route of n steps has n + 1 hexes: length 4 from position 1 covers h[1] to h[5].
        // Position plus length may not exceed 6, the last index of the line.
        std::vector<int32_t> hexes(h.begin() + from, h.begin() + from + length + 1);
        return routeOf(s, first, type, hexes);
    }
    // A negative potential leaves the upkeep condition out of the route altogether, which is
    // different from a condition that allows 0 actions. Both conditions share one flow, so the
    // maps and the potential are set on it before the strategy reads them.
    AIStrategy::RequestsPtr requestsWith(std::vector<std::vector<RoutePtr>> maps, int32_t potential = -1) {
        flow->setAllRouteMaps(routeMapsOf(std::move(maps)));
        std::vector<std::shared_ptr<tavimore::logic::ai::conditions::AICondition>> conditions;
        if (potential >= 0) {
            flow->setPotentialInfluencesToUse(potential);
            conditions.push_back(std::make_shared<PresetUpkeepCondition>(s.config(), flow));
        }
        conditions.push_back(std::make_shared<PresetTargetCondition>(s.config(), true, flow));
        return strategy.requestsWithConditions(route(std::move(conditions)), s.player(first));
    }
    std::shared_ptr<MoveRequest> expected(int32_t factor, const std::vector<Move>& moves) {
        auto request = std::make_shared<MoveRequest>(factor);
        for (const auto& [type, source, destination] : moves) request->addMove(type, source, destination);
        return request;
    }
};

}  // namespace

// The interceptor needs 1 activation for its step, the cruiser 4 / 2 = 2 for its four, together
// the 3 on offer.
TEST_F(MoveTest, APlanThatFitsIsFlownWhole) {
    offerMoves(3);
    auto a = line(ShipType::Interceptor(), 1);
    auto b = line(ShipType::Cruiser(), 4, 1);
    expectRequests(*requestsWith({{a, b}}),
                   {expected(3, {{ShipType::Interceptor(), h[0], h[1]}, {ShipType::Cruiser(), h[1], h[5]}})});
    int32_t remaining = 3;
    // Called directly to see the count, which is passed by reference and reduced by what the moves
    // cost: 3 - 1 - 2 = 0.
    strategy.movesBasedOnRouteMap(*routeMapsOf({{a, b}})->at(0), remaining, s.player(first), s.config());
    EXPECT_EQ(remaining, 0);
}

TEST_F(MoveTest, APlanTheFurtherActionsCanFinishIsStarted) {
    offerMoves(2);
    // Needs 1 + 2 = 3 with 2 left now and 4 within reach of two actions.
    auto a = line(ShipType::Interceptor(), 1);
    auto b = line(ShipType::Cruiser(), 4, 2);
    // The interceptor uses one of the two activations. The other takes the cruiser one hex along
    // its unfinished route, from h[2] to h[3].
    expectRequests(*requestsWith({{a, b}}, 2),
                   {expected(2, {{ShipType::Interceptor(), h[0], h[1]}, {ShipType::Cruiser(), h[2], h[3]}})});
    int32_t remaining = 2;
    // The strategy still holds the two potential actions from the call above, so this direct call
    // judges the plan by the same reach.
    strategy.movesBasedOnRouteMap(*routeMapsOf({{a, b}})->at(0), remaining, s.player(first), s.config());
    EXPECT_EQ(remaining, 0);
}

TEST_F(MoveTest, APlanBeyondReachIsBroughtCloserStoppingShort) {
    offerMoves(2);
    // Needs 1 + 2 + 2 = 5 with a reach of 2: the one-step route stays, the
    // next advances two hexes of its three and spends everything.
    auto a = line(ShipType::Interceptor(), 1);
    auto b = line(ShipType::Cruiser(), 4);
    auto c = line(ShipType::Cruiser(), 4, 1);
    // One action, none and no upkeep condition at all must give the same answer, as this action's
    // two activations are available in each case. Route c gets nothing because b has used them up.
    for (int32_t potential : {1, 0, -1}) {
        SCOPED_TRACE(potential);
        expectRequests(*requestsWith({{a, b, c}}, potential), {expected(2, {{ShipType::Cruiser(), h[0], h[2]}})});
    }
    // With no further action to pay for, a plan needing 3 is beyond reach.
    expectRequests(*requestsWith({{a, line(ShipType::Cruiser(), 4, 2)}}, 1),
                   {expected(2, {{ShipType::Cruiser(), h[2], h[4]}})});
}

// The first map costs 4 / 2 = 2 activations, which is all there is. With 3 on offer the late
// interceptor gets the remaining one, and the third map still finds nothing: 3 - 2 - 1 = 0.
TEST_F(MoveTest, ALaterRouteMapGetsOnlyWhatIsLeft) {
    offerMoves(2);
    auto whole = line(ShipType::Cruiser(), 4);
    auto late = line(ShipType::Interceptor(), 1, 3);
    expectRequests(*requestsWith({{whole}, {late}}), {expected(2, {{ShipType::Cruiser(), h[0], h[4]}})});
    offerMoves(3);
    // The move factor is the first offered Move action's.
    expectRequests(*requestsWith({{whole}, {late}, {line(ShipType::Interceptor(), 2)}}),
                   {expected(2, {{ShipType::Cruiser(), h[0], h[4]}})});
    // Removes the offer with factor 2; without this the one with factor 3 would stay second and be
    // ignored.
    s.player(PlayerColor::First())->availableActions()->clear();
    offerMoves(3);
    expectRequests(*requestsWith({{whole}, {late}, {line(ShipType::Interceptor(), 2)}}),
                   {expected(3, {{ShipType::Cruiser(), h[0], h[4]}, {ShipType::Interceptor(), h[3], h[4]}})});
}

// Six steps at speed 3 need two activations and there is one. Three potential actions make the
// plan one to start, without them it is beyond reach, but the ship moves a single hex either way.
TEST_F(MoveTest, AFastShipAdvancesOneHexPerActivation) {
    offerMoves(1);
    drive(ShipType::Interceptor(), "tachyon-drive");
    ASSERT_EQ(speedOf(ShipType::Interceptor()), 3);
    auto fast = line(ShipType::Interceptor(), 6);
    expectRequests(*requestsWith({{fast}}, 3), {expected(1, {{ShipType::Interceptor(), h[0], h[1]}})});
    expectRequests(*requestsWith({{fast}}), {expected(1, {{ShipType::Interceptor(), h[0], h[1]}})});
}

// A starbase has speed 0, so no number of activations finishes its route and the map's count is
// the helper's unreachable value. Alone in its map it gives no moves and leaves the 2 activations
// unspent.
TEST_F(MoveTest, AShipThatCannotMoveNeverDividesByZeroAndIsNotSent) {
    offerMoves(2);
    auto starbase = line(ShipType::Starbase(), 2);
    auto cruiser = line(ShipType::Cruiser(), 3, 1);
    int32_t remaining = 2;
    auto map = routeMapsOf({{starbase, cruiser}})->at(0);
    ASSERT_EQ(s.helper()->movesCountOfRoadMap(*map, s.config()),
              tavimore::logic::ai::helper::AIHelperNode::unreachable());
    EXPECT_TRUE(strategy.movesBasedOnRouteMap(*routeMapsOf({{starbase}})->at(0), remaining, s.player(first),
                                              s.config())->isEmpty());
    EXPECT_EQ(remaining, 2);
    // The others of its map still advance, whatever the further actions.
    for (int32_t potential : {0, 2, 2147483647}) {
        SCOPED_TRACE(potential);
        expectRequests(*requestsWith({{starbase, cruiser}}, potential),
                       {expected(2, {{ShipType::Cruiser(), h[1], h[2]}})});
    }
}

// The flow data holds a usable map, but the condition carrying it is not fulfilled, so the map
// must be ignored. The answer is still one request with the offered factor, just without moves.
TEST_F(MoveTest, WithoutAFulfilledTargetConditionNothingMoves) {
    offerMoves(2);
    flow->setAllRouteMaps(routeMapsOf({{line(ShipType::Cruiser(), 2)}}));
    auto requests = strategy.requestsWithConditions(
        route({std::make_shared<FixedCondition>(s.config(), true),
               std::make_shared<PresetTargetCondition>(s.config(), false, flow)}),
        s.player(first));
    expectRequests(*requests, {expected(2, {})});
    expectRequests(*strategy.requestsWithConditions(route({}), s.player(first)), {expected(2, {})});
    // A map without routes adds nothing.
    expectRequests(*requestsWith({{}}), {expected(2, {})});
}

TEST_F(MoveTest, TheSameModelGivesTheSameAnswerAndStaysUnchanged) {
    offerMoves(2);
    const std::string before = modelText(s);
    // Builds new routes at each call, so the second run does not depend on anything the first may
    // have done to its route objects.
    auto maps = [&]() -> std::vector<std::vector<RoutePtr>> {
        return {{line(ShipType::Interceptor(), 1), line(ShipType::Cruiser(), 4, 2)}, {line(ShipType::Cruiser(), 2)}};
    };
    auto once = requestsWith(maps(), 2);
    EXPECT_EQ(modelText(s), before);
    auto twice = requestsWith(maps(), 2);
    EXPECT_EQ(modelText(s), before);
    expectRequests(*twice, {once->at(0)});
    EXPECT_EQ(strategy.potentialActions(), 2);
    requestsWith(maps());
    // Without an upkeep condition the number goes back to 0; the 2 from the earlier calls must not
    // linger in the strategy and widen its reach.
    EXPECT_EQ(strategy.potentialActions(), 0);
}

TEST_F(MoveTest, TheFactoryGivesEverySpeciesThisStrategy) {
    AIStrategyFactory factory;
    auto profile = std::make_shared<tavimore::model::player::AIPlayerProfile>("seat", AICharacter::Beginner());
    // The two seats play different species, but both must get the common class. A second call has
    // to return another object, so the seats do not share the state the strategy keeps between
    // calls.
    for (const auto& color : {PlayerColor::First(), PlayerColor::Second()}) {
        auto species = s.player(color)->species();
        auto made = factory.aiMoveStrategyForSpeciesProfile(species, profile, s.config());
        EXPECT_EQ(orvik::object::ObjectUtil::getClass(runtime::Value(made)).qualifiedName(),
                  "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action::AIMoveStrategy");
        EXPECT_NE(made, factory.aiMoveStrategyForSpeciesProfile(species, profile, s.config()));
        EXPECT_EQ(made->aiCharacter(), AICharacter::Beginner());
        EXPECT_EQ(made->aiConfig().gameModel(), s.model());
    }
}
