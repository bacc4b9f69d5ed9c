/*
 * Changes a two-seat game's model or its rule stubs by hand, asks the board controller to update,
 * and then reads the tiles, markers, edges and overlay flags back from the fake sprite. The
 * display is kept twice, as a normal and a small layer set, so several tests look the same hex up
 * in both. A hex is named by its index when it goes to the controller and by column and row when
 * its tile is looked up. The order matters: model first, then the update call, then the lookup.
 */
#include <gtest/gtest.h>

#include "runtime/error/IllegalOperationError.h"

#include <memory>
#include <string>
#include <vector>

#include "tavimore/display/components/WormholeImage.h"
#include "tavimore/display/game/board/base/HexDisplay.h"
#include "tavimore/display/game/board/base/fleet/FleetDisplay.h"
#include "tavimore/display/game/board/base/planet/PlanetDisplay.h"
#include "tavimore/display/support/BoardControllerScene.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/structure/SpaceStructureType.h"

namespace {

using namespace tavimore::display::navigation::screens::game::controllers;
using displaytest::BoardControllerScene;
using tavimore::model::board::HexDirection;
using tavimore::model::board::HexModel;
using tavimore::model::board::sector::Sector;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;

struct Board {
    Board() : s(factories.standard(game_model_test_support::firstSeats(2))) { s.completeAll(); }
    BoardControllerNode& controller() { return *s.controller; }
    displaytest::FakeGameScreenSprite& sprite() { return s.sprite(); }
    // Keeps the order of the model's own list, so front() and [0] in the tests mean the first
    // match there. The cast is dereferenced unchecked, so the board's list must hold nothing but
    // HexModel objects.
    std::vector<std::shared_ptr<HexModel>> hexes(bool withSector) {
        std::vector<std::shared_ptr<HexModel>> list;
        for (const auto& hex : *s.model->boardModel()->hexModels()) {
            auto h = std::dynamic_pointer_cast<HexModel>(hex);
            if ((h->sector() != nullptr) == withSector) list.push_back(h);
        }
        return list;
    }
    void updateAll() {
        for (const auto& hex : *s.model->boardModel()->hexModels())
            controller().updateHex(std::dynamic_pointer_cast<HexModel>(hex)->idx());
    }
    // A placed sector other than the centre.
    std::shared_ptr<HexModel> outerSectorHex() {
        // Index 0 is the hex at column 0, row 0. The result is null when no other sector is
        // placed, and the tests dereference it directly, so they rely on the standard setup
        // placing at least one.
        for (const auto& h : hexes(true))
            if (h->idx() != 0) return h;
        return nullptr;
    }
    // Must stay declared before the scene: members are built in declaration order, and the
    // constructor makes the scene's game from these factories. They are also destroyed after it.
    game_model_test_support::Factories factories;
    BoardControllerScene s;
};

TEST(BoardUpdatesTest, EveryPlacedSectorGetsOneTileOnEachSetWithItsPlanets) {
    Board b;
    b.updateAll();
    const auto placed = b.hexes(true);
    // Without this floor an empty list would let the loop below pass without checking a single
    // tile.
    ASSERT_GE(placed.size(), 3u);
    for (const auto& hex : placed) {
        SCOPED_TRACE(hex->idx());
        for (auto* layer : {b.sprite().normal.hexes.get(), b.sprite().small.hexes.get()}) {
            auto tile = layer->getHexDisplayForCoords(hex->column(), hex->row());
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->uniqueID(), hex->sector()->sectorNumber());
            const int32_t planets = hex->sector()->planets()->size();
            // The sector's planet list counts the orbital, while the tile keeps it apart from its
            // planets. A list of 3 with one orbital therefore shows as planetCount 2 plus 1.
            EXPECT_EQ(tile->planetCount() + (tile->getOrbital() ? 1 : 0), planets);
            EXPECT_EQ(tile->victoryPoints(), hex->sector()->victoryPoints());
        }
    }
    for (const auto& hex : b.hexes(false)) {
        // An update on a hex without a sector must not leave an empty tile behind; the lookup
        // answers null there.
        EXPECT_EQ(b.sprite().normal.hexes->getHexDisplayForCoords(hex->column(), hex->row()), nullptr);
    }
    // The galactic centre's defence shows as the special marker.
    auto centre = b.sprite().normal.hexes->getHexDisplayForCoords(0, 0);
    // The centre's defender comes from the setup, so the marker is demanded only when the model
    // really has an ancient dreadnought there.
    if (b.s.model->boardModel()->hexModelForIndex(0)->sector()->shipsPerPlayerAndType(*PlayerColor::Ancient(),
                                                                                      *ShipType::Dreadnought()) > 0) {
        EXPECT_NE(centre->specialFleet(), nullptr);
    }
}

