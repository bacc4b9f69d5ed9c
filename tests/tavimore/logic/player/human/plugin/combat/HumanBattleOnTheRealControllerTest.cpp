// The assign-hits plugin on the real battle controller and battle layer:
// the reveal, the shots dropped on Second's ships (reported as the drag
// handler reports them), the ship counters and the side button drawn, and
// the answer once the controller has hidden the hits.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include "engine/support/PixelTestSupport.h"
#include "orvik/collection/TypedMap.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerButtonEvent.h"
#include "tavimore/display/navigation/screens/game/controllers/event/BattleControllerShipHitEvent.h"
#include "tavimore/logic/player/human/support/BattleSeatScene.h"
#include "tavimore/logic/request/combat/AssignHitsRequest.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"

namespace {

using tavimore::display::navigation::screens::game::controllers::event::BattleControllerButtonEvent;
using tavimore::display::navigation::screens::game::controllers::event::BattleControllerShipHitEvent;
using tavimore::logic::request::combat::AssignHitsRequest;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;

constexpr uint32_t kClear = 0x02040A;
constexpr const char* kReferences = "tavimore/logic/player/human/reference";

class RealBattleControllerTest : public ::testing::Test, protected humantest::BattleSeatScene {
protected:
    RealBattleControllerTest() : BattleSeatScene(false, true) {}

    // Runs the battle's clock in frames until `done` (at most `seconds`).
    bool run(double seconds, const std::function<bool()>& done) {
        for (double t = 0; t < seconds; t += 1.0 / 64) {
            if (done()) return true;
            battleClock.advanceTime(1.0 / 64);
            bar->settle();
            if (pixels) pixels->capture();
        }
        return done();
    }
    void drop(int32_t hitIndex, int32_t unitID) {
        auto picked = std::make_shared<BattleControllerShipHitEvent>(BattleControllerShipHitEvent::PICKED_UP);
        realBattle->dispatchEvent(picked->resetEvent(hitIndex, nullptr, -1));
        auto assigned = std::make_shared<BattleControllerShipHitEvent>(BattleControllerShipHitEvent::ASSIGNED);
        realBattle->dispatchEvent(assigned->resetEvent(hitIndex, PlayerColor::Second(), unitID));
    }

    enginetest::PixelScene* pixels = nullptr;
};

TEST_F(RealBattleControllerTest, DroppedShotsAreDrawnOnTheShipsAndAnsweredOnceTheHitsAreHidden) {
    enginetest::PixelScene scene(1024, 745, kClear);
    if (scene.available()) {
        pixels = &scene;
        screen->sprite->battleHost = scene.root;
    }
    realBattle->createBattleDisplay(false, true);
    const int32_t cruiser = unitIDs(true, ShipType::Cruiser()).at(0);
    const int32_t dreadnought = unitIDs(false, ShipType::Dreadnought()).at(0);
    const int32_t interceptor = unitIDs(false, ShipType::Interceptor()).at(0);
    const int32_t six = hit(cruiser, 6);
    const int32_t plasma = hit(cruiser, 6, 2);
    const int32_t one = hit(cruiser, 1);
    auto request = std::make_shared<AssignHitsRequest>(indexes({six, plasma, one}), 0);
    ASSERT_TRUE(paused(ask(request)));
    ASSERT_TRUE(run(5, [&] { return realBattle->userShipHitDragEnabled(); })) << "the hits are revealed";
    EXPECT_TRUE(realBattle->userShipHitSelectionEnabled());
    // The side button slides in before the person drags (a new label asked
    // for during its slide is not shown: the battle layer keeps the first).
    run(1, [] { return false; });

    drop(six, dreadnought);
    drop(plasma, interceptor);
    run(2, [] { return false; });
    if (pixels) {
        EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "assign_hits_dropped", 8, 400, kReferences));
    }

    realBattle->dispatchEvent(*std::make_shared<BattleControllerButtonEvent>(BattleControllerButtonEvent::SHOOT));
    EXPECT_FALSE(realBattle->userShipHitDragEnabled());
    ASSERT_TRUE(run(5, [&] { return seat->readyToSend(); })) << "queued once the hits are hidden";
    std::map<int32_t, int32_t> answered;
    request->assignedHits()->forEach([&](const int32_t& h, const int32_t& u) { answered[h] = u; });
    EXPECT_EQ(answered, (std::map<int32_t, int32_t>{{six, dreadnought}, {plasma, interceptor}}));
    EXPECT_EQ(queued(), request);
    EXPECT_FALSE(engine->isPaused());
}

}  // namespace
