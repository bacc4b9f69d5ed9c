/*
 * Checks the names updaters go by: those of the nodes the game screens' factories make, and the
 * title-cased names for players. Two subclasses make the factories callable, so the nodes are made
 * directly, without a scene or a running game. Each node is checked for its own name and for the
 * qualified name of its runtime class, which can differ.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "runtime/ClassBuilder.h"
#include "runtime/ClassDecl.h"
#include "tavimore/display/navigation/screens/game/GameScreenNode.h"
#include "tavimore/display/navigation/screens/game/TutorialGameScreenNode.h"
#include "tavimore/display/navigation/screens/game/updaters/PlayerUpdaterNode.h"
#include "tavimore/display/navigation/screens/game/updaters/TutorialUIUpdaterNode.h"
#include "tavimore/display/navigation/screens/game/updaters/UIUpdaterNode.h"

namespace updatertest {

using tavimore::display::navigation::screens::game::GameScreenNode;
using tavimore::display::navigation::screens::game::TutorialGameScreenNode;
namespace updaters = tavimore::display::navigation::screens::game::updaters;

// The screens' updater factories, opened for the test.
class OpenGameScreen : public GameScreenNode {
    ORVIK_CLASS(OpenGameScreen)
public:
    using GameScreenNode::createUIUpdaterNode;
    using GameScreenNode::createUpdater;
};
// Only the UI updater's factory is opened here, as it is the one the test compares between the two
// screens.
class OpenTutorialScreen : public TutorialGameScreenNode {
    ORVIK_CLASS(OpenTutorialScreen)
public:
    using TutorialGameScreenNode::createUIUpdaterNode;
};
ORVIK_DEFINE_CLASS(OpenGameScreen, "tests.updaters::OpenGameScreen", GameScreenNode)
ORVIK_DEFINE_CLASS(OpenTutorialScreen, "tests.updaters::OpenTutorialScreen", TutorialGameScreenNode)

namespace {

TEST(UpdaterNames, TheScreensMakeTheRealUpdatersUnderTheirNames) {
    auto screen = quandrel::core::Node::create<OpenGameScreen>();
    struct Case {
        const char* name;
        const char* stored;
    };
    // The node keeps the name it was asked for, while its class may be called otherwise:
    // "AIUpdaterNode" yields a PlayerUpdaterNode.
    for (const Case& c : {Case{"BoardUpdater", "BoardUpdaterNode"}, Case{"BattleUpdater", "BattleUpdaterNode"},
                          Case{"AIUpdaterNode", "PlayerUpdaterNode"}, Case{"UIUpdater", "UIUpdaterNode"}}) {
        auto node = screen->createUpdater(c.name);
        ASSERT_NE(node, nullptr) << c.name;
        EXPECT_EQ(node->name(), c.name);
        EXPECT_EQ(node->getClass().qualifiedName(),
                  std::string("com.veltrane.display.navigation.screens.game.updaters::") + c.stored);
    }
    // The tutorial screen's UI updater has its own type but still the name "UIUpdater", so a
    // lookup by that name works for either screen. The ordinary screen must not make the tutorial
    // type.
    auto tutorial = quandrel::core::Node::create<OpenTutorialScreen>()->createUIUpdaterNode();
    EXPECT_NE(std::dynamic_pointer_cast<updaters::TutorialUIUpdaterNode>(tutorial), nullptr);
    EXPECT_EQ(tutorial->name(), "UIUpdater");
    EXPECT_EQ(std::dynamic_pointer_cast<updaters::TutorialUIUpdaterNode>(screen->createUIUpdaterNode()), nullptr);
}

TEST(UpdaterNames, PeopleAndRemotePlayersAreNamedInTitleCase) {
    struct Case {
        const char* given;
        const char* shown;
    };
    // Only the first letter of a word is raised and the rest is left alone, so "mIXed" becomes
    // "MIXed", not "Mixed". Blanks are kept as they are, leading, trailing or doubled, and an
    // empty name stays empty.
    for (const Case& c : {Case{"remote player", "Remote Player"}, Case{" lead and trail ", " Lead And Trail "},
                          Case{"two  blanks", "Two  Blanks"}, Case{"Already Up", "Already Up"}, Case{"", ""},
                          Case{"x", "X"}, Case{"mIXed", "MIXed"}}) {
        EXPECT_EQ(updaters::PlayerUpdaterNode::stringNameToTitleCase(c.given), c.shown) << "'" << c.given << "'";
    }
}

}  // namespace
}  // namespace updatertest
