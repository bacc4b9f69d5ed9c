#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/model/player/AICharacter.h"

namespace tavimore::logic::ai::strategies {

// The last step of a computer seat's decision: turns the verdict with its
// conditions route, or a question's parameters, into finished requests (or,
// for the technology weights, into a number). Every strategy is made by the
// strategy factory for one computation with the seat's character and the
// configuration the decision works on, asked once or a few times and
// dropped; it keeps nothing between computations and leaves the model of
// its configuration as it found it (trials run on partial copies).
//
// The character is kept for the record only: difficulty acts through the
// decision graphs and the AI helper, never through a strategy's choice.
class AIStrategy : public runtime::Object {
    ORVIK_CLASS(AIStrategy)
public:
    // What the request entries return: finished requests in the order the
    // turn engine asks them; the seat answers from them in that order.
    using Requests = orvik::collection::TypedList<quandrel::arbiter::request::Request>;
    using RequestsPtr = std::shared_ptr<Requests>;

    AIStrategy(model::player::AICharacterPtr aiCharacter, const helper::AIConfig& aiConfig);
    ~AIStrategy() override;

    const model::player::AICharacterPtr& aiCharacter() const noexcept { return _aiCharacter; }
    const helper::AIConfig& aiConfig() const noexcept { return _aiConfig; }

private:
    model::player::AICharacterPtr _aiCharacter;
    helper::AIConfig _aiConfig;
};

using AIStrategyPtr = std::shared_ptr<AIStrategy>;

}  // namespace tavimore::logic::ai::strategies
