#include <gtest/gtest.h>

#include <memory>

#include "engine/support/PixelTestSupport.h"
#include "orvik/collection/TypedList.h"
#include "runtime/Value.h"
#include "tavimore/display/game/ui/popups/ArtifactPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PopupNotice.h"
#include "tavimore/display/game/ui/popups/RemoveAmbassadorsPopupDisplay.h"
#include "tavimore/display/game/ui/popups/RemovePopulationPopupDisplay.h"
#include "tavimore/display/support/MidGameHud.h"
#include "tavimore/display/support/PopupControllerScene.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/discovery/AncientShipDiscovery.h"
#include "tavimore/model/discovery/ResourceDiscovery.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/population/PopulationTrack.h"

namespace {

using displaytest::PopupControllerScene;
namespace model = tavimore::model;
namespace popups = tavimore::display::game::ui::popups;
using model::ResourceType;

constexpr uint32_t kClear = 0x05070D;
constexpr const char* kReferences = "tavimore/display/reference";

model::GameModelNodePtr fourSeatGame() {
    static game_model_test_support::Factories factories;
    return factories.standard(game_model_test_support::firstSeats(4));
}

engine::texture::Bitmap drawHud(PopupControllerScene& s, enginetest::PixelScene& scene) {
    displaytest::fillHud(s.ui());
    scene.root->addChild(s.screen->sprite);
    engine::texture::Bitmap drawn = scene.capture();
    scene.root->removeChildren();
    return drawn;
}

void press(engine::displaylist::DisplayObject& popup, const char* type, const std::shared_ptr<ResourceType>& resource) {
    popups::PopupNotice notice(type, runtime::Value(resource));
    popup.dispatchNotice(notice);
}

struct Still {
    Still() {
        displaytest::stillClocks();
        displaytest::setPulsePhase(2.5);
    }
};

// The first seat is to play, its tracks at mid levels.
void firstSeatPlays(PopupControllerScene& s) {
    const auto& seat = s.model->playerModels()->at(0);
    s.model->setCurrentPlayerColor(seat->color());
    const auto& track = seat->populationTrack();
    track->setMoneyIncomeIndex(4);
    track->setScienceIncomeIndex(3);
    track->setMaterialsIncomeIndex(5);
}

}  // namespace

// Look at tests/tavimore/display/reference/popup_controller_discovery.png:
// an ancient cruiser found by the first seat (a Terran), its bonus button
// shown with the Terran cruiser and offered beside the two victory points.
TEST(PopupDiscoveryScreenshot, ACruiserDiscoveryOfAFourSeatGame) {
    enginetest::PixelScene scene(1024, 745, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    Still still;
    PopupControllerScene s(fourSeatGame());
    s.completeAll();
    firstSeatPlays(s);
    auto tiles = orvik::collection::TypedList<model::discovery::Discovery>::create();
    tiles->add(std::make_shared<model::discovery::AncientShipDiscovery>(2));
    s.model->setDiscoveries(tiles);
    s.controller->showDiscoveryPopup(false, 0);
    engine::texture::Bitmap drawn = drawHud(s, scene);
    EXPECT_TRUE(enginetest::matchesReference(drawn, "popup_controller_discovery", 8, 200, kReferences));
}

// Look at tests/tavimore/display/reference/popup_controller_discovery_resources.png:
// free resources, 8 science on the science-tinted plate.
TEST(PopupDiscoveryScreenshot, AResourceDiscoveryOfAFourSeatGame) {
    enginetest::PixelScene scene(1024, 745, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    Still still;
    PopupControllerScene s(fourSeatGame());
    s.completeAll();
    firstSeatPlays(s);
    auto tiles = orvik::collection::TypedList<model::discovery::Discovery>::create();
    tiles->add(std::make_shared<model::discovery::ResourceDiscovery>(2, ResourceType::Science(), 8));
    s.model->setDiscoveries(tiles);
    s.controller->showDiscoveryPopup(false, 0);
    engine::texture::Bitmap drawn = drawHud(s, scene);
    EXPECT_TRUE(enginetest::matchesReference(drawn, "popup_controller_discovery_resources", 8, 200, kReferences));
}

// Look at tests/tavimore/display/reference/popup_controller_population_cleanup.png:
// one planet and two orbital cubes back; one orbital cube already on the
// money track (money one level down, one orbital dot out).
TEST(PopupDiscoveryScreenshot, ThePopulationCleanUpAfterOneCube) {
    enginetest::PixelScene scene(1024, 745, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    Still still;
    PopupControllerScene s(fourSeatGame());
    s.completeAll();
    firstSeatPlays(s);
    s.controller->showPopulationCleanupPopup(false, 1, 2);
    press(*s.ui().popupDisplay(), popups::RemovePopulationPopupDisplay::MINUS_TRIGGERED_EVENT, ResourceType::Money());
    engine::texture::Bitmap drawn = drawHud(s, scene);
    EXPECT_TRUE(enginetest::matchesReference(drawn, "popup_controller_population_cleanup", 8, 200, kReferences));
}

// Look at tests/tavimore/display/reference/popup_controller_ambassador_cleanup.png:
// two lost ambassadors (the second and third seats), the first dimmed
// after one cube on the science track.
TEST(PopupDiscoveryScreenshot, TheAmbassadorCleanUpAfterOneCube) {
    enginetest::PixelScene scene(1024, 745, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    Still still;
    PopupControllerScene s(fourSeatGame());
    s.completeAll();
    firstSeatPlays(s);
    s.controller->showAmbassadorCleanupPopup(
        false, {s.model->playerModels()->at(1)->color(), s.model->playerModels()->at(2)->color()});
    press(*s.ui().popupDisplay(), popups::RemoveAmbassadorsPopupDisplay::MINUS_TRIGGERED_EVENT,
          ResourceType::Science());
    engine::texture::Bitmap drawn = drawHud(s, scene);
    EXPECT_TRUE(enginetest::matchesReference(drawn, "popup_controller_ambassador_cleanup", 8, 200, kReferences));
}

// Look at tests/tavimore/display/reference/popup_controller_artifact.png:
// three artifacts, two spent on materials (10) and one on money (5): the
// plus buttons are off, the minus buttons of money and materials on.
TEST(PopupDiscoveryScreenshot, TheArtifactPopupWithEveryArtifactSpent) {
    enginetest::PixelScene scene(1024, 745, kClear);
    if (!scene.available()) GTEST_SKIP() << scene.why();
    Still still;
    PopupControllerScene s(fourSeatGame());
    s.completeAll();
    firstSeatPlays(s);
    s.controller->showArtifactPopup(false, 3);
    auto& popup = *s.ui().popupDisplay();
    press(popup, popups::ArtifactPopupDisplay::PLUS_TRIGGERED_EVENT, ResourceType::Materials());
    press(popup, popups::ArtifactPopupDisplay::PLUS_TRIGGERED_EVENT, ResourceType::Money());
    press(popup, popups::ArtifactPopupDisplay::PLUS_TRIGGERED_EVENT, ResourceType::Materials());
    engine::texture::Bitmap drawn = drawHud(s, scene);
    EXPECT_TRUE(enginetest::matchesReference(drawn, "popup_controller_artifact", 8, 200, kReferences));
}
