// A main action from verdict to requests: a small graph with preset
// conditions is walked, and the choose-action request is followed by the
// requests of the verdict's strategy, as the main-action decision lists
// them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/ai/strategies/StrategyTestSupport.h"
#include "tavimore/logic/ai/strategies/action/AIChooseActionStrategy.h"
#include "tavimore/logic/EconomyRulesFixture.h"
#include "tavimore/logic/ai/strategies/action/AIDiplomacyStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIResearchStrategy.h"
#include "tavimore/logic/ai/strategies/action/AITradeStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIUpgradeStrategy.h"
#include "tavimore/logic/ai/graph/DecisionTreeTestSupport.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/DiplomacyRequest.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/logic/request/action/TradeRequest.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/logic/request/action/research/ArtifactKeyRequest.h"
#include "tavimore/logic/support/AIScenario.h"
#include "tavimore/model/player/AICharacter.h"
#include "tavimore/model/research/technology/TechnologyFactory.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

namespace {

namespace ability = tavimore::model::speciesability;
namespace action = tavimore::logic::ai::strategies::action;
using namespace strategy_test_support;
using decision_tree_test_support::branch;
using decision_tree_test_support::Tree;
using decision_tree_test_support::verdict;
using logic_test_support::AIScenario;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::action::DiplomacyRequest;
using tavimore::logic::request::action::TradeRequest;
using tavimore::logic::request::action::ResearchRequest;
using tavimore::logic::request::action::UpgradeRequest;
using tavimore::logic::request::action::research::ArtifactKeyRequest;
using tavimore::model::player::AICharacter;
using tavimore::model::player::aiplayer::aidecision::AIVerdictType;
using tavimore::model::research::technology::TechnologyFactory;
using tavimore::model::ship::ShipType;
using RequestPtr = std::shared_ptr<quandrel::arbiter::request::Request>;

// The seat (Duduz, trading 3 for 1) offers Explore, Research, Upgrade,
// Trade, Diplomacy and Pass, holds 3 of each resource and owns two artifact
// sectors; four seats, so that alliances are in the game.
struct MainAction : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so the scenario starts afresh and tracks
    // filled in one test do not carry over to the next.
    AIScenario s{game_model_test_support::firstSeats(4)};

    MainAction() {
        auto& actions = *s.player(PlayerColor::First())->availableActions();
        // The list is emptied first because positions count: the choose-action request names an
        // action by its index here. In the order added below, Explore is 0, Research 1, Upgrade 2,
        // Trade 3, Diplomacy 4 and Pass 5, and the tests' chose(...) numbers rest on that. An
        // ability put in the middle shifts all the numbers after it.
        actions.clear();
        actions.add(std::make_shared<ability::ExploreSpeciesAbility>(1, 1));
        actions.add(std::make_shared<ability::ResearchSpeciesAbility>(1));
        actions.add(std::make_shared<ability::UpgradeSpeciesAbility>(2));
        actions.add(std::make_shared<ability::coreability::TradeSpeciesAbility>());
        actions.add(std::make_shared<ability::coreability::DiplomacySpeciesAbility>());
        actions.add(std::make_shared<ability::coreability::PassSpeciesAbility>());
        // At 3 for 1 this is enough of each resource for exactly one exchange, which the trade
        // test relies on.
        for (const auto& type : ResourceType::all()) s.seat(PlayerColor::First()).resources(type, 3);
        // The free hex is looked up again on each turn, after the previous sector has been laid,
        // so that the second sector does not reuse the first one's hex. The artifact key test
        // expects two packets because of these two sectors.
        for (int32_t k = 0; k < 2; ++k) {
            economy_rules_fixture::laySector(*s.model(), economy_rules_fixture::freeHex(*s.model(), 0),
                                             PlayerColor::First(), true);
        }
    }

    // Root: an action-phase test (true); behind it the verdict's condition,
    // which leads to the verdict when fulfilled (or, for onFulfilled false,
    // when not) and to Pass otherwise.
    AIStrategy::RequestsPtr decide(const std::shared_ptr<tavimore::logic::ai::conditions::AICondition>& reason,
                                   const std::shared_ptr<AIVerdictType>& verdictType, bool onFulfilled = true) {
        // The second argument of branch is the way taken when the condition fails, the third the
        // way taken when it holds. With onFulfilled false the two verdicts change places, so the
        // same helper serves conditions whose failure is what calls for the action.
        auto inner = onFulfilled ? branch(reason, verdict(AIVerdictType::Pass()), verdict(verdictType))
                                 : branch(reason, verdict(verdictType), verdict(AIVerdictType::Pass()));
        // The root always holds, so its Pass leaf is never reached and the walk goes on to the
        // inner branch. It is there to put a second condition on the route, ahead of the one with
        // the findings, so a strategy must pick out the condition it needs.
        Tree tree(branch(std::make_shared<FixedCondition>(s.config(), true), verdict(AIVerdictType::Pass()), inner));
        // The walk has to run before the strategies are asked: the preset conditions store their
        // findings while being evaluated, not when constructed.
        auto reached = tree.evaluate();
        const auto& conditions = tree.conditionsRoute();
        auto player = s.player(PlayerColor::First());
        const auto& config = s.config();
        const auto& character = AICharacter::Hard();

        // This list becomes the result, so the choose-action request stands at its head and the
        // follow-up requests are appended behind it. The expected lists depend on that order.
        auto requests =
            action::AIChooseActionStrategy(character, config).requestsForAIVerdict(reached, conditions, player);
        // Stays null when the verdict has no follow-up strategy here, as with Pass.
        AIStrategy::RequestsPtr follow;
        // The branch goes by the verdict the walk reached, not by the verdictType argument, since
        // an unfulfilled reason can end the walk at Pass instead.
        const auto& type = reached->aiVerdictType();
        if (type == AIVerdictType::RD()) {
            follow = action::AIResearchStrategy(character, config).requestsWithConditions(conditions, player);
        } else if (type == AIVerdictType::Trade()) {
            follow = action::AITradeStrategy(character, config).requestsWithConditions(conditions, player);
        } else if (type == AIVerdictType::Alliance()) {
            follow = action::AIDiplomacyStrategy(character, config).requestsWithConditions(conditions, player);
        } else if (type == AIVerdictType::Upgrade()) {
            follow = action::AIUpgradeStrategy(character, config).requestsWithConditions(conditions, player);
        }
        if (follow) {
            for (const auto& request : *follow) requests->add(request);
        }
        return requests;
    }

