#include <gtest/gtest.h>

#include <memory>

#include "engine/support/PixelTestSupport.h"
#include "engine/support/RenderTestSupport.h"
#include "tavimore/display/game/ui/popups/RemoveAmbassadorsPopupDisplay.h"
#include "tavimore/display/game/ui/popups/RemovePopulationPopupDisplay.h"
#include "tavimore/display/support/PopupAssets.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"

using tavimore::display::game::ui::popups::RemoveAmbassadorsPopupDisplay;
using tavimore::display::game::ui::popups::RemovePopulationPopupDisplay;
using tavimore::model::ResourceType;
using tavimore::model::Species;

namespace {

// A mid-game player's tracks: money at level 6, science 3, materials 8,
// each step's income as the model's tracks give it.
template <class Popup>
void fillTracks(Popup& p, int32_t moneyLevel) {
    const int32_t incomes[] = {0, 1, 2, 3, 4, 6, 8, 10, 12, 15, 18, 22};
    const int32_t levels[] = {moneyLevel, 3, 8};
    for (const auto& type : ResourceType::all()) {
        for (int32_t k = 0; k < 12; ++k) p.setupProductionLevel(*type, k, incomes[k]);
        const int32_t level = levels[type->index()];
        p.setResourceProductionLevel(*type, level, true, type->index() == 0);
    }
}

}  // namespace

// Look at tests/tavimore/display/reference/production_decrease_popups.png:
// three planet cubes and two orbital cubes lost, one planet cube placed on
// money (its plus open), the others still to place; and two lost
// ambassadors, the first already used (dimmed).
TEST(ProductionDecreaseScreenshot, PopulationAndAmbassadors) {
    enginetest::PixelScene scene(1140, 540, 0x05070D);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    displaytest::stillClocks();
    auto assets = displaytest::popupAssets();
    auto texts = displaytest::popupTexts();
    auto population = std::make_shared<RemovePopulationPopupDisplay>(3, 2, assets, texts);
    fillTracks(*population, 5);
    population->setActivePlanetPopulation(2);
    population->setActiveOrbitalPopulation(2);
    population->setPosition(10, 10);
    auto ambassadors = std::make_shared<RemoveAmbassadorsPopupDisplay>(assets, texts);
    fillTracks(*ambassadors, 6);
    ambassadors->addAmbassador("Zoé", *Species::TerranRepublic());
    ambassadors->addAmbassador("Ingrid", *Species::Zadur());
    ambassadors->setAmbassadorEnabled(0, false);
    ambassadors->setPosition(580, 10);
    scene.root->addChild(population);
    scene.root->addChild(ambassadors);
    EXPECT_TRUE(enginetest::matchesReference(scene.capture(), "production_decrease_popups", 8, 60,
                                             "tavimore/display/reference"));
}
