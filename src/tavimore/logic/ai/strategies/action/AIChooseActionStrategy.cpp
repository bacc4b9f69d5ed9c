/*
 * Turns an AI verdict into the request that picks one of the seat's available actions. The request
 * builder hands the player's action list to an index search, which tests the actions one by one
 * against a fixed table pairing verdict types with ability classes. When nothing on offer fits the
 * verdict, the same list is searched again for Pass. The strategy keeps no state of its own
 * between calls, so the answer depends only on the verdict and the list passed in.
 */
#include "tavimore/logic/ai/strategies/action/AIChooseActionStrategy.h"

#include <array>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "runtime/ClassInfo.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/request/action/ChooseActionRequest.h"
#include "tavimore/model/speciesability/BuildSpeciesAbility.h"
#include "tavimore/model/speciesability/ExploreSpeciesAbility.h"
#include "tavimore/model/speciesability/InfluenceSpeciesAbility.h"
#include "tavimore/model/speciesability/MoveSpeciesAbility.h"
#include "tavimore/model/speciesability/ResearchSpeciesAbility.h"
#include "tavimore/model/speciesability/UpgradeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/ColonizeSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/DiplomacySpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/PassSpeciesAbility.h"
#include "tavimore/model/speciesability/coreability/TradeSpeciesAbility.h"

namespace tavimore::logic::ai::strategies::action {

namespace ability = model::speciesability;
using request::action::ChooseActionRequest;

ORVIK_DEFINE_CLASS(AIChooseActionStrategy,
                   "com.veltrane.logic.player.aiplayer.aidecision.aistrategy.action::AIChooseActionStrategy",
                   AIStrategy)

namespace {

// Both columns are functions, not values: building the table fetches neither a verdict object nor
// a class record, and each is asked for only when a row is tested.
struct VerdictRow {
    const std::shared_ptr<AIChooseActionStrategy::VerdictType>& (*verdict)();
    const runtime::ClassInfo& (*action)();
};

// One row per verdict, in the enumeration's order.
const std::array<VerdictRow, 11>& verdictTable() {
    using V = AIChooseActionStrategy::VerdictType;
    // The size is written out by hand. Removing a row without lowering it would leave null
    // function pointers at the end, which isAIVerdict would call once no earlier row matched; an
    // extra row does not compile until the size is raised.
    static const std::array<VerdictRow, 11> table{{
        {&V::Expand, &ability::ExploreSpeciesAbility::staticClass},
        {&V::Mobilize, &ability::BuildSpeciesAbility::staticClass},
        {&V::Fortify, &ability::MoveSpeciesAbility::staticClass},
        {&V::Manage, &ability::coreability::ColonizeSpeciesAbility::staticClass},
        {&V::MakeWar, &ability::MoveSpeciesAbility::staticClass},
        {&V::RD, &ability::ResearchSpeciesAbility::staticClass},
        {&V::Alliance, &ability::coreability::DiplomacySpeciesAbility::staticClass},
        {&V::Pass, &ability::coreability::PassSpeciesAbility::staticClass},
        {&V::Trade, &ability::coreability::TradeSpeciesAbility::staticClass},
        {&V::Upgrade, &ability::UpgradeSpeciesAbility::staticClass},
        {&V::Influence, &ability::InfluenceSpeciesAbility::staticClass},
    }};
    return table;
}

}  // namespace

AIChooseActionStrategy::AIChooseActionStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig)
    : AIStrategy(std::move(aiCharacter), aiConfig) {}

AIChooseActionStrategy::~AIChooseActionStrategy() = default;

AIStrategy::RequestsPtr AIChooseActionStrategy::requestsForAIVerdict(const ai::graph::AIVerdictPtr& aiVerdict,
                                                                     const std::shared_ptr<Conditions>& /*conditions*/,
                                                                     const model::player::PlayerModelPtr& playerModel) {
    const auto& player = RulesSupport::present(playerModel);
    auto request = std::make_shared<ChooseActionRequest>(player.color());
    // The index is a position in the player's own list, with null entries counted, so it has
    // meaning only against that list in the same order.
    request->setChoseActionIndex(
        actionIndexForAIVerdict(RulesSupport::present(aiVerdict), RulesSupport::present(player.availableActions())));
    auto result = Requests::create();
    result->add(request);
    return result;
}

int32_t AIChooseActionStrategy::actionIndexForAIVerdict(const ai::graph::AIVerdict& aiVerdict,
                                                        const Actions& availableActions) {
    const auto& verdictType = RulesSupport::present(aiVerdict.aiVerdictType());
    // For the actions Explore, Move, Pass, a MakeWar verdict stops here at index 1. A Trade
    // verdict matches nothing, and the loop below then returns 2.
    for (int32_t index = 0; index < availableActions.size(); ++index) {
        const auto& action = availableActions.at(index);
        if (action && isAIVerdict(verdictType, *action)) return index;
    }
    const runtime::ClassInfo& passClass = ability::coreability::PassSpeciesAbility::staticClass();
    for (int32_t index = 0; index < availableActions.size(); ++index) {
        const auto& action = availableActions.at(index);
        // Pass is compared by exact class here, whereas isAIVerdict also accepts derived classes;
        // an action merely derived from Pass is not taken as the fallback.
        if (action && &action->getClass() == &passClass) return index;
    }
    return ChooseActionRequest::unsetIndex();
}

bool AIChooseActionStrategy::isAIVerdict(const VerdictType& aiVerdictType,
                                         const model::speciesability::SpeciesAbility& actionSpeciesAbility) {
    for (const auto& row : verdictTable()) {
        // Verdict types are matched by object identity, so the caller must pass the shared
        // instance that the table's accessor returns, not an equal copy. The first matching row
        // decides alone.
        if (row.verdict().get() == &aiVerdictType) return row.action().isInstance(actionSpeciesAbility);
    }
    // A verdict type without a row fits no action, which sends the index search on to Pass.
    return false;
}

}  // namespace tavimore::logic::ai::strategies::action
