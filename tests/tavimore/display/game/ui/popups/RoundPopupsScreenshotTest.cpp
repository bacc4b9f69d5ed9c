/*
 * Four popups are built, laid side by side under one scene root and compared as a single captured
 * picture with the stored reference. thirdRound prepares the largest of them; the test body builds
 * the other three, gives each its own corner and captures once all are attached. Where no pixel
 * scene can be had, the test skips with the scene's own reason before building anything.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/support/PixelTestSupport.h"
#include "engine/support/RenderTestSupport.h"
#include "orvik/random/Random.h"
#include "tavimore/display/game/ui/popups/BeginBattlePopupDisplay.h"
#include "tavimore/display/game/ui/popups/BeginTurnPopupDisplay.h"
#include "tavimore/display/game/ui/popups/NewRoundPopupDisplay.h"
#include "tavimore/display/game/ui/popups/TotalBankruptcyPopupDisplay.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/research/technology/TechnologyCategory.h"

using tavimore::display::game::ui::popups::BeginBattlePopupDisplay;
using tavimore::display::game::ui::popups::BeginTurnPopupDisplay;
using tavimore::display::game::ui::popups::NewRoundPopupDisplay;
using tavimore::display::game::ui::popups::TotalBankruptcyPopupDisplay;
using tavimore::model::Species;
using tavimore::model::research::technology::TechnologyCategory;

namespace {

constexpr uint32_t kClear = 0x05070D;

// Round 3 of a three-player game with eleven technologies added.
std::shared_ptr<NewRoundPopupDisplay> thirdRound() {
    // The 3 is the round number, so the first three dots are lit.
    auto popup = std::make_shared<NewRoundPopupDisplay>(3, displaytest::popupAssets(), displaytest::popupTexts());
    // Four military, three grid and four nano technologies make eleven, one more than a row holds,
    // so the picture also covers the wrap to a second row. Counts of one and of several copies are
    // both present.
    const struct {
        const char* name;
        std::shared_ptr<TechnologyCategory> category;
        int32_t count, cost, minCost;
    } techs[] = {{"plasma-cannon", TechnologyCategory::Military(), 1, 6, 4},
                 {"phase-shield", TechnologyCategory::Military(), 2, 8, 5},
                 {"advanced-mining", TechnologyCategory::Military(), 1, 10, 6},
                 {"gluon-computer", TechnologyCategory::Military(), 1, 16, 8},
                 {"gauss-shield", TechnologyCategory::Grid(), 3, 2, 2},
                 {"fusion-source", TechnologyCategory::Grid(), 1, 4, 3},
                 {"quantum-grid", TechnologyCategory::Grid(), 1, 16, 8},
                 {"nanorobots", TechnologyCategory::Nano(), 2, 2, 2},
                 {"orbital", TechnologyCategory::Nano(), 1, 8, 5},
                 {"advanced-labs", TechnologyCategory::Nano(), 1, 10, 6},
                 {"wormhole-generator", TechnologyCategory::Nano(), 1, 16, 8}};
    // Tiles take their places in the order added, so reordering the table changes the picture.
    for (const auto& t : techs) popup->addTechDisplay(t.name, *t.category, t.count, t.cost, t.minCost);
    // Victory points are ready-made strings, so a single number and a range such as 7-9 go through
    // the same call.
    popup->addPlayerAvatar("Zoé", *Species::TerranRepublic(), "7");
    popup->addPlayerAvatar("Ingrid", *Species::Zadur(), "7-9");
    popup->addPlayerAvatar("Bo", *Species::Duduz(), "9-12");
    return popup;
}

}  // namespace

// Look at tests/tavimore/display/reference/round_popups.png: round 3 with
// three lit dots, three seats and eleven technologies (a row of ten and one
// centred below); "It's your turn" for a Zadur player; a battle of the
// galactic centre's defence against a Duduz attacker; a computer seat's
// bankruptcy with its flavour line.
TEST(RoundPopupsScreenshot, NewRoundBeginTurnBeginBattleAndBankruptcy) {
    enginetest::PixelScene scene(1290, 1150, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::stillClocks();
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();
    auto round = thirdRound();
    round->setPosition(10, 10);
    auto turn = std::make_shared<BeginTurnPopupDisplay>("Ingrid", *Species::Zadur(), assets, texts);
    turn->setPosition(900, 10);
    // A side is a runtime::Value because it can hold either a species or a marker such as GCDS().
    // For a marker the card shows its own title and not the name passed.
    auto battle = std::make_shared<BeginBattlePopupDisplay>("", BeginBattlePopupDisplay::GCDS(), "Bo",
                                                            runtime::Value(Species::Duduz()), assets, texts);
    battle->setPosition(10, 635);
    // The fixed seed keeps the flavour line the same in each run; without a generator the popup
    // would choose by the clock and the picture would vary. The false selects the wording for
    // another player, "Zoé has lost!".
    auto bankrupt = std::make_shared<TotalBankruptcyPopupDisplay>("Zoé", *Species::TerranRepublic(), false, assets,
                                                                  texts, std::make_shared<orvik::random::Random>(5));
    bankrupt->setPosition(800, 635);
    // The four pointers have different types, and a braced list in a range-for needs one element
    // type, hence the casts to the shared base.
    for (const auto& popup : {std::static_pointer_cast<tavimore::display::game::ui::PopupDisplay>(round),
                              std::static_pointer_cast<tavimore::display::game::ui::PopupDisplay>(turn),
                              std::static_pointer_cast<tavimore::display::game::ui::PopupDisplay>(battle),
                              std::static_pointer_cast<tavimore::display::game::ui::PopupDisplay>(bankrupt)}) {
        scene.root->addChild(popup);
    }
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "round_popups", 8, 60, "tavimore/display/reference"));
}
