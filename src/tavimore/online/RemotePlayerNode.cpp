/*
 * Sets up a player seat named after its model's colour and gives it one plugin, registered during
 * construction.
 */
#include "tavimore/online/RemotePlayerNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/online/RemotePlayerPluginNode.h"

namespace tavimore::online {

ORVIK_DEFINE_CLASS(RemotePlayerNode, "com.veltrane.online::RemotePlayerNode", logic::player::TavimorePlayerNode)

namespace {

std::string seatName(const std::shared_ptr<model::player::PlayerModel>& playerModel) {
    return logic::RulesSupport::present(logic::RulesSupport::present(playerModel).color()).toString();
}

}  // namespace

// The model is copied, not moved, into the base: the same argument list also reads it for the seat
// name, and C++ does not fix which argument is evaluated first.
RemotePlayerNode::RemotePlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel)
    : TavimorePlayerNode(playerModel, seatName(playerModel)) {
    registerPlugin(Node::create<RemotePlayerPluginNode>());
}

RemotePlayerNode::~RemotePlayerNode() = default;

}  // namespace tavimore::online