    // Builds an expected choose-action request for the first player; the index is a position in
    // the action list set up by the constructor.
    static RequestPtr chose(int32_t index) {
        auto request = std::make_shared<ChooseActionRequest>(PlayerColor::First());
        request->setChoseActionIndex(index);
        return request;
    }
};

}  // namespace

TEST_F(MainAction, ResearchWithTheArtifactKeyAddsMaterialsThenScience) {
    const auto& artifactKey = TechnologyFactory::artifactKeyTechnology();
    auto reason = std::make_shared<PresetResearchCondition>(s.config(), true, std::vector<std::string>{artifactKey});
    auto research = std::make_shared<ResearchRequest>();
    // The request stores the technology as an index into the model, not as a name, so the expected
    // value has to come from the same model the strategy reads.
    research->addResearchTechnology(s.model()->idxForTechnologyName(artifactKey));
    // The 2 agrees with the two artifact sectors the fixture lays, and two resources follow. They
    // differ, although two of one kind would also fill the count.
    auto packets = std::make_shared<ArtifactKeyRequest>(2);
    packets->addResource(ResourceType::Materials());
    packets->addResource(ResourceType::Science());
    expectRequests(*decide(reason, AIVerdictType::RD()), {chose(1), research, packets});
}

TEST_F(MainAction, TradeBuysTheTwoMaterialsShortWithScience) {
    // 3 science give a single material; the rest is not bought elsewhere.
    auto reason = std::make_shared<PresetWithoutTradeCondition>(s.config(), false, ResourceType::Materials(), 2);
    // The condition is short of 2 materials, which would cost 6 science at 3 for 1, but the seat
    // holds 3. So 3 science are sold for 1 material. The count in the request is in units sold,
    // not units bought. The 3 money are left alone, which is why a single trade request is
    // expected.
    auto trade = std::make_shared<TradeRequest>();
    trade->setSourceResource(ResourceType::Science());
    trade->setDestResource(ResourceType::Materials());
    trade->setSourceResourcesCount(3);
    // A without-trade condition leads to Trade when it fails.
    expectRequests(*decide(reason, AIVerdictType::Trade(), false), {chose(3), trade});
}

TEST_F(MainAction, AllianceProposesToTheFirstPartner) {
    // Only the materials track has a cube left to give.
    s.seat(PlayerColor::First()).trackFull(ResourceType::Money()).trackFull(ResourceType::Science());
    // Fourth is listed before Second on purpose: the proposal must follow the order of the
    // condition's list, and a choice by seat order would pick Second and fail.
    auto reason = std::make_shared<PresetAllianceCondition>(
        s.config(), true, std::vector<std::shared_ptr<PlayerColor>>{PlayerColor::Fourth(), PlayerColor::Second()});
    auto proposal = std::make_shared<DiplomacyRequest>(PlayerColor::First());
    proposal->setToPlayerColor(PlayerColor::Fourth());
    // With the money and science tracks full, materials is the one resource left to offer.
    proposal->setFromResourceType(ResourceType::Materials());
    expectRequests(*decide(reason, AIVerdictType::Alliance()), {chose(4), proposal});
}

TEST_F(MainAction, UpgradeSendsThePlannedChanges) {
    std::vector<std::shared_ptr<ShipUpgradeInfo>> planned{std::make_shared<ShipUpgradeInfo>(ShipType::Cruiser(), 3, 2),
                                                         std::make_shared<ShipUpgradeInfo>(ShipType::Cruiser(), 5, 4)};
    // The expected request refers to the same info objects as the condition, in the same order.
    // The removal list of the preset condition is left at its empty default, so nothing is added
    // to a removal list here either.
    auto upgrade = std::make_shared<UpgradeRequest>();
    for (const auto& info : planned) upgrade->shipPartsToAdd()->add(info);
    expectRequests(*decide(std::make_shared<PresetUpgradeCondition>(s.config(), true, planned),
                           AIVerdictType::Upgrade()),
                   {chose(2), upgrade});
}

// The research verdict is asked for, but the reason is not fulfilled, so the inner branch ends at
// Pass. No follow-up strategy is run, and the one request left names index 5, the last action in
// the list.
TEST_F(MainAction, PassGivesOnlyTheChooseActionRequest) {
    auto reason = std::make_shared<PresetResearchCondition>(s.config(), false, std::vector<std::string>{});
    expectRequests(*decide(reason, AIVerdictType::RD()), {chose(5)});
}
