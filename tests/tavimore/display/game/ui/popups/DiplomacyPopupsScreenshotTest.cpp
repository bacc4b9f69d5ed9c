#include <gtest/gtest.h>

#include <memory>

#include "engine/support/PixelTestSupport.h"
#include "engine/support/RenderTestSupport.h"
#include "tavimore/display/game/ui/popups/ReceiveDiplomacyPopupDisplay.h"
#include "tavimore/display/game/ui/popups/StartDiplomacyPopupDisplay.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/Species.h"

using tavimore::display::game::ui::popups::ReceiveDiplomacyPopupDisplay;
using tavimore::display::game::ui::popups::StartDiplomacyPopupDisplay;
using tavimore::model::Species;

// Look at tests/tavimore/display/reference/diplomacy_popups.png: a
// proposal to three possible partners in step 2, the middle one turned into
// its resource buttons (science off: its track is full); and the answer to
// a Zadur proposal with materials off.
TEST(DiplomacyPopupsScreenshot, StartInStepTwoAndReceive) {
    enginetest::PixelScene scene(1130, 520, 0x05070D);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::stillClocks();
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();
    auto start = std::make_shared<StartDiplomacyPopupDisplay>(3, assets, texts);
    start->addAmbassador("Zoé", *Species::TerranRepublic());
    start->addAmbassador("Ingrid", *Species::Zadur());
    start->addAmbassador("Bo", *Species::Duduz());
    start->showStep2Description();
    start->setResourceButtonsVisible(1, true, true, false, true);
    start->setPosition(10, 10);
    auto receive = std::make_shared<ReceiveDiplomacyPopupDisplay>("Ingrid", *Species::Zadur(), assets, texts);
    receive->setButtonsEnabled(true, true, false);
    receive->setPosition(680, 10);
    scene.root->addChild(start);
    scene.root->addChild(receive);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "diplomacy_popups", 8, 60, "tavimore/display/reference"));
}

// Look at tests/tavimore/display/reference/diplomacy_popup_five_partners.png:
// a proposal to five possible partners in two rows, three above and two
// centred below, in step 2 with the last one turned into its resource
// buttons (money off).
TEST(DiplomacyPopupsScreenshot, FivePartnersInTwoRows) {
    enginetest::PixelScene scene(672, 572, 0x05070D);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::stillClocks();
    auto start = std::make_shared<StartDiplomacyPopupDisplay>(5, displaytest::popupAssets(), displaytest::popupTexts());
    start->addAmbassador("Zoé", *Species::TerranRepublic());
    start->addAmbassador("Ingrid", *Species::Zadur());
    start->addAmbassador("Bo", *Species::Duduz());
    start->addAmbassador("Mara", *Species::Rerudo());
    start->addAmbassador("Kit", *Species::Dazero());
    start->showStep2Description();
    start->setResourceButtonsVisible(4, true, false, true, true);
    start->setPosition(10, 10);
    scene.root->addChild(start);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "diplomacy_popup_five_partners", 8, 60,
                                             "tavimore/display/reference"));
}
