#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/displaylist/Sprite.h"
#include "tavimore/display/game/board/BoardGeometry.h"
#include "tavimore/display/game/board/HexSize.h"
#include "tavimore/display/game/board/base/HexExplorationStatsLayerDisplay.h"
#include "tavimore/display/game/board/base/HexGridDisplay.h"
#include "tavimore/display/game/board/base/HexInfluenceLayerDisplay.h"
#include "tavimore/display/game/board/base/HexLayerDisplay.h"
#include "tavimore/display/game/board/base/HexRotationDisplay.h"
#include "tavimore/display/game/board/normal/NormalHexExplorationStatsLayerDisplay.h"
#include "tavimore/display/game/board/normal/NormalHexGridDisplay.h"
#include "tavimore/display/game/board/normal/NormalHexInfluenceLayerDisplay.h"
#include "tavimore/display/game/board/normal/NormalHexLayerDisplay.h"
#include "tavimore/display/game/board/normal/NormalHexRotationDisplay.h"
#include "tavimore/display/game/board/small/SmallHexExplorationStatsLayerDisplay.h"
#include "tavimore/display/game/board/small/SmallHexGridDisplay.h"
#include "tavimore/display/game/board/small/SmallHexInfluenceLayerDisplay.h"
#include "tavimore/display/game/board/small/SmallHexLayerDisplay.h"
#include "tavimore/display/game/board/small/SmallHexRotationDisplay.h"
#include "tavimore/display/game/ui/UIConst.h"
#include "tavimore/display/support/BoardLayers.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/HexDirection.h"

namespace displaytest {

namespace board = tavimore::display::game::board;

// One hex layer set of a size as the game screen stacks it, back to front:
// influence, exploration odds, hex layer, grid, and an animation layer with
// the rotation ring. All of board radius 8, in one coordinate space.
struct BoardLayerSet {
    std::shared_ptr<engine::displaylist::Sprite> root = std::make_shared<engine::displaylist::Sprite>();
    std::shared_ptr<board::base::HexInfluenceLayerDisplay> influence;
    std::shared_ptr<board::base::HexExplorationStatsLayerDisplay> odds;
    std::shared_ptr<board::base::HexLayerDisplay> hexes;
    std::shared_ptr<board::base::HexGridDisplay> grid;
    std::shared_ptr<engine::displaylist::Sprite> animation = std::make_shared<engine::displaylist::Sprite>();
    std::shared_ptr<board::base::HexRotationDisplay> ring;

    BoardLayerSet(const board::HexSize& size, const std::shared_ptr<const engine::assets::AssetStore>& art,
                  const std::shared_ptr<const tavimore::locale::LocaleService>& texts) {
        constexpr int32_t r = board::BoardGeometry::BOARD_RADIUS;
        const double widthMargin = 7 * board::HexSize::Normal()->edgeLength;
        const double heightMargin = 7 * board::HexSize::Normal()->height;
        auto edge = art->texture("board/hex_edge");
        auto gradient = art->texture("board/influence/gradient");
        auto mark = art->texture("board/rotation_wormhole");
        if (&size == board::HexSize::Normal().get()) {
            influence = std::make_shared<board::normal::NormalHexInfluenceLayerDisplay>(r, gradient);
            odds = std::make_shared<board::normal::NormalHexExplorationStatsLayerDisplay>(r, art, texts);
            hexes = std::make_shared<board::normal::NormalHexLayerDisplay>(r, art, widthMargin, heightMargin);
            grid = std::make_shared<board::normal::NormalHexGridDisplay>(r, edge);
            ring = std::make_shared<board::normal::NormalHexRotationDisplay>(edge, mark);
        } else {
            influence = std::make_shared<board::small::SmallHexInfluenceLayerDisplay>(r, gradient);
            odds = std::make_shared<board::small::SmallHexExplorationStatsLayerDisplay>(r, art, texts);
            hexes = std::make_shared<board::small::SmallHexLayerDisplay>(r, art, widthMargin, heightMargin);
            grid = std::make_shared<board::small::SmallHexGridDisplay>(r, edge);
            ring = std::make_shared<board::small::SmallHexRotationDisplay>(edge, mark);
        }
        for (const engine::displaylist::DisplayObjectPtr& layer :
             std::vector<engine::displaylist::DisplayObjectPtr>{influence, odds, hexes, grid, animation}) {
            root->addChild(layer);
        }
    }

