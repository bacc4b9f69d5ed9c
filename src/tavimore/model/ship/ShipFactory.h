#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipType.h"
#include "orvik/collection/Collection.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"

namespace tavimore::model::ship {

// Builds the starting blueprints of every species and ship type from a pool
// of parts (the supply list then the fixed-part list, both basic). Every
// call builds a new blueprint with lists of its own whose parts are the
// pool's own objects. Holds no state.
//
// A scene node named "ShipFactory"; the game root holds one.
class ShipFactory : public quandrel::core::Node {
    ORVIK_CLASS(ShipFactory)
public:
    ShipFactory();

    // A new blueprint of the type for the species (by its full name) from the
    // pool; null for a combination without a blueprint (an ancient Cruiser or
    // Starbase). Unlisted species get the common blueprints.
    ShipPtr ship(const ShipType& shipType, const std::string& speciesName,
                 const orvik::collection::Collection& shipParts) const;

private:
    using Names = std::initializer_list<const char*>;
    // Looks each name up in the pool (the first part of that name; null when
    // absent) and initializes a new blueprint with the type's identifier as name.
    static ShipPtr build(const ShipType& type, int32_t cost, int32_t size, Names fixed, Names slots,
                         const orvik::collection::Collection& shipParts);

    static ShipPtr commonInterceptor(const orvik::collection::Collection& shipParts);
    static ShipPtr commonCruiser(const orvik::collection::Collection& shipParts);
    static ShipPtr commonDreadnought(const orvik::collection::Collection& shipParts);
    static ShipPtr commonStarbase(const orvik::collection::Collection& shipParts);
    static ShipPtr zidevaradInterceptor(const orvik::collection::Collection& shipParts);
    static ShipPtr zidevaradCruiser(const orvik::collection::Collection& shipParts);
    static ShipPtr zidevaradDreadnought(const orvik::collection::Collection& shipParts);
    static ShipPtr zidevaradStarbase(const orvik::collection::Collection& shipParts);
    static ShipPtr zadurInterceptor(const orvik::collection::Collection& shipParts);
    static ShipPtr zadurCruiser(const orvik::collection::Collection& shipParts);
    static ShipPtr zadurDreadnought(const orvik::collection::Collection& shipParts);
    static ShipPtr zadurStarbase(const orvik::collection::Collection& shipParts);
    static ShipPtr dazeroInterceptor(const orvik::collection::Collection& shipParts);
    static ShipPtr dazeroCruiser(const orvik::collection::Collection& shipParts);
    static ShipPtr dazeroDreadnought(const orvik::collection::Collection& shipParts);
    static ShipPtr dazeroStarbase(const orvik::collection::Collection& shipParts);
    static ShipPtr vedevizDreadnought(const orvik::collection::Collection& shipParts);
    static ShipPtr ancientInterceptor(const orvik::collection::Collection& shipParts);
    static ShipPtr galacticCenterStarbase(const orvik::collection::Collection& shipParts);
};

}  // namespace tavimore::model::ship
