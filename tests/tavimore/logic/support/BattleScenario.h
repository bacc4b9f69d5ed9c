#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "orvik/collection/ArrayList.h"
#include "orvik/collection/TypedList.h"
#include "runtime/Value.h"
#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ComputerShipPartAbility.h"
#include "tavimore/model/ship/shippartability/DriveShipPartAbility.h"
#include "tavimore/model/ship/shippartability/HullShipPartAbility.h"
#include "tavimore/model/ship/shippartability/InitiativeBonusShipPartAbility.h"
#include "tavimore/model/ship/shippartability/MissileShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ShieldShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ShipPartAbility.h"

namespace logic_test_support {

// Ship designs and fleets made to order for the tests of the combat rules
// and states (and the battle benchmark).
namespace battle {

using tavimore::model::GameModelNode;
using tavimore::model::board::HexModel;
using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;
namespace ability = tavimore::model::ship::shippartability;

using AbilityPtr = std::shared_ptr<ability::ShipPartAbility>;
inline AbilityPtr cannon(int32_t damages = 1) { return std::make_shared<ability::CannonShipPartAbility>(damages); }
inline AbilityPtr missile(int32_t damages = 2) { return std::make_shared<ability::MissileShipPartAbility>(damages); }
inline AbilityPtr computer(int32_t bonus) { return std::make_shared<ability::ComputerShipPartAbility>(bonus); }
inline AbilityPtr shield(int32_t bonus) { return std::make_shared<ability::ShieldShipPartAbility>(bonus); }
inline AbilityPtr hull(int32_t absorb) { return std::make_shared<ability::HullShipPartAbility>(absorb); }
inline AbilityPtr initiative(int32_t bonus) { return std::make_shared<ability::InitiativeBonusShipPartAbility>(bonus); }
inline AbilityPtr drive(int32_t moves) { return std::make_shared<ability::DriveShipPartAbility>(moves); }

// A design of its own with one fixed part holding the abilities.
inline std::shared_ptr<tavimore::model::ship::Ship> makeShip(std::initializer_list<AbilityPtr> abilities) {
    auto list = orvik::collection::TypedList<ability::ShipPartAbility>::create();
    for (const auto& a : abilities) list->add(a);
    auto parts = orvik::collection::ArrayList::create();
    parts->add(runtime::Value(std::make_shared<tavimore::model::ship::ShipPart>("test-part", list, true)));
    auto ship = std::make_shared<tavimore::model::ship::Ship>();
    ship->initialize("test-ship", 0, 0, parts);
    return ship;
}

// Replaces the colour's design of the type (the ancients' included) by one
// fixed part with these abilities, in order: an ability listed twice is two
// dice, or counts twice.
inline std::shared_ptr<tavimore::model::ship::Ship> setDesign(const GameModelNode& model,
                                                              const std::shared_ptr<PlayerColor>& color,
                                                              const std::shared_ptr<ShipType>& type,
                                                              std::initializer_list<AbilityPtr> abilities) {
    auto design = model.shipDesignForTypeAndPlayerColor(*type, color);
    auto list = orvik::collection::TypedList<ability::ShipPartAbility>::create();
    for (const auto& a : abilities) list->add(a);
    auto parts = orvik::collection::ArrayList::create();
    parts->add(runtime::Value(std::make_shared<tavimore::model::ship::ShipPart>("test-part", list, true)));
    std::string name = design->name();
    int32_t cost = design->cost();
    design->immutableShipParts()->clear();
    design->basicShipParts()->clear();
    design->shipParts()->clear();
    design->initialize(name, cost, 0, parts);
    return design;
}

// Puts ships of the colour on the hex's sector, and for a player into its
// ships in play, as a build would.
inline void placeShips(const GameModelNode& model, const std::shared_ptr<HexModel>& hex,
                       const std::shared_ptr<PlayerColor>& color, const std::shared_ptr<ShipType>& type,
                       int32_t count) {
    hex->sector()->addShips(count, *color, *type);
    if (color != PlayerColor::Ancient()) model.playerModelForColor(color)->addShips(count, *type);
}

}  // namespace battle

}  // namespace logic_test_support
