/*
 * Renders two artifact popups into one picture and compares it with a stored reference. The popups
 * get counts, amounts and button states directly, with no host behind them, so these values have
 * to be kept consistent by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/support/PixelTestSupport.h"
#include "engine/support/RenderTestSupport.h"
#include "tavimore/display/game/ui/popups/ArtifactPopupDisplay.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/ResourceType.h"

using tavimore::display::game::ui::popups::ArtifactPopupDisplay;
using tavimore::model::ResourceType;

// Look at tests/tavimore/display/reference/artifact_popup.png: three
// artifacts with two placed on money and one on materials (every plus off,
// science's minus off); below, a player without artifacts (all off).
TEST(ArtifactScreenshot, PlacedArtifactsAndNone) {
    enginetest::PixelScene scene(452, 530, 0x05070D);
    // Without a usable pixel scene the test is skipped with the reason and does not fail.
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::stillClocks();
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();
    auto placed = std::make_shared<ArtifactPopupDisplay>(assets, texts);
    placed->setArtifactCount(3, 3);
    // Indexed by resource: money, science, materials. The sum of 3 matches the artifact count set
    // above, and the amounts shown become 10, 0 and 5.
    const int32_t amounts[] = {2, 0, 1};
    for (const auto& type : ResourceType::all()) {
        const int32_t amount = amounts[type->index()];
        placed->setResourceCount(*type, amount * 5);
        // All three artifacts are placed, so no resource can take another one.
        placed->setPlusButtonEnabled(*type, false);
        placed->setMinusButtonEnabled(*type, amount > 0);
    }
    placed->setPosition(10, 10);
    auto none = std::make_shared<ArtifactPopupDisplay>(assets, texts);
    none->setArtifactCount(0, 0);
    for (const auto& type : ResourceType::all()) {
        none->setResourceCount(*type, 0);
        none->setPlusButtonEnabled(*type, false);
        none->setMinusButtonEnabled(*type, false);
    }
    // Placed 260 below the first popup in the same scene, so one capture covers both.
    none->setPosition(10, 270);
    scene.root->addChild(placed);
    scene.root->addChild(none);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "artifact_popup", 8, 60, "tavimore/display/reference"));
}
