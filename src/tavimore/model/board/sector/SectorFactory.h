#pragma once

#include <cstdint>
#include <memory>

#include "orvik/collection/TypedList.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::model {
class GameType;
}

namespace tavimore::model::board::sector {

class Sector;

// The catalogue of every sector tile. Each call builds every tile, planet,
// place and list anew, in ascending tile number; the order of the tiles and
// of the planets, places and wormholes within a tile is part of what makes a
// game replayable from its seed and its request log.
class SectorFactory : public runtime::Object {
    ORVIK_CLASS(SectorFactory)
public:
    SectorFactory() = default;

    // The standard or the supernova tiles; null for a null game type.
    orvik::collection::TypedListPtr<Sector> sectorsForGameType(const std::shared_ptr<GameType>& gameType) const;
    // The number of the galactic-centre tile.
    static int32_t GDCSSectorNumber() noexcept { return 1; }

protected:
    virtual orvik::collection::TypedListPtr<Sector> standardSectors() const;
    virtual orvik::collection::TypedListPtr<Sector> supernovaSectors() const;
};

}  // namespace tavimore::model::board::sector
