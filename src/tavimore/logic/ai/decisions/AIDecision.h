#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "orvik/object/Serializable.h"
#include "orvik/record/Record.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "tavimore/logic/ai/helper/AIConfig.h"
#include "tavimore/model/player/PlayerModel.h"

namespace tavimore::model::player {
class AIPlayerProfile;
}

namespace tavimore::logic::ai::decisions {

// One unit of computer thinking. The computer seat builds it on the main
// thread from what the live request says; the concurrency provider computes
// it on a copy of the model, in place or in the background worker; the
// requests it computed come back as the seat's coming answers, in order.
//
// Decisions travel in the object stream (their keys are part of the worker
// protocol), so every decision class can be made without arguments. The
// base stores "computedRequests"; a subclass's field table inherits the
// base's and adds its own keys after it. A decision sent to the worker
// carries its still empty list: the worker's result travels back as the
// provider's list, not inside the decision.
//
// A decision keeps no state between computations: what a subclass builds to
// compute (trees, strategies) is made afresh inside compute.
class AIDecision : public orvik::record::Stored<AIDecision, runtime::Object, orvik::object::Serializable> {
    ORVIK_CLASS(AIDecision)
public:
    // The stored fields, in key order (a subclass's table takes them first).
    static const orvik::record::FieldTable<AIDecision>& fields();

    using Requests = orvik::collection::TypedList<quandrel::arbiter::request::Request>;

    AIDecision();
    ~AIDecision() override;

    // Appends the requests for the player (its model taken from aiConfig's
    // model) to computedRequests. The base appends nothing; a subclass calls
    // it first. Reads and changes only aiConfig's model and copies of it.
    virtual void compute(const model::player::PlayerModelPtr& playerModel, const helper::AIConfig& aiConfig);

    // The live list, in the order the seat will answer the coming requests.
    const std::shared_ptr<Requests>& computedRequests() const noexcept { return _computedRequests; }

protected:
    // The seat's computer profile; null when the seat is not a computer's.
    static std::shared_ptr<model::player::AIPlayerProfile> aiPlayerProfileOf(const model::player::PlayerModel& player);
    // Appends a strategy's answers in their order; a strategy that returned
    // no list adds nothing.
    void appendComputed(const std::shared_ptr<Requests>& requests);

private:
    std::shared_ptr<Requests> _computedRequests;
};

using AIDecisionPtr = std::shared_ptr<AIDecision>;

}  // namespace tavimore::logic::ai::decisions
