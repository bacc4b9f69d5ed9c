// A main action from verdict to requests: a small graph with preset
// conditions is walked, and the choose-action request is followed by the
// requests of the verdict's strategy, as the main-action decision lists
// them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/StrategyTestSupport.h"
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/action/AIChooseActionStrategy.h"
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/action/AIResearchStrategy.h"
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/action/AIUpgradeStrategy.h"
#include "tavimore/logic/player/aiplayer/aidecision/aistrategy/research/TechnologyWeightsTestSupport.h"
#include "tavimore/logic/player/aiplayer/aidecision/decisiontree/DecisionTreeTestSupport.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/logic/request/action/ResearchRequest.h"
#include "tavimore/logic/request/action/UpgradeRequest.h"
#include "tavimore/logic/request/action/research/ArtifactKeyRequest.h"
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
namespace action = tavimore::logic::player::aiplayer::aidecision::aistrategy::action;
using namespace strategy_test_support;
using decision_tree_test_support::branch;
using decision_tree_test_support::Tree;
using decision_tree_test_support::verdict;
using tavimore::logic::request::action::ChooseActionRequest;
using tavimore::logic::request::action::ResearchRequest;
using tavimore::logic::request::action::UpgradeRequest;
using tavimore::logic::request::action::research::ArtifactKeyRequest;
using tavimore::model::player::AICharacter;
using tavimore::model::player::aiplayer::aidecision::AIVerdictType;
using tavimore::model::research::technology::TechnologyFactory;
using tavimore::model::ship::ShipType;
using RequestPtr = std::shared_ptr<quandrel::arbiter::request::Request>;

// The seat offers Explore, Research, Upgrade, Trade, Diplomacy and Pass,
// holds 3 of each resource and two artifact sectors.
struct MainAction : ::testing::Test {
    technology_weights_test_support::WeightGame game;

    MainAction() {
        auto& actions = *game.seat().availableActions();
        // The list is emptied first because a chosen action is given by its position in it. After
        // the additions, Research is at 1, Upgrade at 2 and Pass at 5, the numbers the tests
        // expect; inserting or reordering an action shifts them.
        actions.clear();
        actions.add(std::make_shared<ability::ExploreSpeciesAbility>(1, 1));
        actions.add(std::make_shared<ability::ResearchSpeciesAbility>(1));
        actions.add(std::make_shared<ability::UpgradeSpeciesAbility>(2));
        actions.add(std::make_shared<ability::coreability::TradeSpeciesAbility>());
        actions.add(std::make_shared<ability::coreability::DiplomacySpeciesAbility>());
        actions.add(std::make_shared<ability::coreability::PassSpeciesAbility>());
        // Gives the seat a stock of its own choosing, so the strategies do not depend on what the
        // species starts with.
        for (const auto& type : ResourceType::all()) game.seat().setResources(3, *type);
        // The number of artifact sectors decides how many resource packets the artifact key pays
        // out, two in the research test.
        game.sectors(2, true);
    }

