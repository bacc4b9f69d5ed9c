/*
 * Picks a starting blueprint by species and ship type and fills it with parts looked up by name in
 * the caller's pool. ship() branches on the species name, then on the type, and hands the pool to
 * one private static method. Each of those methods is a row of data (cost, slot count, fixed part
 * names, printed part names) passed to build(), which turns the names into part objects and
 * initializes a new Ship. Since no state is kept, a change to one row affects only the blueprints
 * made from it afterwards.
 */
#include "tavimore/model/ship/ShipFactory.h"

#include "tavimore/model/ship/ShipPartFactory.h"
#include "runtime/ClassBuilder.h"

namespace tavimore::model::ship {

using orvik::collection::ArrayList;

ORVIK_DEFINE_CLASS(ShipFactory, "com.veltrane.model.ship::ShipFactory", quandrel::core::Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<ShipFactory>()); }))

ShipFactory::ShipFactory() : Node("ShipFactory") {}

namespace {
// Printed slots shared by the common, Zidevarad and Vedeviz blueprints.
const std::initializer_list<const char*> kCommonInterceptorSlots = {"ion-cannon", "nuclear-source", "nuclear-drive"};
// Five names for the six slots of a Cruiser: Ship::initialize pads the printed list with null, so
// index 5 starts out free.
const std::initializer_list<const char*> kCommonCruiserSlots = {"ion-cannon", "nuclear-source", "nuclear-drive", "hull",
                                                                "electron-computer"};
const std::initializer_list<const char*> kCommonDreadnoughtSlots = {
    "ion-cannon", "ion-cannon", "nuclear-source", "nuclear-drive", "hull", "hull", "electron-computer"};
const std::initializer_list<const char*> kCommonStarbaseSlots = {"ion-cannon", "hull", "hull", "electron-computer"};
}  // namespace

ShipPtr ShipFactory::ship(const ShipType& type, const std::string& speciesName,
                          const orvik::collection::Collection& shipParts) const {
    // Types are compared by address, not by value: an equal ShipType that is a different object
    // matches no branch and ends in the null return.
    const ShipType* shipType = &type;
    const ShipType* interceptor = ShipType::Interceptor().get();
    const ShipType* cruiser = ShipType::Cruiser().get();
    const ShipType* dreadnought = ShipType::Dreadnought().get();
    const ShipType* starbase = ShipType::Starbase().get();
    // The species match is exact and case-sensitive, so "Zadur" would drop to the last branch and
    // get the common blueprints.
    if (speciesName == "zadur") {
        if (shipType == interceptor) return zadurInterceptor(shipParts);
        if (shipType == cruiser) return zadurCruiser(shipParts);
        if (shipType == dreadnought) return zadurDreadnought(shipParts);
        if (shipType == starbase) return zadurStarbase(shipParts);
    } else if (speciesName == "dazero") {
        if (shipType == interceptor) return dazeroInterceptor(shipParts);
        if (shipType == cruiser) return dazeroCruiser(shipParts);
        if (shipType == dreadnought) return dazeroDreadnought(shipParts);
        if (shipType == starbase) return dazeroStarbase(shipParts);
    } else if (speciesName == "zidevarad") {
        if (shipType == interceptor) return zidevaradInterceptor(shipParts);
        if (shipType == cruiser) return zidevaradCruiser(shipParts);
        if (shipType == dreadnought) return zidevaradDreadnought(shipParts);
        if (shipType == starbase) return zidevaradStarbase(shipParts);
    } else if (speciesName == "vedeviz") {
        // Only the Dreadnought differs for this species; the other three types reuse the common
        // rows.
        if (shipType == interceptor) return commonInterceptor(shipParts);
        if (shipType == cruiser) return commonCruiser(shipParts);
        if (shipType == dreadnought) return vedevizDreadnought(shipParts);
        if (shipType == starbase) return commonStarbase(shipParts);
    } else if (speciesName == "ancient") {
        // Other types leave the chain here and reach the null return; they do not fall through to
        // the common blueprints below.
        if (shipType == interceptor) return ancientInterceptor(shipParts);
        if (shipType == dreadnought) return galacticCenterStarbase(shipParts);
    } else {
        if (shipType == interceptor) return commonInterceptor(shipParts);
        if (shipType == cruiser) return commonCruiser(shipParts);
        if (shipType == dreadnought) return commonDreadnought(shipParts);
        if (shipType == starbase) return commonStarbase(shipParts);
    }
    // Reached when the chosen species branch has no row for the type, so callers must be ready for
    // null.
    return nullptr;
}