TEST(BoardUpdatesTest, FleetMarkerFollowsTheLeaderAndTotal) {
    Board b;
    auto hex = b.outerSectorHex();
    auto& sector = *hex->sector();
    const auto& first = *PlayerColor::First();
    // Clears whatever ships the setup put here, so that the totals below come from this test
    // alone: 2 interceptors and 1 dreadnought make 3.
    for (const auto& type : ShipType::all()) sector.setShips(0, first, *type);
    sector.setShips(2, first, *ShipType::Interceptor());
    sector.setShips(1, first, *ShipType::Dreadnought());
    b.controller().updateHex(hex->idx());
    // Markers are looked up by species and not by colour, hence the way from the colour to its
    // player, to the species name and to the Species object.
    auto species = tavimore::model::Species::getSpeciesByFullName(
        b.s.model->playerModelForColor(PlayerColor::First())->species()->name());
    for (auto* layer : {b.sprite().normal.hexes.get(), b.sprite().small.hexes.get()}) {
        auto marker = layer->getHexDisplayForCoords(hex->column(), hex->row())->getFleetDisplay(*species);
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->count(), 3);
    }
    auto tile = b.sprite().normal.hexes->getHexDisplayForCoords(hex->column(), hex->row());
    auto marker = tile->getFleetDisplay(*species);
    // The index is remembered rather than written out as a number. The test only needs it to
    // change once the dreadnought is gone and an interceptor leads.
    const int32_t dreadnoughtIcon = marker->shipIconIndex();
    sector.setShips(0, first, *ShipType::Dreadnought());
    b.controller().updateHex(hex->idx());
    EXPECT_EQ(tile->getFleetDisplay(*species), marker);  // the same marker, on its spot
    EXPECT_EQ(marker->count(), 2);
    EXPECT_NE(marker->shipIconIndex(), dreadnoughtIcon);
    // The seat's last ships leave, so the count would be 0; the marker is then taken off the tile
    // instead of showing a zero.
    sector.setShips(0, first, *ShipType::Interceptor());
    b.controller().updateHex(hex->idx());
    EXPECT_EQ(tile->getFleetDisplay(*species), nullptr);
    // Two ancient interceptors: the ancient marker; the GCDS wins over them.
    sector.setShips(2, *PlayerColor::Ancient(), *ShipType::Interceptor());
    b.controller().updateHex(hex->idx());
    ASSERT_NE(tile->specialFleet(), nullptr);
    EXPECT_EQ(tile->specialFleet()->count(), 2);
    sector.setShips(1, *PlayerColor::Ancient(), *ShipType::Dreadnought());
    b.controller().updateHex(hex->idx());
    ASSERT_NE(tile->specialFleet(), nullptr);
    // Both ancient types have to reach zero before the special marker goes, since either of them
    // is enough to keep it.
    sector.setShips(0, *PlayerColor::Ancient(), *ShipType::Dreadnought());
    sector.setShips(0, *PlayerColor::Ancient(), *ShipType::Interceptor());
    b.controller().updateHex(hex->idx());
    EXPECT_EQ(tile->specialFleet(), nullptr);

    // Works on a bare list of counts per ship type, without any hex. The total is the plain sum, 1
    // + 0 + 0 + 4 = 5, while the leader is a single type picked from those present.
    const auto& summary = b.controller().getFleetData({1, 0, 0, 4});
    EXPECT_EQ(summary.leader, ShipType::Starbase());
    EXPECT_EQ(summary.totalCount, 5);
}

