#pragma once

#include <memory>

#include "orvik/collection/TypedList.h"
#include "quandrel/arbiter/request/Request.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"
#include "tavimore/logic/ai/decisions/AIDecision.h"

namespace tavimore::model::player::aiplayer::aidecision {
class AIShipSetFactory;
class AIUpgradeScheduleFactory;
}  // namespace tavimore::model::player::aiplayer::aidecision

namespace tavimore::logic::ai::seats {

// The seat of a computer player, named after its colour. Its ten plugins
// answer every request: the thinking ones hand a decision and the live model
// to "GameRoot://ConcurrencyProvider" and queue every answer the decision
// predicts; the live request and the follow-ups of the same turn are then
// answered from the queue, head first, without further thought. Hit
// assignments are the rules' automatic ones.
//
// The queue survives plugin changes and the end of a turn; a reset empties
// it, so answers computed before a replay or before the game was left are
// never used.
class AIPlayerNode : public player::TavimorePlayerNode {
    ORVIK_CLASS(AIPlayerNode)
public:
    using Requests = ai::decisions::AIDecision::Requests;
    using RequestPtr = std::shared_ptr<quandrel::arbiter::request::Request>;
    using ShipSetFactoryPtr = std::shared_ptr<model::player::aiplayer::aidecision::AIShipSetFactory>;
    using UpgradeScheduleFactoryPtr = std::shared_ptr<model::player::aiplayer::aidecision::AIUpgradeScheduleFactory>;

    explicit AIPlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel = nullptr,
                          ShipSetFactoryPtr aiShipSetFactory = nullptr,
                          UpgradeScheduleFactoryPtr aiUpgradeScheduleFactory = nullptr);
    ~AIPlayerNode() override;

    const std::shared_ptr<Requests>& responsesForRequests() const noexcept { return _responsesForRequests; }
    // Appends the answers at the tail, in their order.
    void addResponsesForRequest(const Requests& responses);
    void addResponseForRequest(const RequestPtr& response);
    // Removes and returns the head; the list's range error on an empty queue.
    RequestPtr removeResponseForRequest();
    // The head, or null.
    RequestPtr topRequest() const;
    void clearResponsesForRequest();

    const ShipSetFactoryPtr& aiShipSetFactory() const noexcept { return _aiShipSetFactory; }
    const UpgradeScheduleFactoryPtr& aiUpgradeScheduleFactory() const noexcept { return _aiUpgradeScheduleFactory; }
    // The decision a plugin made last; replaced by every computation.
    const ai::decisions::AIDecisionPtr& aiDecision() const noexcept { return _aiDecision; }
    void setAiDecision(ai::decisions::AIDecisionPtr aiDecision) noexcept { _aiDecision = std::move(aiDecision); }

    // Empties the queue, then deactivates and forgets the active plugin.
    void resetActivePlugin() override;

private:
    std::shared_ptr<Requests> _responsesForRequests = Requests::create();
    ai::decisions::AIDecisionPtr _aiDecision;
    ShipSetFactoryPtr _aiShipSetFactory;
    UpgradeScheduleFactoryPtr _aiUpgradeScheduleFactory;
};

using AIPlayerNodePtr = std::shared_ptr<AIPlayerNode>;

}  // namespace tavimore::logic::ai::seats
