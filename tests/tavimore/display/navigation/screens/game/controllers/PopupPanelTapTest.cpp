/*
 * Taps the research track, the technology track and the ships panel through their tap handlers and
 * checks which item card opens and where its copy of the tapped item lies. The fixture runs the
 * scene on an engine with an in-memory platform, because the card places that copy only once it is
 * on the stage. The usual path is therefore: set up a tile or part, call onTap() at its centre,
 * advance one frame, then compare positions in the HUD's space. Panels that are not fully shown
 * must ignore the same taps.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/MemoryPlatform.h"
#include "runtime/geom/Point.h"
#include "tavimore/display/components/FixedSizeSprite.h"
#include "tavimore/display/game/ui/PopupModalityMode.h"
#include "tavimore/display/game/ui/popups/ItemInfoPopupDisplay.h"
#include "tavimore/display/game/ui/ships/ShipsPanelDisplay.h"
#include "tavimore/display/game/ui/ships/components/ShipPartDisplay.h"
#include "tavimore/display/game/ui/ships/components/ShipSchemeDisplay.h"
#include "tavimore/display/game/ui/technology/ResearchTrackDisplay.h"
#include "tavimore/display/game/ui/technology/TechnologyTrackDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/TapInfoHandler.h"
#include "tavimore/display/support/PopupControllerScene.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/research/technology/Technology.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using displaytest::PopupControllerScene;
using runtime::geom::Point;
using tavimore::display::game::ui::PopupModalityMode;
namespace popups = tavimore::display::game::ui::popups;
namespace model = tavimore::model;
using model::ship::ShipType;

// The factories live for the whole run and are shared, but each fixture asks them for its own
// game.
model::GameModelNodePtr twoSeatGame() {
    static game_model_test_support::Factories factories;
    return factories.standard(game_model_test_support::firstSeats(2));
}

// The bound controller with the HUD on the stage of an engine on the
// in-memory platform (the item info popup places its copy once on the stage).
class PopupPanelTapTest : public ::testing::Test {
protected:
    // The scene is completed before the engine starts with the screen's sprite as its root. The
    // lambda keeps its own reference to that sprite, and the zero-length frame lets the engine
    // process the stage once without moving time on.
    PopupPanelTapTest() : s(twoSeatGame()) {
        s.completeAll();
        platform->recordingRenderer().setRecording(false);
        std::shared_ptr<engine::displaylist::Sprite> root = s.screen->sprite;
        engine = std::make_shared<engine::core::Engine>(platform, [root] { return root; });
        engine->start();
        platform->advanceFrame(0);
        bombs = s.model->technologyWithName("neutron-bombs");
    }
    // Releases the engine first, while the scene and the platform it works on are still alive.
    ~PopupPanelTapTest() override { engine.reset(); }

    // Bounds are taken without a target space, and the middle of them is the tap point: x 10 and
    // width 40 give 30.
    static Point centre(const engine::displaylist::DisplayObject& d) {
        const auto r = d.getBounds(nullptr);
        return Point(r.x + r.width / 2, r.y + r.height / 2);
    }
    std::shared_ptr<popups::ItemInfoPopupDisplay> info() {
        return std::dynamic_pointer_cast<popups::ItemInfoPopupDisplay>(s.ui().popupDisplay());
    }
    // The item's copy in the HUD's own space.
    Point copyAt() {
        // The item's x and y are relative to its parent, so the conversion starts from the parent.
        // Call this only after a frame has run and info()->item() is known to be set.
        auto popup = info();
        const Point global = popup->item()->parent()->localToGlobal(Point(popup->item()->x(), popup->item()->y()));
        return s.ui().dragAndDropLayer()->globalToLocal(global);
    }
    // The offset is added in the parent's space before the conversion, so any scaling between
    // panel and HUD applies to it as well.
    static Point inHud(PopupControllerScene& s, const engine::displaylist::DisplayObject& d, double dx = 0,
                       double dy = 0) {
        const Point global = d.parent()->localToGlobal(Point(d.x() + dx, d.y() + dy));
        return s.ui().dragAndDropLayer()->globalToLocal(global);
    }
    // Moves the clock on first so that the reveal is finished when the popup is hidden. It does
    // nothing more if no popup is open.
    void close() {
        s.controller->animationClock().advanceTime(1);
        if (auto handler = s.controller->currentPopupHandler()) handler->hidePopup(false);
    }

    PopupControllerScene s;
    std::shared_ptr<engine::platform::MemoryPlatform> platform =
        std::make_shared<engine::platform::MemoryPlatform>(1024, 745);
    std::shared_ptr<engine::core::Engine> engine;
    std::shared_ptr<model::research::technology::Technology> bombs;
};

}  // namespace

TEST_F(PopupPanelTapTest, AResearchTileOpensItsCardOverTheTileOnlyWhileTheTrackIsFullyIn) {
    ASSERT_NE(bombs, nullptr);
    const auto& track = s.ui().researchTrackDisplay();
    track->setupTechnologyAt(bombs->name(), 0, *bombs->category());
    auto tile = track->getTechnologyDisplay(bombs->name(), *bombs->category());
    ASSERT_NE(tile, nullptr);
    const Point at = centre(*tile);
    // Panel taps do not ask userInfoEnabled.
    s.controller->setUserInfoEnabled(false);
    // Half shown counts as not shown: the tap must open nothing at 0.5, and the same point must
    // work at 1.
    s.ui().setResearchTrackVisibility(0.5);
    s.controller->researchInfoHandler()->onTap(at.x, at.y);
    EXPECT_EQ(s.ui().popupDisplay(), nullptr);
    s.ui().setResearchTrackVisibility(1);
    // Measured with the track fully in and before the tap, as the place where the card's copy has
    // to appear.
    const Point tileAt = inHud(s, *tile);
    s.controller->researchInfoHandler()->onTap(at.x, at.y);
    ASSERT_NE(info(), nullptr);
    EXPECT_EQ(s.ui().popupModality(), PopupModalityMode::ItemInfo());
    // The copy is not there straight after the tap; it takes a frame on the stage to be placed.
    platform->advanceFrame(0);
    ASSERT_NE(info()->item(), nullptr);
    const Point copy = copyAt();
    EXPECT_NEAR(copy.x, tileAt.x, 1e-9);
    EXPECT_NEAR(copy.y, tileAt.y, 1e-9);
    EXPECT_EQ(info()->nameField()->text().empty(), false);
}

TEST_F(PopupPanelTapTest, ATechnologyTrackTileOpensTheResearchedCard) {
    const auto& track = s.ui().technologyTrackDisplay();
    track->setTechnologyAt(0, 0, 0, bombs->name(), *bombs->category());
    auto tile = track->getTechnologyDisplay(bombs->name(), *bombs->category());
    ASSERT_NE(tile, nullptr);
    const Point at = centre(*tile);
    s.ui().setTechnologyTrackVisibility(0);
    s.controller->technologyInfoHandler()->onTap(at.x, at.y);
    EXPECT_EQ(s.ui().popupDisplay(), nullptr);
    s.ui().setTechnologyTrackVisibility(1);
    // The centre is measured again because changing the visibility may have moved the track since
    // the first tap.
    s.controller->technologyInfoHandler()->onTap(centre(*tile).x, centre(*tile).y);
    ASSERT_NE(info(), nullptr);
    platform->advanceFrame(0);
    EXPECT_NE(info()->item(), nullptr);
}

TEST_F(PopupPanelTapTest, ASparePartWinsOverABlueprintAndASlotCardSitsOneSlotUpAndLeft) {
    const auto& panel = s.ui().shipsPanelDisplay();
    const auto& player = s.model->playerModelForColor(s.model->currentPlayerColor());
    const auto& interceptor = player->species()->shipDesignForType(*ShipType::Interceptor());
    // Looks for the first slot that holds a part, since blueprints can have empty ones. If it
    // stays -1 the assertion below stops the test.
    int32_t filled = -1;
    for (int32_t i = 0; i < interceptor->size(); ++i) {
        if (interceptor->shipPartAtIndex(i)) {
            filled = i;
            break;
        }
    }
    ASSERT_GE(filled, 0);
    const auto& scheme = panel->getScheme(*ShipType::Interceptor());
    const auto& slot = scheme->getPartAt(filled);
    slot->setVisible(true);
    const Point slotCentre = centre(*slot);
    s.controller->shipPartInfoHandler()->onTap(slotCentre.x, slotCentre.y);
    ASSERT_NE(info(), nullptr);
    platform->advanceFrame(0);
    ASSERT_NE(info()->item(), nullptr);
    // The copy is expected one slot size up and to the left. For a slot at (100, 60) measuring 20
    // by 20, that is (80, 40) in the parent's space.
    const Point expected = inHud(s, *slot, -slot->width(), -slot->height());
    EXPECT_NEAR(copyAt().x, expected.x, 1e-9);
    EXPECT_NEAR(copyAt().y, expected.y, 1e-9);
    close();

    // A spare part under the finger opens the unused part's card even over a blueprint.
    panel->setupUnusedPartAt(0, "ion-cannon");
    const auto& spare = panel->unusedPartAt(0);
    const Point spareAt = centre(*spare);
    s.controller->shipPartInfoHandler()->onTap(spareAt.x, spareAt.y);
    ASSERT_NE(info(), nullptr);
    platform->advanceFrame(0);
    ASSERT_NE(info()->item(), nullptr);
    // The card has to be closed here, or the null check after the next tap would find this popup
    // still open.
    close();

    // A hidden panel ignores taps.
    s.ui().setShipsPanelVisibility(0.2);
    s.controller->shipPartInfoHandler()->onTap(spareAt.x, spareAt.y);
    EXPECT_EQ(s.ui().popupDisplay(), nullptr);
}