// Names only refers to its array, and a braced list written at a call site ends with that call, so
// both lists are read through here and not kept.
ShipPtr ShipFactory::build(const ShipType& type, int32_t cost, int32_t size, Names fixed, Names slots,
                           const orvik::collection::Collection& shipParts) {
    auto fixedParts = ArrayList::create();
    // The fixed parts take no slot. An entry left null by a failed look-up stays in the list, and
    // the ship's sums skip it.
    for (const char* n : fixed) fixedParts->add(ShipPartFactory::shipPartWithName(n, shipParts));
    auto basicParts = ArrayList::create();
    // A name the pool lacks still adds an entry, so later parts keep their index: without
    // "nuclear-source", a common Interceptor has slot 1 free and its drive still at 2.
    for (const char* n : slots) basicParts->add(ShipPartFactory::shipPartWithName(n, shipParts));
    auto blueprint = std::make_shared<Ship>();
    // The number of slot names must not exceed size: initialize pads a short list but does not
    // trim a long one, and the ship walks only the first size slots, so extra printed parts would
    // count for nothing.
    blueprint->initialize(type.toString(), cost, size, fixedParts, basicParts);
    return blueprint;
}

ShipPtr ShipFactory::commonInterceptor(const orvik::collection::Collection& p) {
    return build(*ShipType::Interceptor(), 3, 4, {"2-initiative"}, kCommonInterceptorSlots, p);
}
ShipPtr ShipFactory::commonCruiser(const orvik::collection::Collection& p) {
    return build(*ShipType::Cruiser(), 5, 6, {"1-initiative"}, kCommonCruiserSlots, p);
}
ShipPtr ShipFactory::commonDreadnought(const orvik::collection::Collection& p) {
    return build(*ShipType::Dreadnought(), 8, 8, {}, kCommonDreadnoughtSlots, p);
}
ShipPtr ShipFactory::commonStarbase(const orvik::collection::Collection& p) {
    return build(*ShipType::Starbase(), 3, 5, {"4-initiative", "3-source"}, kCommonStarbaseSlots, p);
}

// The four rows of this species repeat the common fixed parts, slots and sizes; only the cost is
// lower, by 1 each (2, 4, 7, 2 against 3, 5, 8, 3).
ShipPtr ShipFactory::zidevaradInterceptor(const orvik::collection::Collection& p) {
    return build(*ShipType::Interceptor(), 2, 4, {"2-initiative"}, kCommonInterceptorSlots, p);
}
ShipPtr ShipFactory::zidevaradCruiser(const orvik::collection::Collection& p) {
    return build(*ShipType::Cruiser(), 4, 6, {"1-initiative"}, kCommonCruiserSlots, p);
}
ShipPtr ShipFactory::zidevaradDreadnought(const orvik::collection::Collection& p) {
    return build(*ShipType::Dreadnought(), 7, 8, {}, kCommonDreadnoughtSlots, p);
}
ShipPtr ShipFactory::zidevaradStarbase(const orvik::collection::Collection& p) {
    return build(*ShipType::Starbase(), 2, 5, {"4-initiative", "3-source"}, kCommonStarbaseSlots, p);
}

