/*
 * Draws the menu popups together in one scene and compares the picture with a stored reference.
 * Each popup is put in its state and given a fixed place, chosen so that neighbours do not cover
 * each other, and the scene is captured once at the end. Changing a state, a place or the scene
 * size therefore changes the picture and calls for a new reference.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/support/PixelTestSupport.h"
#include "engine/support/RenderTestSupport.h"
#include "tavimore/display/game/ui/popups/ConfirmationPopupDisplay.h"
#include "tavimore/display/game/ui/popups/CreateOnlineGamePopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlayerTypeSelectionPopupDisplay.h"
#include "tavimore/display/game/ui/popups/SelectOnlineFriendsPopupDisplay.h"
#include "tavimore/display/game/ui/popups/SpeciesSelectionPopupDisplay.h"
#include "tavimore/display/support/MenuPopupTexts.h"
#include "tavimore/display/support/PopupAssets.h"

using namespace tavimore::display::game::ui::popups;
using tavimore::model::Species;

namespace {

constexpr uint32_t kClear = 0x05070D;
constexpr const char* kReferences = "tavimore/display/reference";

// Picks index 2 of the rows as sorted by name, not as listed here: André, Ingrid, Kofi, Marek,
// Zoë, so Kofi is the one picked. That is one short of the required two.
std::shared_ptr<SelectOnlineFriendsPopupDisplay> friends() {
    auto popup = std::make_shared<SelectOnlineFriendsPopupDisplay>(displaytest::popupAssets(),
                                                                   displaytest::menuPopupTexts(), nullptr);
    popup->setFriendData({{"1", "Ingrid"}, {"2", "Marek"}, {"3", "Zoë"}, {"4", "André"}, {"5", "Kofi"}});
    popup->setRequiredCount(2);
    popup->pickAt(2);
    return popup;
}

}  // namespace

// Look at tests/tavimore/display/reference/menu_popups.png: a confirmation,
// the online game's settings (five players, private), the friend picker with
// one of two friends picked (confirm still disabled), the seat type and the
// species cards (two available, info buttons shown).
TEST(MenuPopupsScreenshot, TheMenuPopups) {
    enginetest::PixelScene scene(2030, 1460, kClear);
    // Where no pixel scene can be had, the test is skipped with the reason instead of failing.
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::stillClocks();
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::menuPopupTexts();
    auto confirm = std::make_shared<ConfirmationPopupDisplay>(
        "Leave the game?", "You can come back to this online game later from the lobby.", "LEAVE", "STAY", assets);
    confirm->setPosition(10, 10);
    scene.root->addChild(confirm);
    // The confirmation popup is 492 by 332 at 10, 10, so it ends at x 502 and y 342; this one
    // starts below it at 360 and the picker beside it at 520.
    auto create = std::make_shared<CreateOnlineGamePopupDisplay>(assets, texts, 5, false);
    create->setPosition(10, 360);
    scene.root->addChild(create);
    auto picker = friends();
    picker->setPosition(520, 10);
    scene.root->addChild(picker);
    auto seat = std::make_shared<PlayerTypeSelectionPopupDisplay>(1, std::nullopt, assets, texts);
    seat->setPosition(1130, 10);
    scene.root->addChild(seat);
    auto species = std::make_shared<SpeciesSelectionPopupDisplay>(
        true, std::vector<std::shared_ptr<Species>>{Species::TerranFederation(), Species::Zadur()}, assets, texts);
    species->setPosition(1580, 10);
    scene.root->addChild(species);
    // A second species popup covers the other state: one species available, no info buttons, and
    // the list scrolled. With cards 240 apart, 300 starts the view 60 into the second row.
    auto scrolled = std::make_shared<SpeciesSelectionPopupDisplay>(
        false, std::vector<std::shared_ptr<Species>>{Species::Duduz()}, assets, texts);
    scrolled->setVerticalScrollPosition(300);
    scrolled->setPosition(1580, 740);
    scene.root->addChild(scrolled);
    engine::texture::Bitmap drawn = scene.capture();
    EXPECT_TRUE(enginetest::matchesReference(drawn, "menu_popups", 8, 60, kReferences));
}
