#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/displaylist/Sprite.h"
#include "quandrel/event/Listener.h"
#include "tavimore/display/game/ui/round/RoundOrderDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/UIRoundOrderTouchHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/UIControllerPlayerInfoEvent.h"
#include "tavimore/display/support/UIControllerScene.h"
#include "tavimore/model/GamePhaseType.h"
#include "tavimore/model/PlayerColor.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using displaytest::UIControllerScene;
using event::UIControllerEvent;
using event::UIControllerPlayerInfoEvent;
using tavimore::model::PlayerColor;

tavimore::model::GameModelNodePtr game() {
    static game_model_test_support::Factories factories;
    return factories.standard(game_model_test_support::firstSeats(3));
}

// The HUD on an engine's stage, all four side panels out, the peek's
// selections noted with their colours.
struct Peek {
    displaytest::HudTouchScene touches;
    UIControllerScene s{game()};
    UIControllerNode& c = *s.controller;
    std::vector<std::shared_ptr<PlayerColor>> selected;
    int selections = 0;
    Peek() {
        touches.root->addChild(s.hud);
        c.updateRoundOrder();
        touches.frame();  // the HUD lays itself out when drawn
        c.hideResearchPanel(false);
        c.hideTechnologyPanel(false);
        c.hideDiplomacyPanel(false);
        c.showShipsPanel(false);  // the ships panel was in before the peek
        c.addEventListener(UIControllerPlayerInfoEvent::SELECTED,
                           quandrel::event::Listener::keyed(this, [this](quandrel::event::Event& e) {
                               selected.push_back(static_cast<UIControllerPlayerInfoEvent&>(e).playerColor());
                               ++selections;
                           }));
    }
    ~Peek() { touches.root->removeChildren(); }
    // The stage point at the middle of an avatar.
    runtime::geom::Point avatar(int32_t i) const {
        const auto& symbol = *s.hud->roundOrderDisplay()->playerSymbol(i);
        const auto bounds = symbol.getBounds(nullptr);
        return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
    }
    // A stage point on the panel but on no avatar.
    runtime::geom::Point besideAvatars() const {
        auto& panel = *s.hud->roundOrderDisplay();
        const auto bounds = panel.getBounds(nullptr);
        for (double y = bounds.y + 2; y < bounds.bottom(); y += 3) {
            for (double x = bounds.x + 2; x < bounds.right(); x += 3) {
                auto* hit = touches.root->stage()->hitTest(runtime::geom::Point(x, y), true);
                bool inside = false;
                for (auto* o = hit; o; o = o->parent()) inside = inside || o == &panel;
                if (inside && panel.getPlayerIndexAtLocation(panel.globalToLocal(runtime::geom::Point(x, y))) < 0) {
                    return {x, y};
                }
            }
        }
        ADD_FAILURE() << "no place beside the avatars";
        return {0, 0};
    }
    void settle() {
        for (int i = 0; i < 8; ++i) touches.frame();
    }
};

TEST(UIRoundOrderTouchHandlerTest, APeekShowsEachNewSeatOnceAndRestoresThePanelsOnRelease) {
    Peek p;
    p.s.model->setGamePhase(tavimore::model::GamePhaseType::Action());
    std::vector<std::shared_ptr<PlayerColor>> order;
    p.c.displayOrder(order);
    ASSERT_EQ(p.s.hud->roundOrderDisplay()->selectedPlayerIndex(), 0);  // the current seat leads the order
    const auto first = p.avatar(1), second = p.avatar(2);

    // Down beside the avatars: nothing yet.
    const auto beside = p.besideAvatars();
    p.touches.down(beside.x, beside.y);
    EXPECT_EQ(p.selections, 0);
    EXPECT_FALSE(p.c.roundOrderTouchHandler()->tracking());
    // Sliding onto an avatar starts the peek: the panels come in and show its seat.
    p.touches.move(first.x, first.y);
    ASSERT_TRUE(p.c.roundOrderTouchHandler()->tracking());
    EXPECT_EQ(p.selected, (std::vector<std::shared_ptr<PlayerColor>>{order[1]}));
    EXPECT_TRUE(p.c.researchPanelVisible());
    EXPECT_TRUE(p.c.diplomacyPanelVisible());
    // Resting on it, or moving within it, refreshes nothing more.
    p.touches.move(first.x + 1, first.y);
    EXPECT_EQ(p.selections, 1);
    // Each new avatar refreshes once.
    p.touches.move(second.x, second.y);
    p.touches.move(second.x + 1, second.y + 1);
    EXPECT_EQ(p.selected, (std::vector<std::shared_ptr<PlayerColor>>{order[1], order[2]}));
    EXPECT_EQ(p.s.hud->roundOrderDisplay()->selectedPlayerIndex(), 2);
    p.settle();

    // Lifting the finger, wherever it is: the current seat again, and the
    // panels that were out go out again.
    p.touches.up(second.x + 300, second.y - 300);
    EXPECT_FALSE(p.c.roundOrderTouchHandler()->tracking());
    ASSERT_EQ(p.selections, 3);
    EXPECT_EQ(p.selected.back(), nullptr);
    p.settle();
    EXPECT_FALSE(p.c.researchPanelVisible());
    EXPECT_FALSE(p.c.technologyPanelVisible());
    EXPECT_FALSE(p.c.diplomacyPanelVisible());
    EXPECT_TRUE(p.c.shipsPanelVisible());
    std::vector<std::shared_ptr<PlayerColor>> now;
    p.c.displayOrder(now);
    int32_t currentAt = -1;
    for (size_t i = 0; i < now.size(); ++i) {
        if (now[i] == p.s.model->currentPlayerColor()) currentAt = static_cast<int32_t>(i);
    }
    EXPECT_EQ(p.s.hud->roundOrderDisplay()->selectedPlayerIndex(), currentAt);
}

TEST(UIRoundOrderTouchHandlerTest, ADownOnTheSelectedAvatarStillRefreshesAndOutsideTheActionPhaseNoneStaysSelected) {
    Peek p;
    p.s.model->setGamePhase(tavimore::model::GamePhaseType::Upkeep());
    const int32_t selected = p.s.hud->roundOrderDisplay()->selectedPlayerIndex();
    ASSERT_GE(selected, 0);
    const auto at = p.avatar(selected);
    p.touches.down(at.x, at.y);
    EXPECT_EQ(p.selections, 1);
    p.touches.up(at.x, at.y);
    EXPECT_EQ(p.selections, 2);
    EXPECT_EQ(p.s.hud->roundOrderDisplay()->selectedPlayerIndex(), -1);

    // A touch that never reaches an avatar does nothing, even on release.
    const auto beside = p.besideAvatars();
    p.touches.down(beside.x, beside.y);
    p.touches.up(beside.x, beside.y);
    EXPECT_EQ(p.selections, 2);
}

}  // namespace