// The rows of this species add a "gauss-shield" to the common printed parts at unchanged sizes.
// That takes the one slot the common blueprints leave free, so every slot here starts filled.
ShipPtr ShipFactory::zadurInterceptor(const orvik::collection::Collection& p) {
    return build(*ShipType::Interceptor(), 3, 4, {"3-initiative", "1-source"},
                 {"ion-cannon", "gauss-shield", "nuclear-source", "nuclear-drive"}, p);
}
ShipPtr ShipFactory::zadurCruiser(const orvik::collection::Collection& p) {
    return build(*ShipType::Cruiser(), 5, 6, {"2-initiative", "2-source"},
                 {"ion-cannon", "gauss-shield", "nuclear-source", "nuclear-drive", "hull", "electron-computer"}, p);
}
ShipPtr ShipFactory::zadurDreadnought(const orvik::collection::Collection& p) {
    return build(*ShipType::Dreadnought(), 8, 8, {"1-initiative", "3-source"},
                 {"ion-cannon", "ion-cannon", "gauss-shield", "nuclear-source", "nuclear-drive", "hull", "hull",
                  "electron-computer"},
                 p);
}
ShipPtr ShipFactory::zadurStarbase(const orvik::collection::Collection& p) {
    return build(*ShipType::Starbase(), 3, 5, {"5-initiative", "3-source"},
                 {"ion-cannon", "gauss-shield", "hull", "hull", "electron-computer"}, p);
}

// Each row of this species has one slot fewer than the common one and carries a fixed
// "1-computer". Interceptor and Starbase start full (3 of 3, 4 of 4); Cruiser and Dreadnought keep
// one free slot (4 of 5, 6 of 7).
ShipPtr ShipFactory::dazeroInterceptor(const orvik::collection::Collection& p) {
    return build(*ShipType::Interceptor(), 3, 3, {"1-computer", "2-source"},
                 {"ion-cannon", "nuclear-source", "nuclear-drive"}, p);
}
ShipPtr ShipFactory::dazeroCruiser(const orvik::collection::Collection& p) {
    return build(*ShipType::Cruiser(), 5, 5, {"1-computer", "2-source"},
                 {"ion-cannon", "nuclear-source", "nuclear-drive", "hull"}, p);
}
ShipPtr ShipFactory::dazeroDreadnought(const orvik::collection::Collection& p) {
    return build(*ShipType::Dreadnought(), 8, 7, {"1-computer", "2-source"},
                 {"ion-cannon", "ion-cannon", "nuclear-source", "nuclear-drive", "hull", "hull"}, p);
}
// Unlike this species' Cruiser and Dreadnought, the Starbase also prints an "electron-computer",
// which adds to the fixed one.
ShipPtr ShipFactory::dazeroStarbase(const orvik::collection::Collection& p) {
    return build(*ShipType::Starbase(), 3, 4, {"2-initiative", "1-computer", "5-source"},
                 {"ion-cannon", "hull", "hull", "electron-computer"}, p);
}

// Same as the common Dreadnought except for the fixed "1-source", where the common row has no
// fixed part at all.
ShipPtr ShipFactory::vedevizDreadnought(const orvik::collection::Collection& p) {
    return build(*ShipType::Dreadnought(), 8, 8, {"1-source"}, kCommonDreadnoughtSlots, p);
}

ShipPtr ShipFactory::ancientInterceptor(const orvik::collection::Collection& p) {
    return build(*ShipType::Interceptor(), 0, 3, {"1-computer", "2-initiative", "2-source"},
                 {"ion-cannon", "ion-cannon", "hull"}, p);
}
// The galactic centre's defence, recorded on the centre sector as an ancient Dreadnought.
ShipPtr ShipFactory::galacticCenterStarbase(const orvik::collection::Collection& p) {
    // "2-source" is listed twice on purpose of the sums: both entries are the same pool object,
    // and each listing counts. The eight names fill all eight slots.
    return build(*ShipType::Dreadnought(), 0, 8, {"1-computer", "2-source", "2-source"},
                 {"ion-cannon", "ion-cannon", "ion-cannon", "ion-cannon", "improved-hull", "improved-hull",
                  "improved-hull", "hull"},
                 p);
}

}  // namespace tavimore::model::ship
