// The assign-hits plugin on the real battle controller and battle layer,
// played by the end-to-end person's own hand (its shot dragger): pointer
// presses, moves and releases on an in-memory stage at the places the
// display list gives, by mouse and by finger. Every shot the rules let hit
// lands on the ship it was dropped on, and the answer carries exactly those
// drops once the side button is tapped.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "apps/tavimore/ShotDragger.h"
#include "engine/core/Engine.h"
#include "engine/displaylist/Sprite.h"
#include "engine/displaylist/Stage.h"
#include "engine/platform/MemoryPlatform.h"
#include "orvik/collection/TypedMap.h"
#include "tavimore/display/components/PanelButton.h"
#include "tavimore/display/game/battle/BattleConsts.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/logic/player/human/plugin/combat/HumanPlayerAssignHitsRequestPluginNode.h"
#include "tavimore/logic/player/human/support/BattleSeatScene.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using runtime::geom::Point;
using tavimore::display::game::battle::BattleConsts;
using tavimore::logic::player::human::plugin::combat::HumanPlayerAssignHitsRequestPluginNode;
using tavimore::logic::request::combat::AssignHitsRequest;
using tavimore::model::ship::ShipType;

constexpr double kFrame = 1.0 / 64;

// The pointer the person uses: the mouse (0) or a finger.
class ShotsDraggedByHandTest : public ::testing::TestWithParam<int32_t>, protected humantest::BattleSeatScene {
protected:
    ShotsDraggedByHandTest() : BattleSeatScene(false, true) {
        platform->recordingRenderer().setRecording(false);
        screenEngine = std::make_shared<engine::core::Engine>(platform, [r = root] { return r; });
        screenEngine->start();
        screen->sprite->battleHost = root;
    }
    // The layer leaves the stage before the stage goes.
    ~ShotsDraggedByHandTest() override {
        if (const auto& layer = screen->sprite->battleLayer()) layer->removeFromParent();
    }

    // One frame of the stage (its touches) and of the battle's animations.
    void frame() {
        platform->advanceFrame(kFrame);
        battleClock.advanceTime(kFrame);
        bar->settle();
    }
    bool run(double seconds, const std::function<bool()>& done) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    // As the end-to-end person drags: a press, ten moves a frame apart, a
    // release, then twenty frames for the drop to land.
    void drag(Point from, Point to) {
        const int32_t id = GetParam();
        platform->pointerDown(id, from.x, from.y);
        frame();
        frame();
        for (int32_t i = 1; i <= 10; ++i) {
            const double f = i / 10.0;
            platform->pointerMove(id, from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f);
            frame();
        }
        frame();
        frame();
        platform->pointerUp(id, to.x, to.y);
        for (int32_t i = 0; i < 22; ++i) frame();
    }
    void tap(Point at) {
        platform->pointerDown(GetParam(), at.x, at.y);
        frame();
        platform->pointerUp(GetParam(), at.x, at.y);
        frame();
        frame();
    }
    // The attacker's side button standing with that label, as the person waits for it.
    bool leftButtonShows(std::string_view label) {
        const auto& layer = *screen->sprite->battleLayer();
        return run(5, [&] { return layer.leftButtonVisibility() >= 1 && layer.leftButtonTextID() == label; });
    }

    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(1024, 745);
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::shared_ptr<engine::core::Engine> screenEngine;
};

TEST_P(ShotsDraggedByHandTest, EachShotThatCanHitLandsOnTheShipItWasDroppedOnAndIsAnswered) {
    realBattle->createBattleDisplay(false, true);
    const int32_t cruiser = unitIDs(true, ShipType::Cruiser()).at(0);
    const int32_t dreadnought = unitIDs(false, ShipType::Dreadnought()).at(0);
    const int32_t six = hit(cruiser, 6);
    const int32_t plasma = hit(cruiser, 6, 2);
    // The cruiser's computer lifts a 5 to 6: enough for the unshielded
    // dreadnought, not for the shielded interceptors.
    const int32_t five = hit(cruiser, 5);
    // A 1 misses whatever it is dropped on.
    const int32_t one = hit(cruiser, 1);
    auto request = std::make_shared<AssignHitsRequest>(indexes({six, plasma, five, one}), 0);
    ASSERT_TRUE(humantest::BattleSeatScene::paused(ask(request)));
    ASSERT_TRUE(leftButtonShows(BattleConsts::AUTOASSIGN_BUTTON_LABEL)) << "the hits are revealed";
    auto plugin = std::dynamic_pointer_cast<HumanPlayerAssignHitsRequestPluginNode>(seat->activePlugin());
    ASSERT_TRUE(plugin);

    const auto& layer = *screen->sprite->battleLayer();
    e2e::ShotDragger hand(*screenEngine->stage(), [&](Point from, Point to) { drag(from, to); });
    auto offered = [&] {
        std::set<int32_t> names;
        for (const auto& shot : hand.shots(layer)) names.insert(std::stoi(shot->name()));
        return names;
    };
    const auto before = offered();
    for (int32_t h : {six, plasma, five}) EXPECT_TRUE(before.count(h)) << "shot " << h << " is offered to drag";
    ASSERT_EQ(e2e::ShotDragger::targets(layer, true).size(), 3u);
    std::map<int32_t, int32_t> dropped;
    while (hand.dragOne(hand.shots(layer), e2e::ShotDragger::targets(layer, true), *plugin)) {
        const int32_t shot = std::stoi(hand.lastShot()->name());
        EXPECT_FALSE(dropped.count(shot)) << "a placed shot is dragged once";
        dropped[shot] = std::stoi(hand.lastTarget()->name());
    }
    ASSERT_EQ(dropped.size(), 3u) << "the two sixes and the five land, the one does not";
    EXPECT_EQ(dropped.at(five), dreadnought);
    EXPECT_FALSE(dropped.count(one));
    std::map<int32_t, int32_t> placed;
    for (const auto& [unit, list] : plugin->hitIndicesByUnitID()) {
        for (int32_t h : list) placed[h] = unit;
    }
    EXPECT_EQ(placed, dropped);
    // The placed shots stand dimmed: none is offered again.
    for (const auto& [shot, unit] : dropped) EXPECT_FALSE(offered().count(shot)) << "shot " << shot;

    // Nothing left that can hit: the side button shoots, tapped as the person taps it.
    ASSERT_TRUE(leftButtonShows(BattleConsts::SHOOT_BUTTON_LABEL));
    tap(hand.centre(*layer.leftButton()));
    ASSERT_TRUE(run(5, [&] { return seat->readyToSend(); })) << "queued once the hits are hidden";
    std::map<int32_t, int32_t> answered;
    request->assignedHits()->forEach([&](const int32_t& h, const int32_t& u) { answered[h] = u; });
    EXPECT_EQ(answered, dropped);
    EXPECT_EQ(queued(), request);
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndByFinger, ShotsDraggedByHandTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             return info.param == 0 ? std::string("Mouse") : std::string("Finger");
                         });

}  // namespace
