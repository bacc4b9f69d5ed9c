#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassDecl.h"

namespace quandrel::arbiter::player {

class PlayerNode;

// The seats of the turn engine, in the order of registration. The game
// finds a seat by the position of its player model among the game's player
// models, so seats are registered in that order.
class PlayerContainerNode : public core::ContainerNode {
    ORVIK_CLASS(PlayerContainerNode)
public:
    explicit PlayerContainerNode(std::string name = "PlayerContainer");
    ~PlayerContainerNode() override;

    void registerPlayer(const std::shared_ptr<PlayerNode>& player);
    void unregisterPlayer(const std::shared_ptr<PlayerNode>& player);
    int32_t playerCount() const noexcept { return nodeCount(); }
    // The seat at the position; the node tree's range error for a bad index.
    std::shared_ptr<PlayerNode> getPlayer(int32_t index) const;

protected:
    // Type error "PlayerContainer can only hold PlayerNodes" for a direct
    // child; nodes deeper down (plugins, wrapped seats) are not tested.
    void checkNodeToAdd(const core::Node& node) override;
};

using PlayerContainerNodePtr = std::shared_ptr<PlayerContainerNode>;

}  // namespace quandrel::arbiter::player
