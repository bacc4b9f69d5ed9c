#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/state/AbstractStateNode.h"

namespace tavimore::logic::state::game::phase::action::research {

// After a research that took the artifact key: counts the player's artifact
// sectors as its packets, asks the seat a resource type per packet, and
// gives one packet (the rules' packet size) of each type listed, in the
// answer's order. The length of the answer is not compared with the count.
class ResolveArtifactKeyStateNode : public AbstractStateNode {
    ORVIK_CLASS(ResolveArtifactKeyStateNode)
public:
    explicit ResolveArtifactKeyStateNode(std::shared_ptr<model::PlayerColor> newPlayerColor = nullptr,
                                         std::string name = "ResolveArtifactKeyStateNode");
    ~ResolveArtifactKeyStateNode() override;

    const std::shared_ptr<model::PlayerColor>& playerColor() const noexcept { return _playerColor; }
    // The packets granted, counted when the state runs (0 before).
    int32_t packetsCount() const noexcept { return _packetsCount; }

    runtime::Value execute() override;
    runtime::Value executeWithResponse() override;

private:
    std::shared_ptr<model::PlayerColor> _playerColor;
    int32_t _packetsCount = 0;
};

using ResolveArtifactKeyStateNodePtr = std::shared_ptr<ResolveArtifactKeyStateNode>;

}  // namespace tavimore::logic::state::game::phase::action::research
