/*
 * Builds a game root whose one addition is an AI helper child, and overrides the set-up and change
 * hooks with empty bodies so that none of the base class's versions run through them.
 */
#include "tavimore/AIGameRootNode.h"

#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/ai/helper/AIHelperNode.h"

namespace tavimore {

using quandrel::core::Node;

ORVIK_DEFINE_CLASS(AIGameRootNode, "com.veltrane::AIGameRootNode", GameRootNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<AIGameRootNode>()); }))

AIGameRootNode::AIGameRootNode(model::CataloguePtr catalogue)
    : GameRootNode(std::move(catalogue)),
      _aiHelper(Node::create<logic::ai::helper::AIHelperNode>("AIHelperNode")) {
    // The node is both kept in _aiHelper for direct access and added to the tree as a child.
    addNode(_aiHelper);
}

AIGameRootNode::~AIGameRootNode() = default;

void AIGameRootNode::onNodePropertiesChanged(bool) {}

void AIGameRootNode::onGameModelChanged(bool) {}

void AIGameRootNode::setupRandom() {}

GameRootNode::PlayerModelList AIGameRootNode::createPlayerModels() {
    // A null list, not an empty one, stands for "no player models".
    return nullptr;
}

void AIGameRootNode::setupPlayers(quandrel::arbiter::player::PlayerContainerNode&) {}

}  // namespace tavimore
