// The upgrade strategy: the planning condition's part changes, as planned.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tavimore/logic/ai/strategies/StrategyTestSupport.h"
#include "tavimore/logic/ai/strategies/action/AIUpgradeStrategy.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using namespace strategy_test_support;
using tavimore::logic::ai::strategies::action::AIUpgradeStrategy;
using tavimore::logic::request::action::UpgradeRequest;
using tavimore::model::player::AICharacter;
using tavimore::model::ship::ShipType;
using Infos = std::vector<std::shared_ptr<ShipUpgradeInfo>>;

// Hands the upgrade strategy a route of preset conditions and checks that one upgrade request
// comes back with the chosen plan's parts to add and to remove. info() makes a single entry and
// upgrade() builds the expected request from two lists of them, in the order given. The plan comes
// from the first fulfilled condition that has one; with none, the request is still sent with both
// lists empty.
std::shared_ptr<ShipUpgradeInfo> info(const std::shared_ptr<ShipType>& type, int32_t part, int32_t slot) {
    return std::make_shared<ShipUpgradeInfo>(type, part, slot);
}

std::shared_ptr<UpgradeRequest> upgrade(const Infos& toAdd, const Infos& toRemove) {
    auto request = std::make_shared<UpgradeRequest>();
    for (const auto& entry : toAdd) request->shipPartsToAdd()->add(entry);
    for (const auto& entry : toRemove) request->shipPartsToRemove()->add(entry);
    return request;
}

struct Upgrade : ::testing::Test {
    logic_test_support::AIScenario s;
    // Takes its config from s, which therefore has to be declared first.
    AIUpgradeStrategy strategy{AICharacter::Medium(), s.config()};

    AIStrategy::RequestsPtr requestsWith(std::vector<std::shared_ptr<tavimore::logic::ai::conditions::AICondition>> conditions) {
        return strategy.requestsWithConditions(route(std::move(conditions)),
                                               s.model()->playerModelForColor(PlayerColor::First()));
    }
};

}  // namespace

TEST_F(Upgrade, TheFirstFulfilledPlanIsSentInItsOrder) {
    // Used twice below, in an unfulfilled condition ahead of the expected plan and in a fulfilled
    // one behind it, so its entries in the request would show a wrong choice in either direction.
    Infos failed{info(ShipType::Cruiser(), 0, 0), info(ShipType::Cruiser(), 1, 1)};
    // Slot 2 comes before slot 0 on purpose of the order check: a request sorted by slot would
    // differ from the plan.
    Infos planned{info(ShipType::Interceptor(), 4, 2), info(ShipType::Interceptor(), 2, 0),
                  info(ShipType::Cruiser(), 4, 3)};
    Infos removed{info(ShipType::Interceptor(), -1, 1)};
    auto requests = requestsWith({std::make_shared<FixedCondition>(s.config(), true),
                                  std::make_shared<PresetUpgradeCondition>(s.config(), false, failed),
                                  std::make_shared<PresetUpgradeCondition>(s.config(), true, planned, removed),
                                  std::make_shared<PresetUpgradeCondition>(s.config(), true, failed)});
    expectRequests(*requests, {upgrade(planned, removed)});
}

TEST_F(Upgrade, WithoutAFulfilledPlanTheRequestChangesNothing) {
    auto requests = requestsWith({std::make_shared<PresetUpgradeCondition>(
        s.config(), false, Infos{info(ShipType::Cruiser(), 0, 0), info(ShipType::Cruiser(), 1, 1)})});
    expectRequests(*requests, {upgrade({}, {})});
    // An empty route ends in the same request as a route whose only plan is not fulfilled.
    expectRequests(*requestsWith({}), {upgrade({}, {})});
}
