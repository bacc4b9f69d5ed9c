/*
 * Computes a whole turn's answers in one pass. The decision tree gives a verdict and the route of
 * conditions behind it; the choose strategy turns these into an action choice, which is appended
 * first. If the chosen action fits the verdict, followUpRequests asks the matching strategy for
 * the action's own requests, and an exploration that reports discoveries gets discovery answers
 * last. The order of the appends is the order of the answers, so the steps of compute cannot be
 * swapped freely.
 */
#include "tavimore/logic/ai/decisions/ChooseActionAIDecision.h"

#include <cstdint>
#include <utility>

#include "orvik/collection/ArrayList.h"
#include "orvik/record/FieldTable.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/ai/strategies/AIStrategyFactory.h"
#include "tavimore/logic/ai/strategies/action/AIBuildStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIChooseActionStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIColonizeStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIDiplomacyStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIExploreStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIInfluenceStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIMoveStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIResearchStrategy.h"
#include "tavimore/logic/ai/strategies/action/AITradeStrategy.h"
#include "tavimore/logic/ai/strategies/action/AIUpgradeStrategy.h"
#include "tavimore/logic/ai/strategies/discovery/AIDiscoveryStrategy.h"
#include "tavimore/logic/ai/trees/CommonDecisionTree.h"
#include "tavimore/logic/ai/trees/DecisionTree.h"
#include "tavimore/logic/ai/trees/DecisionTreeFactory.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/model/player/AIPlayerProfile.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetFactory.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeScheduleFactory.h"
#include "tavimore/model/player/aiplayer/aidecision/AIVerdictType.h"