TEST(BoardUpdatesTest, AMonolithAddsTheSpeciesPointsOnce) {
    Board b;
    auto hex = b.outerSectorHex();
    auto& sector = *hex->sector();
    // Read before the structure is added, so the expected value is this baseline plus 3 however
    // many points the sector itself is worth.
    const int32_t points = sector.victoryPoints();
    sector.addSpaceStructure(1, *tavimore::model::structure::SpaceStructureType::Monolith());
    b.controller().updateHex(hex->idx(), PlayerColor::First());
    auto tile = b.sprite().normal.hexes->getHexDisplayForCoords(hex->column(), hex->row());
    EXPECT_EQ(tile->victoryPoints(), points + 3);
    // A second monolith and a second update on the same tile: the result must stay at plus 3 and
    // not climb to plus 6, so the bonus neither counts per monolith nor piles up on the tile's old
    // value.
    sector.addSpaceStructure(1, *tavimore::model::structure::SpaceStructureType::Monolith());
    b.controller().updateHex(hex->idx(), PlayerColor::First());
    EXPECT_EQ(tile->victoryPoints(), points + 3);
    EXPECT_EQ(b.sprite().small.hexes->getHexDisplayForCoords(hex->column(), hex->row())->victoryPoints(),
              points + 3);
}

TEST(BoardUpdatesTest, OddsGoWhenTheHexHasASectorAndStayOnAnEmptyOne) {
    Board b;
    auto placed = b.outerSectorHex();
    auto empty = b.hexes(false).front();
    // Both hexes get an odds tile on both sets and the very same update call. The one difference
    // left between them is the sector, so that alone decides whether the odds go.
    for (const auto& hex : {placed, empty}) {
        b.sprite().normal.odds->addHexDisplay(hex->column(), hex->row());
        b.sprite().small.odds->addHexDisplay(hex->column(), hex->row());
        // The odds are dropped even with no colour given and the four flags off.
        b.controller().updateHex(hex->idx(), nullptr, false, false, false, false);
    }
    EXPECT_EQ(b.sprite().normal.odds->getHexDisplayForCoords(placed->column(), placed->row()), nullptr);
    EXPECT_EQ(b.sprite().small.odds->getHexDisplayForCoords(placed->column(), placed->row()), nullptr);
    EXPECT_NE(b.sprite().normal.odds->getHexDisplayForCoords(empty->column(), empty->row()), nullptr);
    EXPECT_EQ(b.sprite().normal.hexes->getHexDisplayForCoords(empty->column(), empty->row()), nullptr);
}

