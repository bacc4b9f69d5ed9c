#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "tavimore/display/game/board/BoardGeometry.h"
#include "tavimore/display/game/board/base/HexLayerDisplay.h"
#include "tavimore/display/support/SectorTiles.h"
#include "tavimore/model/GameType.h"
#include "tavimore/model/Species.h"
#include "tavimore/model/board/sector/SectorFactory.h"
#include "tavimore/model/ship/ShipType.h"

namespace displaytest {

// The sectors of the standard game, in the catalogue's order.
struct SectorCatalogue {
    tavimore::model::board::sector::SectorFactory factory;
    orvik::collection::TypedListPtr<tavimore::model::board::sector::Sector> list =
        factory.sectorsForGameType(tavimore::model::GameType::Standard());
    const tavimore::model::board::sector::Sector& at(size_t i) const { return *list->at(i % list->size()); }
    size_t size() const { return list->size(); }
};

// Every cell of a board of the layer's radius, column by column, each given
// the next sector of the catalogue (taken in turn; past the catalogue's end
// a sector comes again under a free number); every third cell also holds
// two players' fleets.
inline void fillWholeBoard(tavimore::display::game::board::base::HexLayerDisplay& layer,
                           const SectorCatalogue& catalogue) {
    using tavimore::model::Species;
    using tavimore::model::ship::ShipType;
    const auto& board = layer.geometry();
    const std::vector<SectorFleet> fleets{{Species::Duduz(), ShipType::Cruiser(), 3},
                                          {Species::TerranUnion(), ShipType::Dreadnought(), 12}};
    size_t next = 0;
    std::set<int32_t> used;
    int32_t nextFree = 100;
    const int32_t radius = board.hexRadius();
    for (int32_t col = 1 - radius; col < radius; ++col) {
        for (int32_t row = 1 - radius; row < radius; ++row) {
            if (!board.isOnBoard(col, row)) continue;
            const auto& sector = catalogue.at(next);
            // A sector given again takes a free number of the nebula groups 1 to 3 (the art follows the number).
            int32_t id = sector.sectorNumber();
            while (!used.insert(id).second) id = nextFree++;
            auto tile = layer.addHexDisplay(col, row, id, static_cast<int32_t>(sector.planets()->size()));
            fillTile(*tile, sector, next % 3 == 0 ? fleets : std::vector<SectorFleet>{});
            ++next;
        }
    }
}

}  // namespace displaytest

#include <string>

#include "engine/assets/AssetStore.h"
#include "tavimore/locale/LocaleService.h"

namespace displaytest {

// The built Game atlas (the board's own art) with the board's three fonts, read once per program.
inline std::shared_ptr<const engine::assets::AssetStore> gameArt() {
    static const std::shared_ptr<const engine::assets::AssetStore> store = [] {
        auto s = std::make_shared<engine::assets::AssetStore>();
        const std::string folder = std::string(TAVIMORE_BUILT_ASSETS_DIR) + "/1x/";
        s->loadAtlas(folder + "Game.atlas");
        for (const char* font : {"board_hero_glow_11pt", "board_hero_glow_14pt", "board_hero_glow_18pt"}) {
            s->loadFont(folder + font + ".font");
        }
        return s;
    }();
    return store;
}

// The "game_ui" texts of en_US.
inline std::shared_ptr<const tavimore::locale::LocaleService> gameTexts() {
    auto texts = std::make_shared<tavimore::locale::LocaleService>(TAVIMORE_ASSETS_DIR);
    texts->loadBundle("en_US", "game_ui");
    return texts;
}

}  // namespace displaytest
