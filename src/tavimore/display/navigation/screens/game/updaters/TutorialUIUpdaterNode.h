#pragma once

#include <memory>

#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/updaters/UIUpdaterNode.h"

namespace tavimore::display::navigation {
class TavimoreScreenNavigatorNode;
}

namespace tavimore::display::navigation::screens::game::updaters {

// The tutorial's HUD updater: after the battle results of the tutorial's
// battle round (round 1, counted from 0) the navigator opens the page that
// explains them, above the first result popup.
class TutorialUIUpdaterNode : public UIUpdaterNode {
    ORVIK_CLASS(TutorialUIUpdaterNode)
public:
    static constexpr const char* BATTLE_RESULT_PAGE = "tutorial_battle_result.html";
    static constexpr int32_t BATTLE_ROUND = 1;

    TutorialUIUpdaterNode();
    ~TutorialUIUpdaterNode() override;

protected:
    void showBattleResults() override;

private:
    // Any node of the name, cast to the navigator where used.
    std::weak_ptr<quandrel::core::Node> _navigator;
};

}  // namespace tavimore::display::navigation::screens::game::updaters
