#pragma once

#include <memory>
#include <string>

#include "tavimore/model/GameType.h"
#include "tavimore/model/ship/ShipPart.h"
#include "orvik/collection/ArrayList.h"
#include "orvik/collection/Collection.h"
#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"

namespace tavimore::model::ship {

// The one place where ship parts come into being: it names every part and
// builds the four catalogue lists (fixed parts, supply, discoveries,
// supernova discoveries). Every call builds new part and ability objects, in
// one fixed order: the order and the names are part of stored games and of
// the request log (a discovery part is named by its position in its list).
//
// A scene node named "ShipPartFactory"; the game root holds one.
class ShipPartFactory : public quandrel::core::Node {
    ORVIK_CLASS(ShipPartFactory)
public:
    ShipPartFactory();

    // Standard: a new list of the ten fixed parts, all with isBasicPart = basicParts;
    // any other game type: null.
    orvik::collection::TypedListPtr<ShipPart> immutableShipPartsForGameType(const std::shared_ptr<GameType>& gameType,
                                                                            bool basicParts) const;
    // Standard: a new list of the seventeen supply parts, all with isBasicPart = basicParts;
    // any other game type: null.
    orvik::collection::TypedListPtr<ShipPart> shipPartsForGameType(const std::shared_ptr<GameType>& gameType,
                                                                   bool basicParts) const;
    // Standard: the six discovery parts; Supernova: the one supernova part;
    // otherwise null. Never basic parts.
    orvik::collection::TypedListPtr<ShipPart> shipPartsFromDiscoveryForGameType(
        const std::shared_ptr<GameType>& gameType) const;

    // The first part of the list, in its order, whose name equals name
    // exactly, or null. An element met before the match that is not a part
    // (null included) is a type error "list element <i> is not a ShipPart".
    static ShipPartPtr shipPartWithName(const std::string& name, const orvik::collection::Collection& shipParts);

    // The part names.
    static const std::string& initiative1ShipPart();  // "1-initiative"
    static const std::string& initiative2ShipPart();  // "2-initiative"
    static const std::string& initiative3ShipPart();  // "3-initiative"
    static const std::string& initiative4ShipPart();  // "4-initiative"
    static const std::string& initiative5ShipPart();  // "5-initiative"
    static const std::string& source1ShipPart();  // "1-source"
    static const std::string& source2ShipPart();  // "2-source"
    static const std::string& source3ShipPart();  // "3-source"
    static const std::string& source5ShipPart();  // "5-source"
    static const std::string& computer1ShipPart();  // "1-computer"
    static const std::string& ionCannonShipPart();  // "ion-cannon"
    static const std::string& electronComputerShipPart();  // "electron-computer"
    static const std::string& nuclearDriveShipPart();  // "nuclear-drive"
    static const std::string& nuclearSourceShipPart();  // "nuclear-source"
    static const std::string& hullShipPart();  // "hull"
    static const std::string& plasmaCannonShipPart();  // "plasma-cannon"
    static const std::string& plasmaMissileShipPart();  // "plasma-missile"
    static const std::string& positronComputerShipPart();  // "positron-computer"
    static const std::string& gluonComputerShipPart();  // "gluon-computer"
    static const std::string& antimatterCannonShipPart();  // "antimatter-cannon"
    static const std::string& improvedHullShipPart();  // "improved-hull"
    static const std::string& gaussShieldShipPart();  // "gauss-shield"
    static const std::string& phaseShieldShipPart();  // "phase-shield"
    static const std::string& fusionDriveShipPart();  // "fusion-drive"
    static const std::string& tachyonDriveShipPart();  // "tachyon-drive"
    static const std::string& fusionSourceShipPart();  // "fusion-source"
    static const std::string& tachyonSourceShipPart();  // "tachyon-source"
    static const std::string& axionComputerShipPart();  // "axion-computer"
    static const std::string& hypergridSourceShipPart();  // "hypergrid-source"
    static const std::string& shardHullShipPart();  // "shard-hull"
    static const std::string& ionTurretShipPart();  // "ion-turret"
    static const std::string& conformalDriveShipPart();  // "conformal-drive"
    static const std::string& fluxShieldShipPart();  // "flux-shield"
    static const std::string& ionMissileShipPart();  // "ion-missile"

private:
    static orvik::collection::TypedListPtr<ShipPart> immutableShipParts(bool basicParts);
    static orvik::collection::TypedListPtr<ShipPart> standardShipParts(bool basicParts);
    static orvik::collection::TypedListPtr<ShipPart> standardShipPartsFromDiscovery();
    static orvik::collection::TypedListPtr<ShipPart> supernovaShipPartsFromDiscovery();
};

}  // namespace tavimore::model::ship
