/*
 * Turns a constant table of printed tiles into live Sector objects. The game type picks one of two
 * tile sets; makeSectors then walks the table and keeps the rows on the wanted side of a number
 * threshold. For each kept row makeSector builds the planets, the wormhole list and any ancient
 * ships, with makePlace supplying the population places. The table is filled once and only read
 * afterwards, so calls share it without affecting each other's tiles. Nothing sorts the result, so
 * moving a row moves its tile in the returned list.
 */
#include "tavimore/model/board/sector/SectorFactory.h"

#include <vector>

#include "tavimore/model/GameType.h"
#include "tavimore/model/ResourceType.h"
#include "tavimore/model/board/HexDirection.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/PopulationPlace.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/ship/ShipType.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::board::sector {

using orvik::collection::TypedList;
using orvik::collection::TypedListPtr;
using ship::ShipType;

ORVIK_DEFINE_CLASS(SectorFactory, "com.veltrane.model.board.sector::SectorFactory", runtime::Object)

namespace {

// A population place as printed: the accepted resource and whether it is
// advanced. Uni accepts all three resources.
enum Place : uint8_t { Mon, MonAdv, Sci, SciAdv, Mat, MatAdv, Uni, UniAdv };
// Wormhole edges by HexDirection index.
enum Edge : uint8_t { F, FR, BR, B, BL, FL };
// The ancients' ships printed on a tile: how many, of which type.
struct Ancients {
    int32_t count;
    // The accessor is stored instead of the ship type, so filling the table does not call it;
    // makeSector does when it places the ships. It is null in kNoAncients, so the count must be
    // tested first.
    const std::shared_ptr<ShipType>& (*shipType)();
};
constexpr Ancients kNoAncients{0, nullptr};

// Rows fill these fields by position, so their order here must match the table. The two flags are
// adjacent and of one type, and swapping them would still compile: in tile 102, "true, false"
// means artifact but no discovery.
struct PrintedTile {
    int32_t number;
    int32_t victoryPoints;
    bool isArtifact;
    bool isDiscovery;
    std::vector<Edge> wormholes;
    Ancients ancients;
    // One inner list per planet, holding its places. Tile 101 has {{Mon}, {MatAdv, Mat}}: two
    // planets, the first with one place and the second with two. An empty outer list, as in tile
    // 207, means no planets.
    std::vector<std::vector<Place>> planets;
};

// The printed tiles in ascending number: the standard set, then the two
// supernova tiles. Wormholes stand in their printed order, which is not
// always the direction order (105, 211, 304).
const std::vector<PrintedTile>& tiles() {
    // A function-local static is initialized on the first call, exactly once even if threads race
    // to it.
    static const std::vector<PrintedTile> table{
        {1, 4, true, true, {F, FR, BR, B, BL, FL}, {1, &ShipType::Dreadnought},
         {{SciAdv, Sci}, {MatAdv, Mat}, {Uni, Uni}}},
        {101, 2, false, true, {FR, BR, B, BL, FL}, {1, &ShipType::Interceptor}, {{Mon}, {MatAdv, Mat}}},
        {102, 3, true, false, {F, BR, B, FL}, kNoAncients, {{Sci, SciAdv}}},
        {103, 2, false, false, {F, FR, BR, BL, FL}, kNoAncients, {{MonAdv}, {Uni}}},
        {104, 2, false, true, {F, FR, B, BL}, {2, &ShipType::Interceptor}, {{MonAdv, Mon}, {SciAdv, Sci}}},
        {105, 3, true, true, {F, FR, B, BL, BR}, {1, &ShipType::Interceptor}, {{Mon}, {Sci}, {MatAdv}}},
        {106, 2, false, false, {F, FR, BR, B}, kNoAncients, {{Sci}, {Mat}}},
        {107, 2, false, false, {F, FR, BR, B, FL}, kNoAncients, {{SciAdv}, {MatAdv}, {Mon}}},
        {108, 2, false, true, {F, FR, B, BL}, {1, &ShipType::Interceptor}, {{Sci}, {MonAdv}, {Uni}}},
        {201, 1, false, false, {FR, B, FL}, kNoAncients, {{Mat}, {Mon}}},
        {202, 1, false, false, {FR, B, FL}, kNoAncients, {{SciAdv, Sci}}},
        {203, 1, false, true, {F, FR, B, FL}, {2, &ShipType::Interceptor}, {{Sci}, {Mat}, {Mon}}},
        {204, 2, true, true, {F, FR, B, FL}, {1, &ShipType::Interceptor}, {{MonAdv}, {MatAdv}, {Uni}}},
        {205, 1, false, false, {BR, B, BL}, kNoAncients, {{Mon, MonAdv}, {SciAdv}}},
        {206, 1, false, true, {FR, BR, B, FL}, kNoAncients, {{Mat}}},
        {207, 1, false, true, {F, FR, B}, kNoAncients, {}},
        {208, 1, false, true, {F, BR, B, FL}, kNoAncients, {}},
        {209, 1, false, false, {F, FR, B, FL}, kNoAncients, {{MonAdv}, {Sci}}},
        {210, 1, false, false, {F, B, FL}, kNoAncients, {{Mon}, {Mat}}},
        {211, 2, true, true, {F, FR, BL, B}, {1, &ShipType::Interceptor}, {{Mon}, {MatAdv}, {Uni}}},
        {221, 3, true, false, {F, FR, B, BL}, kNoAncients, {{Mon, MonAdv}, {SciAdv, Sci}, {Mat}}},
        {222, 3, true, false, {F, FR, B, BL}, kNoAncients, {{Mon, MonAdv}, {SciAdv, Sci}}},
        {223, 3, true, false, {F, FR, B, BL}, kNoAncients, {{Mon, MonAdv}, {SciAdv, Sci}, {Mat}}},
        {224, 3, true, false, {F, FR, B, BL}, kNoAncients, {{Mon}, {SciAdv, Sci}, {MatAdv}}},
        {225, 3, true, false, {F, FR, B, BL}, kNoAncients, {{Mon, MonAdv}, {SciAdv, Sci}, {Mat}}},
        {226, 3, true, false, {F, FR, B, BL}, kNoAncients, {{Mon}, {Sci}, {Mat}}},
        {227, 3, true, false, {F, FR, B, BL}, kNoAncients, {{Mon, MonAdv}, {Sci, SciAdv}, {Mat}}},
        {228, 3, true, false, {F, FR, B, BL}, kNoAncients, {{Mon}, {Sci}, {MatAdv}}},
        {229, 3, true, false, {F, FR, B, BL}, kNoAncients, {{Mon, MonAdv}, {Sci, SciAdv}, {Mat}}},
        {230, 3, true, false, {F, FR, B, BL}, kNoAncients, {{Mon, MonAdv}, {Sci}, {MatAdv}}},
        {231, 3, true, false, {F, FR, B, BL}, kNoAncients, {{Mon, MonAdv}, {Sci, SciAdv}, {Mat}}},
        {232, 3, true, false, {F, FR, B, BL}, kNoAncients, {{Mat, MatAdv}, {MonAdv}, {Sci}}},
        {301, 2, true, true, {F, BR, B}, {2, &ShipType::Interceptor}, {{Mon}, {Sci}, {MatAdv}}},
        {302, 2, true, true, {F, B, BL}, {1, &ShipType::Interceptor}, {{MonAdv}, {Mat}}},
        {303, 2, true, true, {B, FL}, {1, &ShipType::Interceptor}, {{Uni}}},
        {304, 1, false, false, {B, F}, kNoAncients, {{MonAdv}, {Mat}}},
        {305, 1, false, true, {F, FR, B}, {1, &ShipType::Interceptor}, {{Sci}, {Mat}}},
        {306, 1, false, false, {FR, B}, kNoAncients, {{Mon}, {Mat}}},
        {307, 1, false, false, {F, BR, B}, kNoAncients, {{Mon}, {SciAdv}}},
        {308, 1, false, false, {BR, B, FL}, kNoAncients, {{Sci}, {MatAdv}}},
        {309, 1, false, false, {F, B, FL}, kNoAncients, {{Mon}, {SciAdv}}},
        {310, 1, false, false, {F, B}, kNoAncients, {{Mon}, {Mat}}},
        {311, 1, false, true, {F, BR, B}, kNoAncients, {{Mat}}},
        {312, 1, false, true, {F, FR, B}, kNoAncients, {{Mat}}},
        {313, 1, false, true, {F, B}, kNoAncients, {{Uni}}},
        {314, 1, false, true, {BR, B, BL}, kNoAncients, {{Uni}}},
        {315, 1, false, true, {F, B, FL}, kNoAncients, {}},
        {316, 1, false, true, {F, FR, B}, kNoAncients, {}},
        {317, 1, false, false, {B, BL}, kNoAncients, {{Mon, MonAdv}}},
        {318, 1, false, false, {BR, B}, kNoAncients, {{MatAdv}, {Uni}}},
        {391, 0, false, false, {F, FR, B}, kNoAncients, {{SciAdv}, {MonAdv}, {MatAdv}, {Uni, Uni}}},
        {392, 0, false, false, {F, FL, B}, kNoAncients, {{SciAdv}, {MonAdv}, {MatAdv}, {Uni, Uni}}},
    };
    return table;
}

// Tiles from this number up form the supernova set; the highest standard number is 318. A standard
// tile added at 391 or above would land in the wrong set.
constexpr int32_t kFirstSupernovaNumber = 391;

std::shared_ptr<PopulationPlace> makePlace(Place place) {
    auto types = TypedList<ResourceType>::create(3);
    switch (place) {
        case Mon:
        case MonAdv:
            types->add(ResourceType::Money());
            break;
        case Sci:
        case SciAdv:
            types->add(ResourceType::Science());
            break;
        case Mat:
        case MatAdv:
            types->add(ResourceType::Materials());
            break;
        case Uni:
        case UniAdv:
            types->add(ResourceType::Money());
            types->add(ResourceType::Science());
            types->add(ResourceType::Materials());
            break;
    }
    // The switch treats a plain place and its advanced form alike, so the difference is settled
    // here. A new advanced enumerator needs an entry in both spots.
    bool advanced = place == MonAdv || place == SciAdv || place == MatAdv || place == UniAdv;
    auto result = std::make_shared<PopulationPlace>();
    result->initialize(*types, advanced);
    return result;
}

std::shared_ptr<Sector> makeSector(const PrintedTile& printedTile) {
    auto planets = TypedList<Planet>::create(static_cast<int32_t>(printedTile.planets.size()));
    for (const auto& printed : printedTile.planets) {
        auto places = TypedList<PopulationPlace>::create(static_cast<int32_t>(printed.size()));
        for (Place place : printed) places->add(makePlace(place));
        planets->add(std::make_shared<Planet>(places));
    }
    auto wormholes = TypedList<HexDirection>::create(static_cast<int32_t>(printedTile.wormholes.size()));
    // The edge value is used directly as an index, so Edge must keep the order of
    // HexDirection::all(). Tile 105 lists F, FR, B, BL, BR and therefore reads indexes 0, 1, 3, 4,
    // 2, in that order.
    for (Edge edge : printedTile.wormholes) wormholes->add(HexDirection::all()[edge]);
    auto sector = std::make_shared<Sector>();
    sector->initialize(printedTile.number, printedTile.victoryPoints, printedTile.isArtifact, printedTile.isDiscovery,
                       *planets, *wormholes);
    // Ships go on after initialize, because setShips updates the arrival history that initialize
    // creates. For tile 104 this sets two Interceptors for Ancient, which also enters Ancient in
    // that history. Tiles with a count of 0 skip the call and keep an empty history.
    if (printedTile.ancients.count > 0) {
        sector->setShips(printedTile.ancients.count, *PlayerColor::Ancient(),
                         *printedTile.ancients.shipType());
    }
    return sector;
}

TypedListPtr<Sector> makeSectors(bool supernova) {
    auto result = TypedList<Sector>::create();
    for (const PrintedTile& printedTile : tiles()) {
        // Comparing the two booleans puts each tile in exactly one set. With supernova false, 318
        // gives false == false and is added, while 391 gives true == false and is skipped; with
        // supernova true both results flip.
        if ((printedTile.number >= kFirstSupernovaNumber) == supernova) result->add(makeSector(printedTile));
    }
    return result;
}

}  // namespace

// Shared pointers compare by address, so the argument must be the very object the GameType
// accessor returns. Anything else, not just null, gets a null list, which callers must handle. The
// sets are fetched through virtual methods, so a subclass's override takes effect here too.
TypedListPtr<Sector> SectorFactory::sectorsForGameType(const std::shared_ptr<GameType>& gameType) const {
    if (gameType == GameType::Standard()) return standardSectors();
    if (gameType == GameType::Supernova()) return supernovaSectors();
    return nullptr;
}

// Includes the galactic-centre tile, whose number 1 puts it first.
TypedListPtr<Sector> SectorFactory::standardSectors() const {
    return makeSectors(false);
}

// Holds tiles 391 and 392 alone, without the standard ones.
TypedListPtr<Sector> SectorFactory::supernovaSectors() const {
    return makeSectors(true);
}

}  // namespace tavimore::model::board::sector
