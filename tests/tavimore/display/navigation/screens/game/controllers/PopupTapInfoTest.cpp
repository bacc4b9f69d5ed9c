/*
 * Checks which information card a tap on the board opens. The fixture draws one sector on the
 * normal and the small board, so that a planet, an orbital, a player fleet and the ancients'
 * marker are available as targets. Most tests hand a point straight to the board's tap handler and
 * look at the class of the open popup; the last one sends pointer events through an engine to
 * cover the double-tap delay. Tests that tap again after a card has opened close it first, so a
 * leftover popup can't pass for a new one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/MemoryPlatform.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "tavimore/display/game/board/base/HexDisplay.h"
#include "tavimore/display/game/board/base/HexLayerDisplay.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/display/game/board/base/planet/PlanetDisplay.h"
#include "tavimore/display/game/ui/popups/OrbitalInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlanetInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/PlayerFleetInfoPopupDisplay.h"
#include "tavimore/display/game/ui/popups/SpecialFleetInfoPopupDisplay.h"
#include "tavimore/display/navigation/screens/game/controllers/PopupVisibilityHandler.h"
#include "tavimore/display/navigation/screens/game/controllers/TapInfoHandler.h"
#include "tavimore/display/support/PopupControllerScene.h"
#include "tavimore/display/support/SectorTiles.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Orbital.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using displaytest::PopupControllerScene;
using runtime::geom::Point;
namespace popups = tavimore::display::game::ui::popups;
namespace board = tavimore::display::game::board;
namespace model = tavimore::model;
using model::PlayerColor;
using model::ship::ShipType;

model::GameModelNodePtr twoSeatGame() {
    static game_model_test_support::Factories factories;
    return factories.standard(game_model_test_support::firstSeats(2));
}

// One sector of the model drawn on both board sizes with a planet, an
// orbital, the first seat's fleet and the ancients' marker, its hex moved
// to the middle of the screen.
class PopupTapInfoTest : public ::testing::Test {
protected:
    // Prepares the model completely before drawing it, because the tiles are filled from the
    // sector's planets and need the final count.
    PopupTapInfoTest() : s(twoSeatGame()) {
        s.completeAll();
        for (const auto& h : *s.model->boardModel()->hexModels()) {
            const auto& sec = h->sector();
            if (!sec || sec->planets()->size() == 0) continue;
            // Sectors that already have an orbital are passed over, so the one added below is the
            // only orbital on the tile.
            bool orbital = false;
            for (const auto& p : *sec->planets())
                orbital |= std::dynamic_pointer_cast<model::board::sector::Orbital>(p) != nullptr;
            if (orbital) continue;
            hex = h;
            break;
        }
        sector = hex->sector();
        sector->planets()->add(std::make_shared<model::board::sector::Orbital>());
        // The tile finds fleets by species object, so the seat's species is looked up by name once
        // and used both for drawing and for getFleetDisplay().
        species = model::Species::getSpeciesByFullName(seat(0)->species()->name());
        sector->setShips(2, *seat(0)->color(), *ShipType::Interceptor());
        sector->setShips(1, *PlayerColor::Ancient(), *ShipType::Dreadnought());
        // Both layers get the same tile, so a test can switch to the small board without further
        // setup.
        for (auto* set : {&s.sprite().normal, &s.sprite().small}) {
            auto tile =
                set->hexes->addHexDisplay(hex->column(), hex->row(), sector->sectorNumber(), sector->planets()->size());
            displaytest::fillTile(*tile, *sector, {{species, ShipType::Interceptor(), 2}});
            tile->setAncientFleet(1);
        }
        // The hex in the middle of the screen.
        const Point at = tile()->localToGlobal(Point(0, 0));
        // Moves the whole normal layer by the distance between the hex and the point (400, 250).
        // With the root at x 50 and the hex at 130, the new x is 50 + 400 - 130 = 320. The small
        // layer stays where it is.
        s.sprite().normal.root->setPosition(s.sprite().normal.root->x() + 400 - at.x,
                                            s.sprite().normal.root->y() + 250 - at.y);
    }
    const std::shared_ptr<model::player::PlayerModel>& seat(int i) const { return s.model->playerModels()->at(i); }
    board::base::HexDisplayPtr tile(bool small = false) {
        auto& set = small ? s.sprite().small : s.sprite().normal;
        return set.hexes->getHexDisplayForCoords(hex->column(), hex->row());
    }
    // The centre of a display in stage space.
    static Point centre(const engine::displaylist::DisplayObject& d) {
        const auto r = d.getBounds(nullptr);
        return Point(r.x + r.width / 2, r.y + r.height / 2);
    }
    // Puts `mover` where `onto` is, inside the hex.
    static void stack(engine::displaylist::DisplayObject& mover, const engine::displaylist::DisplayObject& onto) {
        mover.setPosition(onto.x(), onto.y());
    }
    // Goes directly to the handler, so it needs no engine and no waiting for a possible second
    // tap.
    void tap(const Point& p) { s.controller->boardInfoHandler()->onTap(p.x, p.y); }
    template <class T>
    bool shows() {
        return std::dynamic_pointer_cast<T>(s.ui().popupDisplay()) != nullptr;
    }
    void close() {
        s.controller->animationClock().advanceTime(1);  // the taps show with the reveal
        if (auto handler = s.controller->currentPopupHandler()) handler->hidePopup(false);
    }

    PopupControllerScene s;
    std::shared_ptr<model::board::HexModel> hex;
    std::shared_ptr<model::board::sector::Sector> sector;
    std::shared_ptr<model::Species> species;
};

}  // namespace

TEST_F(PopupTapInfoTest, ABoardTapResolvesPlanetBeforeOrbitalBeforeFleetBeforeTheSpecialFleet) {
    auto t = tile();
    const auto& planet = t->getPlanetDisplayAt(0);
    const auto& orbital = t->getOrbital();
    auto fleet = t->getFleetDisplay(*species);
    const auto& special = t->specialFleet();
    ASSERT_TRUE(planet && orbital && fleet && special);
    // The planet and the orbital stay put throughout the test, so their centres can be taken once.
    // The fleet and the marker are moved, so theirs are measured at each tap.
    const Point planetAt = centre(*planet);
    const Point orbitalAt = centre(*orbital);

    // Remembers the drawn positions, because stack() overwrites them and the later steps put the
    // displays back.
    const Point fleetHome(fleet->x(), fleet->y());
    const Point specialHome(special->x(), special->y());
    // Everything on the planet: the planet wins.
    stack(*fleet, *planet);
    stack(*special, *planet);
    tap(planetAt);
    EXPECT_TRUE(shows<popups::PlanetInfoPopupDisplay>());
    close();
    // Everything on the orbital: the orbital wins.
    stack(*fleet, *orbital);
    stack(*special, *orbital);
    tap(orbitalAt);
    EXPECT_TRUE(shows<popups::OrbitalInfoPopupDisplay>());
    close();
    // The fleet and the special marker together, away from the planets: the fleet.
    fleet->setPosition(fleetHome.x, fleetHome.y);
    special->setPosition(fleetHome.x, fleetHome.y);
    tap(centre(*fleet));
    EXPECT_TRUE(shows<popups::PlayerFleetInfoPopupDisplay>());
    close();
    // The special marker alone: the defence while a dreadnought of the ancients is there…
    fleet->setPosition(-1000, -1000);
    special->setPosition(specialHome.x, specialHome.y);
    tap(centre(*special));
    auto card = std::dynamic_pointer_cast<popups::SpecialFleetInfoPopupDisplay>(s.ui().popupDisplay());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->card()->nameField()->text(), "G.C.D.S.");
    close();
    // …the ancients' cruisers with only interceptors, nothing without ancient ships.
    sector->setShips(0, *PlayerColor::Ancient(), *ShipType::Dreadnought());
    sector->setShips(3, *PlayerColor::Ancient(), *ShipType::Interceptor());
    tap(centre(*special));
    card = std::dynamic_pointer_cast<popups::SpecialFleetInfoPopupDisplay>(s.ui().popupDisplay());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->card()->nameField()->text(), "Ancient Cruiser");
    close();
    sector->setShips(0, *PlayerColor::Ancient(), *ShipType::Interceptor());
    tap(centre(*special));
    EXPECT_EQ(s.ui().popupDisplay(), nullptr);
}

TEST_F(PopupTapInfoTest, NoInformationWhileSwitchedOffOrOffTheBoard) {
    const Point planetAt = centre(*tile()->getPlanetDisplayAt(0));
    s.controller->setUserInfoEnabled(false);
    tap(planetAt);
    EXPECT_EQ(s.ui().popupDisplay(), nullptr);
    s.controller->setUserInfoEnabled(true);
    tap(Point(-5000, -5000));
    EXPECT_EQ(s.ui().popupDisplay(), nullptr);
    // The same point as in the first tap now opens the card, which shows that the earlier silence
    // came from the switch and not from a badly chosen point.
    tap(planetAt);
    EXPECT_TRUE(shows<popups::PlanetInfoPopupDisplay>());
}

TEST_F(PopupTapInfoTest, ZoomedOutTapsAreResolvedOnTheSmallLayer) {
    // Switches the board to its zoomed-out state: the small layers are made visible and the normal
    // root is hidden, so the handler has to search the small tiles.
    s.sprite().setSmallLayersVisibility(1);
    s.sprite().normal.root->setVisible(false);
    s.sprite().small.root->setVisible(true);
    auto smallTile = tile(true);
    const Point at = centre(*smallTile->getPlanetDisplayAt(0));
    // Where the small planet lies, the normal layer has no planet of this hex.
    tap(at);
    EXPECT_TRUE(shows<popups::PlanetInfoPopupDisplay>());
}

TEST_F(PopupTapInfoTest, ASingleTapOpensTheCardOnceTheDoubleTapDelayHasPassedAndADoubleTapOpensNothing) {
    auto platform = std::make_shared<engine::platform::MemoryPlatform>(1024, 745);
    platform->recordingRenderer().setRecording(false);
    std::shared_ptr<engine::displaylist::Sprite> root = s.screen->sprite;
    auto engine = std::make_shared<engine::core::Engine>(platform, [root] { return root; });
    engine->start();
    platform->advanceFrame(0);
    const Point at = centre(*tile()->getPlanetDisplayAt(0));
    // Down and up each get a frame of their own, so the engine sees a press followed by a release.
    // The frames have zero length, so a tap itself uses up none of the delay.
    auto tapOnce = [&] {
        platform->pointerDown(1, at.x, at.y);
        platform->advanceFrame(0);
        platform->pointerUp(1, at.x, at.y);
        platform->advanceFrame(0);
    };
    tapOnce();
    EXPECT_EQ(s.ui().popupDisplay(), nullptr);
    platform->advanceFrame(0.1);
    EXPECT_EQ(s.ui().popupDisplay(), nullptr);
    // The time since the tap is now 0.1 + 0.06 = 0.16 seconds. The card was still absent at 0.1,
    // so the delay must end between those two moments.
    platform->advanceFrame(0.06);
    EXPECT_TRUE(shows<popups::PlanetInfoPopupDisplay>());
    close();

    tapOnce();
    // The second tap follows after 0.05 seconds, well inside the delay, and so cancels the pending
    // card instead of starting another. The full second afterwards gives a late card time to show
    // itself.
    platform->advanceFrame(0.05);
    tapOnce();
    platform->advanceFrame(1);
    EXPECT_EQ(s.ui().popupDisplay(), nullptr);
    engine.reset();
}