    void dispose() {
        ring->dispose();
        root->dispose();
    }
};

inline int32_t hexDistance(int32_t col, int32_t row) {
    return (std::abs(col) + std::abs(row) + std::abs(col + row)) / 2;
}

// What a board controller shows of a 6-seat game in its fourth round, with
// the first seat choosing where to explore: the centre and both inner rings
// explored, ten outer sectors; the six home sectors and the sectors around
// them owned (influence rings and symbols), fleets at home and two
// contested sectors; the grid's sides bright on the rim of the explored
// board and dim inside it; the odds on the hexes the first seat may
// explore, which are cut out of the half-faded overlay; a newly placed
// sector turning in the rotation ring.
struct MidGame {
    using Cell = std::pair<int32_t, int32_t>;
    std::set<Cell> explored;
    std::vector<Cell> explorable;
    Cell turning{3, -1};

    static const std::vector<std::shared_ptr<tavimore::model::Species>>& seats() {
        using tavimore::model::Species;
        static const std::vector<std::shared_ptr<Species>> list{Species::TerranRepublic(), Species::Duduz(),
                                                                Species::Vedeviz(),        Species::Rerudo(),
                                                                Species::Zadur(),          Species::Dazero()};
        return list;
    }
    // The home of seat i: the corners of the middle ring.
    static Cell home(size_t i) {
        const auto& d = tavimore::model::board::HexDirection::all()[i];
        return {2 * d->col, 2 * d->row};
    }
    // The seat owning a cell, or -1: a home and the cells next to it away from the centre.
    static int owner(const Cell& cell) {
        for (size_t i = 0; i < 6; ++i) {
            const Cell h = home(i);
            const int32_t dc = cell.first - h.first, dr = cell.second - h.second;
            if (hexDistance(dc, dr) <= 1 && hexDistance(cell.first, cell.second) >= 2) return static_cast<int>(i);
        }
        if (cell == Cell{1, 0}) return 0;
        if (cell == Cell{-1, 1}) return 3;
        return -1;
    }

    MidGame() {
        for (int32_t c = -2; c <= 2; ++c)
            for (int32_t r = -2; r <= 2; ++r)
                if (hexDistance(c, r) <= 2) explored.insert({c, r});
        for (const Cell& outer : std::vector<Cell>{
                 {3, -3}, {3, -1}, {0, -3}, {-1, -2}, {3, 0}, {-3, 3}, {-3, 1}, {1, 2}, {-2, 3}, {2, 1}}) {
            explored.insert(outer);
        }
        // The first seat's choices: unexplored cells next to its sectors.
        std::set<Cell> choices;
        for (const Cell& cell : explored) {
            if (owner(cell) != 0) continue;
            for (const auto& d : tavimore::model::board::HexDirection::all()) {
                const Cell n{cell.first + d->col, cell.second + d->row};
                if (!explored.count(n)) choices.insert(n);
            }
        }
        explorable.assign(choices.begin(), choices.end());
    }

