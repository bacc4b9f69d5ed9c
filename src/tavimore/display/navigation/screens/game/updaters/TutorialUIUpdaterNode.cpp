/*
 * Adds one tutorial page to the battle-result sequence inherited from UIUpdaterNode, leaving its
 * event handling and pausing as they are.
 */
#include "tavimore/display/navigation/screens/game/updaters/TutorialUIUpdaterNode.h"

#include "runtime/ClassBuilder.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorNode.h"
#include "tavimore/model/GameModelNode.h"

namespace tavimore::display::navigation::screens::game::updaters {

ORVIK_DEFINE_CLASS(TutorialUIUpdaterNode,
                   "com.veltrane.display.navigation.screens.game.updaters::TutorialUIUpdaterNode", UIUpdaterNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<TutorialUIUpdaterNode>()); })
                       .field("navigator", "GlobalReference", "TavimoreScreenNavigator",
                              &TutorialUIUpdaterNode::_navigator))

TutorialUIUpdaterNode::TutorialUIUpdaterNode() = default;

TutorialUIUpdaterNode::~TutorialUIUpdaterNode() = default;

void TutorialUIUpdaterNode::showBattleResults() {
    // The base call comes first: with a player to show, it has paused the arbiter and requested
    // the first result popup by the time the page is asked for.
    UIUpdaterNode::showBattleResults();
    auto model = gameModel();
    auto navigator = std::dynamic_pointer_cast<TavimoreScreenNavigatorNode>(_navigator.lock());
    // A currentRound() of 0 or 2 runs the base sequence alone, as does an unset model or a
    // _navigator node of another class.
    if (model && navigator && model->currentRound() == BATTLE_ROUND) {
        navigator->showTutorialPopup(true, BATTLE_RESULT_PAGE);
    }
}

}  // namespace tavimore::display::navigation::screens::game::updaters