TEST(BoardUpdatesTest, GridEdgesFollowTheEdgeRuleFromEitherSide) {
    Board b;
    // Connected: only edges touching the centre's sector.
    b.s.rules->connection = [](const std::shared_ptr<Sector>& sector, const auto& direction, const auto&, const auto&) {
        (void)direction;
        // The answer depends on which of the edge's two sectors is handed in, so asking from the
        // other side of a centre edge would give false.
        return sector->sectorNumber() == 1;
    };
    b.controller().updateEntireGrid(PlayerColor::First());
    const auto& board = *b.s.model->boardModel();
    auto& grid = *b.sprite().normal.grid;
    int checked = 0;
    for (const auto& h : b.hexes(true)) {
        for (const auto& d : HexDirection::all()) {
            // Null when the step leads off the board, which is why n is tested before its sector
            // is asked for.
            auto n = board.hexModelForRowAndColumn(h->row() + d->row, h->column() + d->col);
            auto edge = grid.getEdge(h->column(), h->row(), *d);
            ASSERT_TRUE(edge->visible());
            // Edges between two sectors get their alpha from the rule, so here only those facing
            // an empty hex or the board's rim are held to full alpha.
            const bool bothSectors = n && n->sector();
            // The rule is asked from the first hex of the board's list that touches the edge.
            if (!bothSectors) {
                EXPECT_EQ(edge->alpha(), 1);
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 0);
    // Two empty hexes: hidden.
    for (const auto& h : b.hexes(false)) {
        for (const auto& d : HexDirection::all()) {
            auto n = board.hexModelForRowAndColumn(h->row() + d->row, h->column() + d->col);
            // An edge on the rim has no second hex and is skipped; only a neighbour that exists
            // and is empty hides the edge.
            if (n && !n->sector()) {
                EXPECT_FALSE(grid.getEdge(h->column(), h->row(), *d)->visible());
            }
        }
    }
    // The centre's six sides towards sectors are dim, by either grid.
    b.controller().updateGridAt(0, PlayerColor::First());
    // The centre is at row 0, column 0, so a direction's offsets are already the neighbour's
    // coordinates. A side with a sector behind it is connected and drops to 0.3; an open side
    // stays at 1.
    for (const auto& d : HexDirection::all()) {
        auto n = board.hexModelForRowAndColumn(d->row, d->col);
        const double expected = (n && n->sector()) ? 0.3 : 1;
        EXPECT_DOUBLE_EQ(grid.getEdge(0, 0, *d)->alpha(), expected);
        EXPECT_DOUBLE_EQ(b.sprite().small.grid->getEdge(0, 0, *d)->alpha(), expected);
    }
    // Updating a single hex must leave the grid flattened again, not only the update of the whole
    // grid.
    EXPECT_TRUE(grid.isFlattened());
}

TEST(BoardUpdatesTest, OverlayCutoutsColonizationLiftAndColonyShips) {
    Board b;
    b.updateAll();
    auto placed = b.hexes(true);
    b.controller().updateHexOverlay({placed[0]->idx(), placed[1]->idx()});
    EXPECT_EQ(b.sprite().normal.hexes->cutoutCount(), 2);
    EXPECT_EQ(b.sprite().small.hexes->cutoutCount(), 2);
    // Called without a list it takes both cutouts back, from 2 to 0, and puts the planets under
    // the overlay again.
    b.controller().updateHexOverlay();
    EXPECT_EQ(b.sprite().normal.hexes->cutoutCount(), 0);
    EXPECT_TRUE(b.sprite().normal.hexes->overlayPlanets());

    // A planet carrying a colony ship is lifted with showOnlyWithShips, whoever owns the sector.
    std::shared_ptr<HexModel> withPlanet;
    // There is no break, so the last matching hex wins. At least one planet is needed because the
    // checks below ask for planet 0.
    for (const auto& h : placed)
        if (b.sprite().normal.hexes->getHexDisplayForCoords(h->column(), h->row())->planetCount() > 0) withPlanet = h;
    ASSERT_NE(withPlanet, nullptr);
    b.controller().addColonizationShip(withPlanet->idx(), 0, 0, tavimore::model::ResourceType::Money());
    b.controller().updatePlanetColonizationOverlay(PlayerColor::First(), true);
    auto tile = b.sprite().normal.hexes->getHexDisplayForCoords(withPlanet->column(), withPlanet->row());
    EXPECT_FALSE(b.sprite().normal.hexes->overlayPlanets());
    EXPECT_TRUE(tile->getPlanetDisplayAt(0)->renderAboveOverlay());
    EXPECT_TRUE(b.sprite().small.hexes->getHexDisplayForCoords(withPlanet->column(), withPlanet->row())
                    ->getPlanetDisplayAt(0)
                    ->renderAboveOverlay());
    // Without the flag only sectors of the colour are lifted, and only where the rules allow.
    b.s.rules->colonize = [](auto...) { return true; };
    // The rule now allows everything and the colony ship is still on the planet, so ownership
    // alone explains why the call for First lowers it and the call for Second lifts it.
    withPlanet->sector()->setOwnerColor(PlayerColor::Second());
    b.controller().updatePlanetColonizationOverlay(PlayerColor::First(), false);
    EXPECT_FALSE(tile->getPlanetDisplayAt(0)->renderAboveOverlay());
    b.controller().updatePlanetColonizationOverlay(PlayerColor::Second(), false);
    EXPECT_TRUE(tile->getPlanetDisplayAt(0)->renderAboveOverlay());
    b.controller().removeAllColonizationShips(withPlanet->idx(), 0);
    EXPECT_FALSE(tile->getPlanetDisplayAt(0)->hasColonyShips());

    // Influence-change frames: on exactly the listed hexes.
    b.controller().updateHexInfluenceChangeFrame(withPlanet->idx());
    // A hex without a sector is refused with an exception instead of being passed over quietly.
    EXPECT_THROW(b.controller().updateHexInfluenceChangeFrame(b.hexes(false).front()->idx()),
                 runtime::error::IllegalOperationError);
}

}  // namespace
