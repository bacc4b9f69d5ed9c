#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/ai/strategies/AIStrategy.h"
#include "tavimore/logic/ai/graph/AIVerdict.h"
#include "tavimore/logic/ai/conditions/AICondition.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/aiplayer/aidecision/AIVerdictType.h"
#include "tavimore/model/speciesability/SpeciesAbility.h"

namespace tavimore::logic::ai::strategies::action {

// The answer to "which action now": the index, among the seat's available
// actions, of the first action of the verdict's kind; else its Pass action;
// else the request's unset index. Always the first request of a main-action
// decision; the verdict's own strategy adds the action's answers after it.
// Fortify and MakeWar both take the Move action.
class AIChooseActionStrategy : public AIStrategy {
    ORVIK_CLASS(AIChooseActionStrategy)
public:
    using Conditions = orvik::collection::TypedList<ai::conditions::AICondition>;
    using Actions = orvik::collection::TypedList<model::speciesability::SpeciesAbility>;
    using VerdictType = model::player::aiplayer::aidecision::AIVerdictType;

    AIChooseActionStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~AIChooseActionStrategy() override;

    // One ChooseActionRequest of the seat's colour. The route is not read;
    // a null verdict, player or action list is the runtime's null-reference
    // error.
    RequestsPtr requestsForAIVerdict(const ai::graph::AIVerdictPtr& aiVerdict,
                                     const std::shared_ptr<Conditions>& conditions,
                                     const model::player::PlayerModelPtr& playerModel);

    virtual int32_t actionIndexForAIVerdict(const ai::graph::AIVerdict& aiVerdict, const Actions& availableActions);
    // Whether the action is of the verdict's kind (a derived class counts).
    virtual bool isAIVerdict(const VerdictType& aiVerdictType,
                             const model::speciesability::SpeciesAbility& actionSpeciesAbility);
};

using AIChooseActionStrategyPtr = std::shared_ptr<AIChooseActionStrategy>;

}  // namespace tavimore::logic::ai::strategies::action
