#pragma once

#include <string>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/TavimorePlayerPluginNode.h"

namespace tavimore::logic::ai::seats {

class AIPlayerNode;

// The base of the computer seat's plugins.
class AIPlayerPluginNode : public player::TavimorePlayerPluginNode {
    ORVIK_CLASS(AIPlayerPluginNode)
public:
    explicit AIPlayerPluginNode(std::string name = "AIPlayerPluginNode");
    ~AIPlayerPluginNode() override;

    // The owning seat as a computer seat; null under another parent.
    AIPlayerNode* aiPlayer() const noexcept;

protected:
    // The null-reference type error without one.
    AIPlayerNode& requireAIPlayer() const;
};

}  // namespace tavimore::logic::ai::seats
