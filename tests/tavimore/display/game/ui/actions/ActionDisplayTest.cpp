#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/TouchNotice.h"
#include "engine/ui/SliceImage.h"
#include "tavimore/display/game/ui/actions/ActionBarDisplay.h"
#include "tavimore/display/support/ActionBarScene.h"
#include "tavimore/model/Species.h"

using displaytest::ActionBarScene;
using displaytest::quadAlphas;
using engine::render::BlendMode;
using tavimore::display::game::ui::actions::ActionDisplay;
using tavimore::display::game::ui::actions::ActionDisplayPtr;

namespace {

// Every quad of the item's normal group at `background`, every additive one at `content`.
void expectLook(ActionDisplay& item, double background, double content, size_t additiveQuads) {
    if (!item.contentsValid())
        item.validateContents();
    const std::vector<double> normal = quadAlphas(*item.batch(), BlendMode::Normal);
    const std::vector<double> add = quadAlphas(*item.batch(), BlendMode::Add);
    ASSERT_GE(normal.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(normal[i], background, 0.01) << "background slice " << i;
    }
    for (size_t i = 3; i < normal.size(); ++i) {
        EXPECT_NEAR(normal[i], content, 0.01) << "normal piece " << i;
    }
    EXPECT_EQ(add.size(), additiveQuads);
    for (double a : add) {
        EXPECT_NEAR(a, content, 0.01);
    }
}

std::string text(const runtime::geom::Rectangle& r) {
    return std::to_string(r.x) + " " + std::to_string(r.y) + " " + std::to_string(r.width) + " " +
           std::to_string(r.height);
}

}  // namespace

// Idle, pressed and disabled looks of the three kinds that take presses and
// of an info row: the background at 1 or 0.5, everything else at 1 or 0.4.
TEST(ActionDisplay, TheLookFollowsEnabledAndPressed) {
    ActionBarScene s;
    auto& bar = *s.bar;
    struct Case {
        ActionDisplayPtr item;
        size_t additive;
    };
    // Explore: the tag "EXP" (3 glyphs) and one symbol; accept: its icon.
    std::vector<Case> cases{{bar.createExploreActionDisplay(1), 4}, {bar.createAcceptActionDisplay(), 1}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.item->name());
        bar.removeAllDisplays(true);
        bar.addActionDisplay(c.item);
        s.frame();
        expectLook(*c.item, 1, 1, c.additive);
        s.down(bar.getActionDisplayAt(0)->x() + 10, 10);
        EXPECT_TRUE(c.item->pressed());
        expectLook(*c.item, 1, 0.4, c.additive);
        s.up(bar.getActionDisplayAt(0)->x() + 10, 10);
        c.item->setEnabled(false);
        expectLook(*c.item, 0.5, 0.4, c.additive);
        c.item->setEnabled(true);
        expectLook(*c.item, 1, 1, c.additive);
    }
    auto row = bar.createBasicInfoDisplay("Text", tavimore::model::Species::Duduz());
    expectLook(*row, 1, 1, 4);
    row->setEnabled(false);
    expectLook(*row, 0.5, 0.4, 4);
}

// Press, slide off, slide back, release: one "triggered", with the mouse and
// with a finger; released off the item: none; cancelled: none.
TEST(ActionDisplay, APressReleasedInsideTriggersOnce) {
    for (int id : {0, 1}) {
        SCOPED_TRACE(id);
        ActionBarScene s;
        auto item = s.bar->createMoveActionDisplay(2);
        s.bar->addActionDisplay(item);
        s.frame();
        const double x = item->x();
        s.down(x + 10, 10, id);
        EXPECT_TRUE(item->pressed());
        s.move(x + 10, 60, id);
        EXPECT_FALSE(item->pressed());
        s.move(x + 60, 30, id);
        EXPECT_TRUE(item->pressed());
        s.up(x + 60, 30, id);
        EXPECT_FALSE(item->pressed());
        EXPECT_EQ(s.triggered, (std::vector<std::string>{"move"}));

        s.down(x + 10, 10, id);
        s.move(x + 70, 10, id);
        s.up(x + 70, 10, id);
        EXPECT_EQ(s.triggered.size(), 1u);

        s.down(x + 10, 10, id);
        s.platform->deactivate();
        s.frame();
        s.platform->activate();
        EXPECT_FALSE(item->pressed());
        EXPECT_EQ(s.triggered.size(), 1u);
    }
}

// A touch that begins on the background's margin reaches the item without
// pressing it, presses it on entering the box and triggers there.
TEST(ActionDisplay, ATouchFromTheMarginPressesOnEnteringTheBox) {
    ActionBarScene s;
    auto item = s.bar->createExploreActionDisplay(1);
    s.bar->addActionDisplay(item);
    s.frame();
    const double x = item->x();
    s.down(x + 30, -5);
    EXPECT_FALSE(item->pressed());
    s.move(x + 30, 2);
    EXPECT_TRUE(item->pressed());
    s.up(x + 30, 2);
    EXPECT_EQ(s.triggered, (std::vector<std::string>{"explore"}));
}

// A disabled item lets touches pass on and never triggers; disabling it while
// pressed keeps the end of that touch from triggering.
TEST(ActionDisplay, DisabledItemsNeverTrigger) {
    ActionBarScene s;
    auto item = s.bar->createResearchActionDisplay(2);
    s.bar->addActionDisplay(item);
    s.frame();
    int heardAbove = 0;
    s.root->addNoticeListener(engine::input::TouchNotice::TOUCH, [&](engine::notice::Notice&) { ++heardAbove; });
    const double x = item->x() + 20;
    s.down(x, 10);
    s.up(x, 10);
    EXPECT_EQ(heardAbove, 0);
    EXPECT_EQ(s.triggered.size(), 1u);

    item->setEnabled(false);
    s.down(x, 10);
    EXPECT_FALSE(item->pressed());
    s.up(x, 10);
    EXPECT_EQ(heardAbove, 2);
    EXPECT_EQ(s.triggered.size(), 1u);

    item->setEnabled(true);
    s.down(x, 10);
    EXPECT_TRUE(item->pressed());
    item->setEnabled(false);
    s.up(x, 10);
    EXPECT_EQ(s.triggered.size(), 1u);
    expectLook(*item, 0.5, 0.4, 5);
}

// The box is the width × 32 at the item's origin, whatever the background
// reaches; removal from the bar keeps the bar's list in step.
TEST(ActionDisplay, BoundsAndRemoval) {
    ActionBarScene s;
    auto item = s.bar->createExploreActionDisplay(1);
    s.bar->addActionDisplay(item);
    s.bar->validateLayout();
    EXPECT_EQ(text(item->getBounds(item.get())), text({0, 0, 66, 32}));
    EXPECT_EQ(text(item->getBounds(s.bar.get())), text({410, 0, 66, 32}));
    EXPECT_EQ(text(item->backgroundImage()->getBounds(item.get())), text({-18, -8, 102, 48}));

    item->removeFromParent(true);
    EXPECT_EQ(s.bar->actionDisplayCount(), 0);
    EXPECT_EQ(item->parent(), nullptr);
    EXPECT_EQ(item->batch(), nullptr);

    auto elsewhere = std::make_shared<engine::displaylist::Sprite>();
    auto other = s.bar->createAcceptActionDisplay();
    elsewhere->addChild(other);
    other->removeFromParent();
    EXPECT_EQ(elsewhere->numChildren(), 0);
    EXPECT_NE(other->batch(), nullptr);
}
