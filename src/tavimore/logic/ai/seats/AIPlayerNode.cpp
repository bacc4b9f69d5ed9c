/*
 * Builds a computer seat with its plugins and keeps the queue of computed answers that those
 * plugins share. Answers enter at the tail and leave at the head, so they are used in the order
 * they were added. A caller can look with topRequest, which gives null when nothing waits, before
 * calling removeResponseForRequest, which needs an entry. Resetting the active plugin also drops
 * the waiting answers.
 */
#include "tavimore/logic/ai/seats/AIPlayerNode.h"

#include <string>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/ai/seats/AIPlayerAssignHitsRequestPluginNode.h"
#include "tavimore/logic/ai/seats/AIPlayerAssignPlanetHitsRequestPluginNode.h"
#include "tavimore/logic/ai/seats/AIPlayerAutomatedResponsePluginNode.h"
#include "tavimore/logic/ai/seats/AIPlayerBankruptcyRequestPluginNode.h"
#include "tavimore/logic/ai/seats/AIPlayerBattleRetreatRequestPluginNode.h"
#include "tavimore/logic/ai/seats/AIPlayerChooseActionRequestPluginNode.h"
#include "tavimore/logic/ai/seats/AIPlayerCleanupPopulationRequestPluginNode.h"
#include "tavimore/logic/ai/seats/AIPlayerDiplomacyReplyRequestPluginNode.h"
#include "tavimore/logic/ai/seats/AIPlayerDiscoveryRequestPluginNode.h"
#include "tavimore/logic/ai/seats/AIPlayerTakeControlRequestPluginNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/player/aiplayer/aidecision/AIShipSetFactory.h"
#include "tavimore/model/player/aiplayer/aidecision/AIUpgradeScheduleFactory.h"

namespace tavimore::logic::ai::seats {

using quandrel::core::Node;

// The creator passes no arguments, so a seat made this way starts with a null player model, null
// factories and the name "AIPlayer".
ORVIK_DEFINE_CLASS(AIPlayerNode, "com.veltrane.logic.player.aiplayer::AIPlayerNode", player::TavimorePlayerNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<AIPlayerNode>()); }))

namespace {

// Either a missing model or a missing colour leads to the fixed name.
std::string seatName(const model::player::PlayerModel* player) {
    return player && player->color() ? player->color()->toString() : std::string("AIPlayer");
}

}  // namespace

// The player model is copied into the base, not moved, because seatName reads it in the same
// argument list and C++ does not fix which argument is evaluated first.
AIPlayerNode::AIPlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel,
                           ShipSetFactoryPtr aiShipSetFactory, UpgradeScheduleFactoryPtr aiUpgradeScheduleFactory)
    : player::TavimorePlayerNode(playerModel, seatName(playerModel.get())),
      _aiShipSetFactory(std::move(aiShipSetFactory)),
      _aiUpgradeScheduleFactory(std::move(aiUpgradeScheduleFactory)) {
    // The order of the search for a plugin.
    registerPlugin(Node::create<AIPlayerChooseActionRequestPluginNode>());
    registerPlugin(Node::create<AIPlayerDiscoveryRequestPluginNode>());
    registerPlugin(Node::create<AIPlayerDiplomacyReplyRequestPluginNode>());
    registerPlugin(Node::create<AIPlayerAssignHitsRequestPluginNode>());
    registerPlugin(Node::create<AIPlayerAssignPlanetHitsRequestPluginNode>());
    registerPlugin(Node::create<AIPlayerBattleRetreatRequestPluginNode>());
    registerPlugin(Node::create<AIPlayerTakeControlRequestPluginNode>());
    registerPlugin(Node::create<AIPlayerBankruptcyRequestPluginNode>());
    registerPlugin(Node::create<AIPlayerCleanupPopulationRequestPluginNode>());
    // Being registered last, it comes up in the search only after the nine plugins above.
    registerPlugin(Node::create<AIPlayerAutomatedResponsePluginNode>());
}

AIPlayerNode::~AIPlayerNode() = default;

void AIPlayerNode::addResponsesForRequest(const Requests& responses) {
    for (const auto& response : responses) _responsesForRequests->add(response);
}

void AIPlayerNode::addResponseForRequest(const RequestPtr& response) {
    _responsesForRequests->add(response);
}

AIPlayerNode::RequestPtr AIPlayerNode::removeResponseForRequest() {
    // The head is held before removal so that it can still be returned. With a, b, c queued, the
    // call returns a and leaves b, c.
    RequestPtr head = _responsesForRequests->at(0);
    _responsesForRequests->removeAt(0);
    return head;
}

AIPlayerNode::RequestPtr AIPlayerNode::topRequest() const {
    return _responsesForRequests->isEmpty() ? nullptr : _responsesForRequests->at(0);
}

void AIPlayerNode::clearResponsesForRequest() {
    // The list object itself stays in place, so a holder of responsesForRequests() sees the same
    // list, now empty.
    _responsesForRequests->clear();
}

void AIPlayerNode::resetActivePlugin() {
    // Runs before the base reset, so no old answers are left in the queue while the plugin is
    // being deactivated. The last decision in _aiDecision is not cleared here.
    clearResponsesForRequest();
    player::TavimorePlayerNode::resetActivePlugin();
}

}  // namespace tavimore::logic::ai::seats
