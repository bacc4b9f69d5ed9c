#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/support/PixelTestSupport.h"
#include "tavimore/display/game/battle/BattleLayerDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/BattleFixture.h"
#include "tavimore/display/support/BattleControllerScene.h"

namespace {

using battletest::BattleFixture;
using battletest::ints;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;

constexpr uint32_t kClear = 0x02040A;
constexpr const char* kReferences = "tavimore/display/reference";

}  // namespace

// The battle layer as the controller builds and drives it from the fixture's
// battle: the defenders' shielded interceptors and dreadnought on the left,
// the attackers on the right, the attacker's salvo revealed in the centre
// panel (the 1 dimmed, and the first 6 dimmed once picked), a hit assigned to a defender, the auto-assign
// button and the instruction line.
TEST(BattleControllerScreenshot, TheAttackersSalvoRevealedOverTheBuiltBattle) {
    enginetest::PixelScene pixels(1024, 745, kClear);
    if (!pixels.available()) GTEST_SKIP() << pixels.why();
    BattleFixture fixture;
    displaytest::BattleControllerScene s(fixture.model, false);
    s.completeAll();
    s.sprite().battleHost = pixels.root;
    auto& controller = *s.controller;
    controller.createBattleDisplay(false, true);

    const int32_t cruiser = fixture.unitIDs(true, ShipType::Cruiser()).at(0);
    const int32_t interceptor = fixture.unitIDs(true, ShipType::Interceptor()).at(0);
    const int32_t six = fixture.hit(true, cruiser, 6);
    const int32_t five = fixture.hit(true, cruiser, 5);
    const int32_t one = fixture.hit(true, interceptor, 1, 2);
    const int32_t plasmaSix = fixture.hit(true, interceptor, 6, 2);
    bool revealed = false;
    s.controller->addEventListener(
        tavimore::display::navigation::screens::game::controllers::event::BattleControllerEvent::HITS_REVEALED,
        quandrel::event::Listener::keyed(&revealed, [&revealed] { revealed = true; }));
    controller.revealHits(*ints({six, five, one, plasmaSix}), PlayerColor::First());
    auto advance = [&](double seconds) {
        for (double t = 0; t < seconds - 1e-9 && !(seconds > 2 && revealed); t += 1.0 / 64) {
            s.clock.advanceTime(1.0 / 64);
            pixels.capture();
        }
    };
    advance(4);
    ASSERT_TRUE(revealed);
    const int32_t target = fixture.unitIDs(false, ShipType::Interceptor()).at(0);
    controller.tapHit(six);
    controller.updateShipHits(1, 0, 0, PlayerColor::Second(), target);
    controller.updateCenterPanelButtons(PlayerColor::First(), false);
    controller.showAssignHitsInfoText(PlayerColor::First());
    advance(0.5);
    engine::texture::Bitmap drawn = pixels.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "battle_controller", 8, 400, kReferences));
}
