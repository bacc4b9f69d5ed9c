#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/GameScreenNode.h"

namespace tavimore::display::navigation::screens::game {

// The game screen of the tutorial: the same screen with the tutorial's HUD
// updater.
class TutorialGameScreenNode : public GameScreenNode {
    ORVIK_CLASS(TutorialGameScreenNode)
public:
    TutorialGameScreenNode();
    ~TutorialGameScreenNode() override;

protected:
    std::shared_ptr<quandrel::core::Node> createUIUpdaterNode() override;
};

}  // namespace tavimore::display::navigation::screens::game