namespace tavimore::logic::ai::decisions {

namespace action = ai::strategies::action;
using Verdict = model::player::aiplayer::aidecision::AIVerdictType;
using Conditions = orvik::collection::TypedList<ai::conditions::AICondition>;
using RequestsPtr = ai::strategies::AIStrategy::RequestsPtr;

ORVIK_DEFINE_CLASS(ChooseActionAIDecision, "com.veltrane.logic.player.aiplayer.aidecision::ChooseActionAIDecision",
                   AIDecision)

const orvik::record::FieldTable<ChooseActionAIDecision>& ChooseActionAIDecision::fields() {
    // The two factories are stored with the decision because compute may run on a decision read
    // back from the stream and still needs them to build the tree.
    static const orvik::record::FieldTable<ChooseActionAIDecision> table =
        orvik::record::FieldTable<ChooseActionAIDecision>()
            .inherit(AIDecision::fields())
            .object("aiShipSetFactory", &ChooseActionAIDecision::_aiShipSetFactory)
            .object("aiUpgradeScheduleFactory", &ChooseActionAIDecision::_aiUpgradeScheduleFactory);
    return table;
}

ChooseActionAIDecision::ChooseActionAIDecision() { fields().setDefaults(*this); }

ChooseActionAIDecision::ChooseActionAIDecision(AIShipSetFactoryPtr aiShipSetFactory,
                                               AIUpgradeScheduleFactoryPtr aiUpgradeScheduleFactory)
    : ChooseActionAIDecision() {
    // Assigned after the delegated constructor has set the defaults, which would otherwise
    // overwrite them.
    _aiShipSetFactory = std::move(aiShipSetFactory);
    _aiUpgradeScheduleFactory = std::move(aiUpgradeScheduleFactory);
}

ChooseActionAIDecision::~ChooseActionAIDecision() = default;

std::shared_ptr<ai::trees::DecisionTree> ChooseActionAIDecision::decisionTreeForPlayerModel(
    const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) {
    // The two stored factories are used here and nowhere else in compute, so an override that
    // builds its own tree can do without them.
    return ai::trees::DecisionTreeFactory().decisionTreeForPlayerModel(playerModel, _aiShipSetFactory,
                                                                          _aiUpgradeScheduleFactory, aiConfig);
}

namespace {

// A null list and an empty one count the same: both mean the strategy gave no answer.
bool holdsAny(const RequestsPtr& requests) { return requests && !requests->isEmpty(); }

// The answers of the verdict's strategy, or, when it gives none, the
// strategy's own answer of doing nothing (the request the action's state
// accepts as "nothing done"). `discoveries` is set by the exploration.
RequestsPtr followUpRequests(const Verdict& verdict, const ai::strategies::AIStrategyFactory& strategies,
                             const std::shared_ptr<Conditions>& route,
                             const model::player::PlayerModelPtr& playerModel,
                             const std::shared_ptr<model::player::AIPlayerProfile>& profile, const helper::AIConfig& aiConfig,
                             int32_t& discoveries) {
    // Dereferenced without a check, since compute has already passed the same pointer through
    // RulesSupport::present.
    const auto& player = *playerModel;
    const auto& species = player.species();
    // The fallback comes in as a callable, so its request is built only when the answers are
    // missing. Both returns must have the same type, as the lambda declares none: the list made by
    // create has to match RequestsPtr.
    auto orNothing = [](const RequestsPtr& answers, auto nothing) {
        if (holdsAny(answers)) return answers;
        auto list = ai::strategies::AIStrategy::Requests::create();
        list->add(nothing());
        return list;
    };
    // Verdict kinds are compared by address, which works as long as each kind is one shared
    // object. A separate copy of a kind would match no branch and end in the null return, as Pass
    // does.
    if (&verdict == Verdict::Expand().get()) {
        auto strategy = strategies.aiExploreStrategyForSpeciesProfile(species, profile, aiConfig);
        // discoveries goes in by reference and is read by compute afterwards. The fallback does
        // not reset it, so the count is whatever the strategy call left there.
        return orNothing(strategy->requestsWithConditions(route, playerModel, discoveries),
                         [&] { return strategy->nothingToExploreRequest(); });
    }
    if (&verdict == Verdict::Manage().get()) {
        auto strategy = strategies.aiColonizeStrategyForSpeciesProfile(species, profile, aiConfig);
        return orNothing(strategy->requestsWithConditions(route, playerModel), [&] {
            // The empty answer is a cancelled one: the flag is true, the list of colonizations is
            // empty, and the colony ship count is the player's current one.
            return strategy->colonizeRequestWithIsCanceled(true, action::AIColonizeStrategy::ColonizationInfos::create(),
                                                           player.currentColonyShips());
        });
    }
    if (&verdict == Verdict::Alliance().get()) {
        auto strategy = strategies.aiDiplomacyStrategyForSpeciesProfile(species, profile, aiConfig);
        // Even the empty answer names the player's own color; the other two arguments are null.
        return orNothing(strategy->requestsWithConditions(route, playerModel),
                         [&] { return strategy->diplomacyRequestWithPlayerColor(player.color(), nullptr, nullptr); });
    }
    if (&verdict == Verdict::RD().get()) {
        auto strategy = strategies.aiResearchStrategyForSpeciesProfile(species, profile, aiConfig);
        return orNothing(strategy->requestsWithConditions(route, playerModel),
                         [&] { return strategy->researchRequestWithTechnology({}); });
    }
    if (&verdict == Verdict::Trade().get()) {
        auto strategy = strategies.aiTradeStrategyForSpeciesProfile(species, profile, aiConfig);
        return orNothing(strategy->requestsWithConditions(route, playerModel),
                         [&] { return strategy->tradeRequestWithSourceResource(nullptr, nullptr, 0); });
    }
    if (&verdict == Verdict::Mobilize().get()) {
        auto strategy = strategies.aiBuildStrategyForSpeciesProfile(species, profile, aiConfig);
        return orNothing(strategy->requestsWithConditions(route, playerModel),
                         [&] { return strategy->buildRequestWithShipsToBuild(nullptr, nullptr, playerModel); });
    }
    if (&verdict == Verdict::Upgrade().get()) {
        auto strategy = strategies.aiUpgradeStrategyForSpeciesProfile(species, profile, aiConfig);
        return orNothing(strategy->requestsWithConditions(route, playerModel),
                         [&] { return strategy->upgradeRequestWithShipPartsToAdd(nullptr, nullptr, player); });
    }
    // Fortify takes the Move action as MakeWar does.
    if (&verdict == Verdict::MakeWar().get() || &verdict == Verdict::Fortify().get()) {
        auto strategy = strategies.aiMoveStrategyForSpeciesProfile(species, profile, aiConfig);
        // The fallback passes an empty list of moves, not null as the build and upgrade fallbacks
        // do for their lists.
        return orNothing(strategy->requestsWithConditions(route, playerModel), [&] {
            return strategy->moveRequestWithMoves(action::AIMoveStrategy::Moves::create(), playerModel);
        });
    }
    if (&verdict == Verdict::Influence().get()) {
        auto strategy = strategies.aiInfluenceStrategyForSpeciesProfile(species, profile, aiConfig);
        return orNothing(strategy->requestsWithConditions(route, playerModel), [&] {
            // Two separate empty lists: nothing to add and nothing for the second argument either.
            return strategy->influenceRequestWithHexIndexesToAdd(orvik::collection::ArrayList::create(),
                                                                 orvik::collection::ArrayList::create());
        });
    }
    // appendComputed ignores a null list, so a verdict without a branch above adds no answer.
    return nullptr;  // Pass: nothing follows
}

}  // namespace

void ChooseActionAIDecision::compute(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig) {
    AIDecision::compute(playerModel, aiConfig);
    const auto& player = RulesSupport::present(playerModel);
    // One factory serves the choice, the follow-up and the discovery strategies of this call.
    ai::strategies::AIStrategyFactory strategies;
    auto graph = decisionTreeForPlayerModel(playerModel, aiConfig);
    // graph owns the tree for the rest of the function; tree is just a reference into it.
    auto& tree = RulesSupport::present(graph);
    auto verdict = tree.evaluate();
    // Both the verdict and its kind are checked, so a tree that ends without either stops here
    // with the null-reference error, before anything is appended.
    const auto& verdictType = RulesSupport::present(RulesSupport::present(verdict).aiVerdictType());
    // Read after evaluate, then given to both the choice and the follow-up, so the two work from
    // the same route.
    auto route = tree.conditionsRoute();

    auto profile = aiPlayerProfileOf(player);
    auto choose = strategies.aiChooseStrategyStrategyForSpeciesProfile(player.species(), profile, aiConfig);
    auto chosen = choose->requestsForAIVerdict(verdict, route, playerModel);
    // Appended before the checks below, so the early return still leaves the choice in the list.
    appendComputed(chosen);

    // Follow-ups only when an action of the verdict's kind was chosen: after
    // the fallback to Pass (or no action at all) the game asks nothing more.
    auto choice = holdsAny(chosen) ? std::dynamic_pointer_cast<request::action::ChooseActionRequest>(chosen->at(0))
                                   : nullptr;
    // Required even when nothing was chosen: a null list of actions is an error, not a reason to
    // return.
    const auto& actions = RulesSupport::present(player.availableActions());
    // Without a choice the index is unsetIndex, which must lie outside the list for the next test
    // to stop there.
    const int32_t index = choice ? choice->choseActionIndex() : request::action::ChooseActionRequest::unsetIndex();
    // The order matters: the range is tested before at, and the entry for null before it is
    // dereferenced. With 4 actions, index 4 returns at once, while index 3 goes on to the null and
    // kind tests.
    if (index < 0 || index >= actions.size() || !actions.at(index) ||
        !choose->isAIVerdict(verdictType, *actions.at(index))) {
        return;
    }

    // Starts at 0 and is touched by the Expand branch alone, so other verdicts leave it at 0.
    int32_t discoveries = 0;
    appendComputed(followUpRequests(verdictType, strategies, route, playerModel, profile, aiConfig, discoveries));
    // If exploring leaves 2 here, the discovery strategy is asked for 2 after the explore answers
    // are in the list; at 0 it is not made at all.
    if (&verdictType == Verdict::Expand().get() && discoveries > 0) {
        auto discovery = strategies.aiDiscoveryStrategyForSpeciesProfile(player.species(), profile, aiConfig);
        appendComputed(discovery->requests(playerModel, discoveries));
    }
}

}  // namespace tavimore::logic::ai::decisions