    void fill(BoardLayerSet& set, const SectorCatalogue& catalogue) const {
        using tavimore::model::ResourceType;
        using tavimore::model::ship::ShipType;
        // Sectors by ring: the centre, inner (1xx), middle and outer (2xx and 3xx).
        std::vector<const tavimore::model::board::sector::Sector*> rings[4];
        for (size_t i = 0; i < catalogue.size(); ++i) {
            const auto& s = catalogue.at(i);
            rings[std::min(3, s.sectorNumber() / 100)].push_back(&s);
        }
        size_t taken[4] = {0, 0, 0, 0};
        for (const Cell& cell : explored) {
            const int32_t distance = hexDistance(cell.first, cell.second);
            const int ring = distance == 0 ? 0 : distance == 1 ? 1 : distance == 2 ? 2 : 3;
            const auto& pool = rings[ring].empty() ? rings[2] : rings[ring];
            const auto& sector = *pool[taken[ring]++ % pool.size()];
            const int seat = owner(cell);
            std::vector<SectorFleet> fleets;
            if (seat >= 0 && cell == home(static_cast<size_t>(seat))) {
                fleets.push_back({seats()[static_cast<size_t>(seat)], ShipType::Interceptor(), 2 + seat});
            }
            if (cell == Cell{1, 0} || cell == Cell{-1, 1}) {
                fleets.push_back({seats()[0], ShipType::Cruiser(), 3});
                fleets.push_back({seats()[3], ShipType::Dreadnought(), 1});
            }
            auto tile = set.hexes->addHexDisplay(cell.first, cell.second, sector.sectorNumber(),
                                                 static_cast<int32_t>(sector.planets()->size()));
            fillTile(*tile, sector, fleets);
            if (seat >= 0) {
                const auto& species = seats()[static_cast<size_t>(seat)];
                tile->setInfluenceSymbol(species);
                set.influence->setHexColor(cell.first, cell.second, species->color);
                set.influence->setHexVisible(cell.first, cell.second, true);
                for (int32_t p = 0; p < tile->planetCount(); p += 2)
                    tile->getPlanetDisplayAt(p)->setPopulationAt(0, true);
            }
            for (const auto& d : tavimore::model::board::HexDirection::all()) {
                const bool inside = explored.count({cell.first + d->col, cell.second + d->row}) > 0;
                auto edge = set.grid->getEdge(cell.first, cell.second, *d);
                edge->setVisible(true);
                edge->setAlpha(inside ? 0.3 : 1);
            }
        }
        set.grid->flatten();
        int32_t i = 0;
        for (const Cell& cell : explorable) {
            auto odds = set.odds->addHexDisplay(cell.first, cell.second);
            odds->setSectorType(tavimore::display::game::ui::UIConst::EXPLORATION_STATS_SECTOR_OUTER_LABEL);
            odds->setLeftCount(12 - i);
            odds->setPlanetChance(ResourceType::Money().get(), 0.45 + 0.03 * i);
            odds->setPlanetChance(ResourceType::Science().get(), 0.333);
            odds->setPlanetChance(ResourceType::Materials().get(), 0.5 - 0.05 * i);
            odds->setPlanetChance(nullptr, 0.25);
            odds->setAncientsChance(0.1 * i);
            set.hexes->addHexOverlayCutoutDisplay(cell.first, cell.second);
            ++i;
        }
        set.hexes->setOverlayVisibility(0.2);
        // The sector being turned into place.
        auto tile = set.hexes->getHexDisplayForCoords(turning.first, turning.second);
        set.ring->setPosition(tile->x() + tile->size().width / 2, tile->y() + tile->size().height / 2);
        // Turned to the tile's direction (Forward): the marks stand where the tile's wormholes are.
        set.ring->setRotation(0);
        for (const auto& d : tavimore::model::board::HexDirection::all()) {
            if (tile->getWormholeImage(*d)) set.ring->addWormholeAt(*d);
        }
        set.animation->addChild(set.ring);
    }
};

// A whole radius-8 board's layer set at its worst: 169 sectors (every third
// with two fleets), every cell owned (influence rings in six colours),
// every side of the grid shown, odds on the 18 cells of the outermost ring,
// which are also cut out of the fully dark overlay.
inline void fillWholeBoardSet(BoardLayerSet& set, const SectorCatalogue& catalogue) {
    fillWholeBoard(*set.hexes, catalogue);
    const auto& seats = MidGame::seats();
    size_t i = 0;
    for (const auto& child : set.hexes->children()) {
        const auto& hex = static_cast<const tavimore::display::game::board::base::HexDisplay&>(*child);
        set.influence->setHexColor(hex.col(), hex.row(), seats[i++ % seats.size()]->color);
        set.influence->setHexVisible(hex.col(), hex.row(), true);
        for (const auto& d : tavimore::model::board::HexDirection::all()) {
            auto edge = set.grid->getEdge(hex.col(), hex.row(), *d);
            edge->setVisible(true);
            edge->setAlpha(set.hexes->getHexDisplayForCoords(hex.col() + d->col, hex.row() + d->row) ? 0.3 : 1);
        }
        if (hexDistance(hex.col(), hex.row()) == 7 && hex.col() % 2 == 0) {
            auto odds = set.odds->addHexDisplay(hex.col(), hex.row());
            odds->setPlanetChance(nullptr, 0.25);
            odds->setLeftCount(9);
            set.hexes->addHexOverlayCutoutDisplay(hex.col(), hex.row());
        }
    }
    set.grid->flatten();
    set.hexes->setOverlayVisibility(1);
    set.animation->addChild(set.ring);
}

}  // namespace displaytest
