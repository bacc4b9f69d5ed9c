#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationClock.h"
#include "engine/support/PixelTestSupport.h"
#include "engine/support/RenderTestSupport.h"
#include "tavimore/display/game/ui/popups/BattleResultPopupDisplay.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/ship/ShipType.h"

using tavimore::display::game::ui::popups::BattleResultPopupDisplay;
using tavimore::model::Species;
using tavimore::model::ship::ShipType;

// Look at tests/tavimore/display/reference/battle_result_popup.png: a Zadur
// player that destroyed three interceptors (a row wide enough to scroll,
// caught mid-way), a cruiser and a dreadnought of two species and no
// ancients (their row dimmed), and drew four tiles whose values show; a
// second popup of a player that destroyed nothing and drew no tile.
TEST(BattleResultScreenshot, TableTokensAndTheEmptyResult) {
    enginetest::PixelScene scene(1840, 580, 0x05070D);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::stillClocks();
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();

    auto full = std::make_shared<BattleResultPopupDisplay>(assets, texts);
    full->setPlayer("Ingrid", *Species::Zadur());
    for (const auto& victim : {Species::TerranRepublic(), Species::TerranRepublic(), Species::Duduz()}) {
        full->addDestroyedShipImage(*victim, *ShipType::Interceptor());
    }
    full->setDestroyedShipCount(*ShipType::Interceptor(), 3);
    full->addDestroyedShipImage(*Species::Duduz(), *ShipType::Cruiser());
    full->setDestroyedShipCount(*ShipType::Cruiser(), 1);
    full->addDestroyedShipImage(*Species::TerranRepublic(), *ShipType::Dreadnought());
    full->setDestroyedShipCount(*ShipType::Dreadnought(), 1);
    full->setDestroyedAncientCount(0);
    full->setDestroyedGCDS(true);
    full->setVPTokenCount(4);
    full->setVPTokenValues(std::vector<int32_t>{3, 2, 4, 1});
    full->showButton()->setEnabled(false);
    full->setFleetOffsetRatio(0.2);
    full->setPosition(10, 10);

    auto empty = std::make_shared<BattleResultPopupDisplay>(assets, texts);
    empty->setPlayer("Bo", *Species::Duduz());
    for (const auto& type : ShipType::all()) empty->setDestroyedShipCount(*type, 0);
    empty->setVPTokenCount(0);
    empty->showButton()->setEnabled(false);
    empty->setPosition(925, 10);

    // Stills the tickers where they are set.
    engine::animation::AnimationClock::main().removeTweens(full.get());
    engine::animation::AnimationClock::main().removeTweens(empty.get());
    scene.root->addChild(full);
    scene.root->addChild(empty);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "battle_result_popup", 8, 60,
                                             "tavimore/display/reference"));
}