    // Root: an action-phase test (true); behind it the verdict's condition,
    // which leads to the verdict when fulfilled and to Pass otherwise.
    AIStrategy::RequestsPtr decide(const std::shared_ptr<aicondition::AICondition>& reason,
                                   const std::shared_ptr<AIVerdictType>& verdictType) {
        // The middle argument is the branch for an unfulfilled condition, the last one for a
        // fulfilled condition. Swapping them would turn each expected verdict into Pass and the
        // reverse.
        auto inner = branch(reason, verdict(AIVerdictType::Pass()), verdict(verdictType));
        Tree tree(branch(std::make_shared<FixedCondition>(game.config, true), verdict(AIVerdictType::Pass()), inner));
        // Evaluation has to come before the route is read, since walking the tree is what
        // determines which conditions were passed.
        auto reached = tree.evaluate();
        // The strategies get the conditions on the way to the verdict, not just the verdict. The
        // preset condition among them carries the technologies or ship parts that the requests are
        // built from.
        const auto& conditions = tree.conditionsRoute();
        auto player = game.model->playerModelForColor(PlayerColor::First());
        const auto& character = AICharacter::Hard();

        // Turns the verdict into the choose-action request, which must come first in the list: the
        // later requests only make sense once the action has been chosen.
        auto requests = action::AIChooseActionStrategy(character, game.config)
                            .requestsForAIVerdict(reached, conditions, player);
        AIStrategy::RequestsPtr follow;
        const auto& type = reached->aiVerdictType();
        // Only research and upgrade have follow-up requests here. For any other verdict, such as
        // Pass, the pointer stays null and the list ends with the choose-action request.
        if (type == AIVerdictType::RD()) {
            follow = action::AIResearchStrategy(character, game.config).requestsWithConditions(conditions, player);
        } else if (type == AIVerdictType::Upgrade()) {
            follow = action::AIUpgradeStrategy(character, game.config).requestsWithConditions(conditions, player);
        }
        if (follow) {
            // Appended in the strategy's own order, because the tests compare the whole sequence
            // and not just its members.
            for (const auto& request : *follow) requests->add(request);
        }
        return requests;
    }

    // The expected first request, made for First, with the index counted in the action list set up
    // by the fixture.
    static RequestPtr chose(int32_t index) {
        auto request = std::make_shared<ChooseActionRequest>(PlayerColor::First());
        request->setChoseActionIndex(index);
        return request;
    }
};

}  // namespace

TEST_F(MainAction, ResearchWithTheArtifactKeyAddsMaterialsThenScience) {
    const auto& artifactKey = TechnologyFactory::artifactKeyTechnology();
    // The condition is preset as fulfilled and names the artifact key, so the walk ends at the
    // research verdict and the strategy has exactly one technology to research.
    auto reason = std::make_shared<PresetResearchCondition>(game.config, true, std::vector<std::string>{artifactKey});
    auto research = std::make_shared<ResearchRequest>();
    // A research request names its technology by index, so the name is translated through the same
    // model the strategy works on.
    research->addResearchTechnology(game.model->idxForTechnologyName(artifactKey));
    // Two artifact sectors give two packets, and each may be a different resource. The order is
    // part of the expectation: materials first, then science.
    auto packets = std::make_shared<ArtifactKeyRequest>(2);
    packets->addResource(ResourceType::Materials());
    packets->addResource(ResourceType::Science());
    expectRequests(*decide(reason, AIVerdictType::RD()), {chose(1), research, packets});
}

TEST_F(MainAction, UpgradeSendsThePlannedChanges) {
    // The same planned changes feed the condition and the expected request, so the test shows that
    // the strategy passes them on complete and in order.
    std::vector<std::shared_ptr<ShipUpgradeInfo>> planned{std::make_shared<ShipUpgradeInfo>(ShipType::Cruiser(), 3, 2),
                                                         std::make_shared<ShipUpgradeInfo>(ShipType::Cruiser(), 5, 4)};
    auto upgrade = std::make_shared<UpgradeRequest>();
    for (const auto& info : planned) upgrade->shipPartsToAdd()->add(info);
    // Upgrade is the third action of the list, hence index 2, followed by one request that carries
    // both changes.
    expectRequests(*decide(std::make_shared<PresetUpgradeCondition>(game.config, true, planned),
                           AIVerdictType::Upgrade()),
                   {chose(2), upgrade});
}

TEST_F(MainAction, PassGivesOnlyTheChooseActionRequest) {
    // The condition is preset as unfulfilled, so the walk turns off to Pass although research is
    // the verdict behind it. Pass is the sixth action, index 5, and no research request may
    // follow.
    auto reason = std::make_shared<PresetResearchCondition>(game.config, false, std::vector<std::string>{});
    expectRequests(*decide(reason, AIVerdictType::RD()), {chose(5)});
}
