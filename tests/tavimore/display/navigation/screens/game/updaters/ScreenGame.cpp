/*
 * Defines the runtime classes of the screen game's helpers, each under a tests.updaters name and
 * with its base class, to pair with the ORVIK_CLASS line in its declaration; their method bodies
 * are inline in the header.
 */
#include "tavimore/display/navigation/screens/game/updaters/ScreenGame.h"

#include "runtime/ClassBuilder.h"

namespace updatertest {

ORVIK_DEFINE_CLASS(FinishedSprite, "tests.updaters::FinishedSprite",
                   tavimore::display::navigation::screens::menu::BaseMenuScreenSprite)
ORVIK_DEFINE_CLASS(FinishedScreen, "tests.updaters::FinishedScreen",
                   tavimore::display::navigation::screens::menu::BaseMenuScreenNode)
ORVIK_DEFINE_CLASS(BuiltArtGameScreen, "tests.updaters::BuiltArtGameScreen",
                   tavimore::display::navigation::screens::game::GameScreenNode)
ORVIK_DEFINE_CLASS(PeopleRoot, "tests.updaters::PeopleRoot", logic_test_support::RandomSeatRoot)

}  // namespace updatertest
