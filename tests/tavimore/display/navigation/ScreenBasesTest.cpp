/*
 * Checks how menu screen sprites fit a stage size, when they lay out their children, and how
 * screen nodes and menu buttons behave while a navigator covers and uncovers them. The sprite
 * tests drive a sprite directly: updateLayout takes the stage size and works out the scale and
 * internal size, and the next draw into a RecordedFrame runs the layout, so child positions are
 * read after a draw. The node tests go through a NavigatorScene and push and pop without
 * animation, so they can check the result right after the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/displaylist/Image.h"
#include "engine/notice/Notice.h"
#include "engine/notice/ResizeNotice.h"
#include "engine/support/RenderTestSupport.h"
#include "engine/text/TextField.h"
#include "engine/ui/Button.h"
#include "quandrel/core/Node.h"
#include "runtime/error/Error.h"
#include "support/ExpectError.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/navigation/TavimoreScreenNavigatorSprite.h"
#include "tavimore/display/support/NavigatorScene.h"
#include "tavimore/display/support/TestScreens.h"

using displaytest::CountingMenuSprite;
using displaytest::NavigatorScene;
using displaytest::TestButtonsMenu;
using displaytest::TestMenuScreen;
using quandrel::core::Node;
using tavimore::display::navigation::screens::menu::BaseMenuScreenSprite;
using tavimore::display::navigation::screens::menu::ButtonsMenuScreenSprite;

namespace {

// Dispatches the triggered notice itself, so the listeners run without a touch, a hit test or a
// drawn frame. That also lets a test press a button of a covered menu.
void press(engine::ui::Button& button) {
    engine::notice::Notice triggered(engine::ui::Button::TRIGGERED);
    button.dispatchNotice(triggered);
}

}  // namespace

TEST(BaseMenuScreenSprite, FitsTheDesignAreaAndCapsTheScale) {
    struct Case {
        double width, height, maxScale;
        double scale, internalWidth, internalHeight;
    };
    const std::vector<Case> cases{
        {1024, 768, 1.0, 1.0, 1024, 768},
        // Capped: not the 1.40625 that fitting the width would give.
        {1440, 1080, 1.4, 1.4, 1440 / 1.4, 1080 / 1.4},
        // The cap only limits: 745 high at 720 / 745.
        {1280, 720, 1.0, 720.0 / 745, 745 * 1280.0 / 720, 745},
        {2048, 1536, 2.0, 2.0, 1024, 768},
    };
    auto assets = displaytest::menuTestAssets();
    for (const Case& c : cases) {
        CountingMenuSprite sprite(c.maxScale, assets, nullptr);
        sprite.updateLayout(c.width, c.height);
        EXPECT_NEAR(sprite.scaleX(), c.scale, 1e-9) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(sprite.scaleY(), sprite.scaleX());
        EXPECT_NEAR(sprite.internalWidth(), c.internalWidth, 1e-9) << c.width << "x" << c.height;
        EXPECT_NEAR(sprite.internalHeight(), c.internalHeight, 1e-9) << c.width << "x" << c.height;
        EXPECT_DOUBLE_EQ(sprite.w(), c.width);
        // updateLayout only works out the fit. The children are placed by the next draw, so the
        // layout must still be invalid here.
        EXPECT_FALSE(sprite.layoutValid());
    }
}

// The layouts list gains one pair of internal width and height per layout pass. A second draw at
// an unchanged size must add nothing, and a new size must add exactly one pair.
TEST(BaseMenuScreenSprite, LaysOutOncePerFitOnTheNextDrawing) {
    auto assets = displaytest::menuTestAssets();
    auto sprite = std::make_shared<CountingMenuSprite>(1.0, assets, nullptr);
    enginetest::RecordedFrame frame(1280, 720);
    sprite->updateLayout(1280, 720);
    EXPECT_TRUE(sprite->layouts.empty());
    frame.draw(*sprite);
    frame.draw(*sprite);
    ASSERT_EQ(sprite->layouts.size(), 1u);
    EXPECT_NEAR(sprite->layouts[0].first, 1324.44, 0.01);
    EXPECT_DOUBLE_EQ(sprite->layouts[0].second, 745);
    sprite->updateLayout(1024, 768);
    frame.draw(*sprite);
    EXPECT_EQ(sprite->layouts.size(), 2u);
}

// The error comes from the draw and not from the constructor, because the missing layout override
// is first needed there. A node without a sprite of its own fails in the same way when its display
// is asked for.
TEST(BaseMenuScreenSprite, WithoutItsOwnLayoutOrSpriteAScreenIsAnAbstractMethod) {
    auto assets = displaytest::menuTestAssets();
    BaseMenuScreenSprite sprite(1.0, assets, nullptr);
    enginetest::RecordedFrame frame;
    EXPECT_ERROR(frame.draw(sprite), runtime::error::Error, "abstract method");
    auto screen = Node::create<displaytest::SpritelessScreen>();
    EXPECT_ERROR(screen->display(), runtime::error::Error, "abstract method");
}

TEST(BaseScreenSprite, FollowsTheStageOnlyWhenItsSizeChanges) {
    NavigatorScene scene(1280, 720);
    auto menu = Node::create<TestMenuScreen>(1.0, scene.audio);
    scene.navigator->pushScreen(menu, false);
    auto sprite = std::dynamic_pointer_cast<CountingMenuSprite>(menu->sprite());
    ASSERT_TRUE(sprite);
    scene.frame();
    ASSERT_EQ(sprite->layouts.size(), 1u);
    // The stage's own size again: nothing.
    engine::notice::ResizeNotice same(1280, 720);
    // Goes straight to the stage's listeners, while the real change below goes through the
    // platform. A sprite that laid out on every notice would show two layouts at the next check.
    scene.stage().dispatchNotice(same);
    scene.frame();
    EXPECT_EQ(sprite->layouts.size(), 1u);
    scene.platform->resize(1024, 768);
    scene.frame();
    ASSERT_EQ(sprite->layouts.size(), 2u);
    EXPECT_DOUBLE_EQ(sprite->w(), 1024);
    EXPECT_DOUBLE_EQ(sprite->layouts[1].second, 768);
}

// A covered screen is deactivated but stays on the stack with its sprite, so it can be activated
// again. A popped screen loses its sprite, which also leaves its parent.
TEST(BaseScreenNode, ActivationHooksRunAndTheSpriteGoesWithTheNode) {
    NavigatorScene scene;
    auto first = Node::create<TestMenuScreen>(1.0, scene.audio, "First");
    auto second = Node::create<TestMenuScreen>(1.0, scene.audio, "Second");
    scene.navigator->pushScreen(first, false);
    EXPECT_TRUE(first->active());
    EXPECT_EQ(first->activations, 1);
    scene.navigator->pushScreen(second, false);
    EXPECT_FALSE(first->active());
    EXPECT_EQ(first->deactivations, 1);
    // Covered: the node keeps its sprite.
    EXPECT_TRUE(first->sprite());
    // Taken before the pop, because the node gives up its own pointer there and the parent check
    // needs the sprite itself.
    auto secondSprite = second->sprite();
    scene.navigator->popScreen(false);
    EXPECT_FALSE(second->sprite());
    EXPECT_FALSE(secondSprite->parent());
    EXPECT_EQ(first->activations, 2);
}

// The pivot at BUTTON_WIDTH makes x the right edge of a button, here 984, which is 40 in from the
// internal width of 1024. Rows start at 220 and step by 80, a 60 high button and a gap of 20.
TEST(ButtonsMenuScreenSprite, ButtonsStandInAColumnFromTheRightEdge) {
    auto assets = displaytest::menuTestAssets();
    ButtonsMenuScreenSprite sprite(1.0, assets, nullptr);
    auto a = sprite.addButton("PLAY");
    auto b = sprite.addButton("RULES");
    auto c = sprite.addButton("SETTINGS");
    sprite.updateLayout(1024, 768);
    enginetest::RecordedFrame frame(1024, 768);
    frame.draw(sprite);
    EXPECT_DOUBLE_EQ(a->buttonHeight(), 60);
    EXPECT_DOUBLE_EQ(a->x(), 1024 - 40);
    EXPECT_DOUBLE_EQ(a->y(), 220);
    EXPECT_DOUBLE_EQ(b->y(), 300);
    EXPECT_DOUBLE_EQ(c->y(), 220 + 2 * 80);
    EXPECT_DOUBLE_EQ(c->pivotX(), ButtonsMenuScreenSprite::BUTTON_WIDTH);
    // The art is sized by the internal height: 768 / 300 gives 2.56, and the aliens take 95
    // percent of that, 2.432.
    EXPECT_DOUBLE_EQ(sprite.orbitalImage()->scaleY(), 768.0 / 300);
    EXPECT_DOUBLE_EQ(sprite.aliensImage()->scaleX(), 0.95 * 768 / 300);
    EXPECT_DOUBLE_EQ(sprite.orbitalImage()->y(), 768);
    EXPECT_DOUBLE_EQ(sprite.titleImage()->y(), -35);
}

// A button added to another menu is no error: reading its caption gives an empty string, its text
// field is null, and a change is ignored without touching the menu that owns it.
TEST(ButtonsMenuScreenSprite, CaptionsChangeOnlyOnItsOwnButtons) {
    auto assets = displaytest::menuTestAssets();
    ButtonsMenuScreenSprite sprite(1.0, assets, nullptr);
    ButtonsMenuScreenSprite other(1.0, assets, nullptr);
    auto own = sprite.addButton("PLAY");
    auto foreign = other.addButton("BACK");
    EXPECT_EQ(sprite.getButtonText(*own), "PLAY");
    sprite.changeButtonText(*own, "RESUME");
    EXPECT_EQ(sprite.getButtonText(*own), "RESUME");
    EXPECT_EQ(sprite.textFieldButton(*own)->name(), "text");
    sprite.changeButtonText(*foreign, "LOST");
    EXPECT_EQ(sprite.getButtonText(*foreign), "");
    EXPECT_EQ(other.getButtonText(*foreign), "BACK");
    EXPECT_FALSE(sprite.textFieldButton(*foreign));
}

// A press has two separate effects: the click sound, counted by plays(), and the menu's own
// action, counted by presses. Only the click follows the activation of the screen.
TEST(ButtonsMenuScreenNode, EveryPressClicksOnceAlsoAfterTheMenuWasCovered) {
    NavigatorScene scene;
    auto menu = Node::create<TestButtonsMenu>(1.0, scene.audio);
    EXPECT_EQ(menu->name(), "MainMenuScreen");
    scene.navigator->pushScreen(menu, false);
    auto sprite = std::dynamic_pointer_cast<ButtonsMenuScreenSprite>(menu->sprite());
    press(*sprite->buttons()[0]);
    EXPECT_EQ(scene.plays(), 1);
    EXPECT_EQ(menu->presses, 1);
    scene.navigator->pushScreen(Node::create<TestMenuScreen>(1.0, scene.audio), false);
    // Covered: its own action stays, the click is off.
    press(*sprite->buttons()[1]);
    EXPECT_EQ(scene.plays(), 1);
    EXPECT_EQ(menu->presses, 2);
    scene.navigator->popScreen(false);
    press(*sprite->buttons()[2]);
    // One more play than before shows that the click came back once with the menu. A listener
    // added a second time would give 3.
    EXPECT_EQ(scene.plays(), 2);
    EXPECT_EQ(menu->presses, 3);
}
