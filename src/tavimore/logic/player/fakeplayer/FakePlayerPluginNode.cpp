/*
 * Gives the simulated seat's plugins typed access to their parent, through one lookup that may
 * return null and one that insists on a seat.
 */
#include "tavimore/logic/player/fakeplayer/FakePlayerPluginNode.h"

#include <utility>

#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/player/fakeplayer/FakePlayerNode.h"

namespace tavimore::logic::player::fakeplayer {

ORVIK_DEFINE_CLASS(FakePlayerPluginNode, "com.veltrane.logic.player.fakeplayer::FakePlayerPluginNode",
                   TavimorePlayerPluginNode)

FakePlayerPluginNode::FakePlayerPluginNode(std::string name) : TavimorePlayerPluginNode(std::move(name)) {}

FakePlayerPluginNode::~FakePlayerPluginNode() = default;

FakePlayerNode* FakePlayerPluginNode::fakePlayer() const noexcept {
    // Looked up at each call and not cached, so the answer follows the plugin's current parent.
    // The pointer does not own the seat.
    return dynamic_cast<FakePlayerNode*>(parentNode());
}

FakePlayerNode& FakePlayerPluginNode::requireFakePlayer() const {
    return RulesSupport::present(fakePlayer());
}

}  // namespace tavimore::logic::player::fakeplayer
