#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/TavimorePlayerNode.h"

namespace tavimore::online {

// The seat of a participant who plays on another device, named by its
// colour ("First" to "Sixth"). It decides nothing: its one plugin, a
// RemotePlayerPluginNode, waits for the other device's answers, which reach
// the game only through the log.
class RemotePlayerNode : public logic::player::TavimorePlayerNode {
    ORVIK_CLASS(RemotePlayerNode)
public:
    explicit RemotePlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel);
    ~RemotePlayerNode() override;
};

}  // namespace tavimore::online
