/*
 * Sets up a battle inside a real game model, so that code under test can read fleets, designs and
 * hits from it as in play. The constructor does the work in order: it picks a hex, fixes the ships
 * there, changes one ship design, then creates the battle and hands it to the model. The helper
 * methods keep no state of their own; they look things up through the model's current battle on
 * each call. A test can therefore replace or change the model's battle and the helpers follow it.
 */
#pragma once

// A two-seat standard game with a battle in progress on a sector with
// planets: "First" attacks with an interceptor and a cruiser, "Second"
// defends with two interceptors and a dreadnought (or, in a planet battle,
// with the sector's planets alone). Second's interceptors carry a gauss
// shield; hits are recorded in the game's hit list by the helpers.

#include <cstdint>
#include <memory>

#include "tavimore/model/GameModelNode.h"
#include "tavimore/model/GameModelTestSupport.h"
#include "tavimore/model/PlayerColor.h"
#include "tavimore/model/board/BoardModel.h"
#include "tavimore/model/board/HexModel.h"
#include "tavimore/model/board/sector/Planet.h"
#include "tavimore/model/board/sector/Sector.h"
#include "tavimore/model/combat/BattleModel.h"
#include "tavimore/model/combat/Fleet.h"
#include "tavimore/model/combat/FleetUnit.h"
#include "tavimore/model/combat/Hit.h"
#include "tavimore/model/combat/HitList.h"
#include "tavimore/model/player/PlayerModel.h"
#include "tavimore/model/ship/Ship.h"
#include "tavimore/model/ship/ShipPart.h"
#include "tavimore/model/ship/ShipType.h"
#include "tavimore/model/ship/shippartability/CannonShipPartAbility.h"
#include "tavimore/model/ship/shippartability/ShieldShipPartAbility.h"
#include "tavimore/model/species/PlayerSpeciesProfile.h"

namespace battletest {

using tavimore::model::PlayerColor;
using tavimore::model::ship::ShipType;

struct BattleFixture {
    explicit BattleFixture(bool planetBattle = false) {
        model = factories.standard(game_model_test_support::firstSeats(2));
        for (const auto& hex : *model->boardModel()->hexModels()) {
            const auto& sector = hex->sector();
            // A hex may have no sector, and a sector no planet list, so both are tested before the
            // size. The centre hex is passed over even if it has planets enough.
            if (sector && sector->planets() && sector->planets()->size() >= 2 &&
                hex != model->boardModel()->hexCenter()) {
                battleHex = hex;
                break;
            }
        }
        // Needs the loop above to have found a hex, since battleHex stays null otherwise.
        auto& sector = *battleHex->sector();
        // Clears each colour and ship type first, so that the counts set below are the only ships
        // in the sector, whatever the standard setup placed there.
        for (const auto& color : PlayerColor::all()) {
            for (const auto& type : ShipType::all()) sector.setShips(0, *color, *type);
        }
        sector.setShips(1, *PlayerColor::First(), *ShipType::Interceptor());
        sector.setShips(1, *PlayerColor::First(), *ShipType::Cruiser());
        if (!planetBattle) {
            sector.setShips(2, *PlayerColor::Second(), *ShipType::Interceptor());
            sector.setShips(1, *PlayerColor::Second(), *ShipType::Dreadnought());
        }
        auto shields = orvik::collection::TypedList<tavimore::model::ship::shippartability::ShipPartAbility>::create();
        shields->add(std::make_shared<tavimore::model::ship::shippartability::ShieldShipPartAbility>(1));
        // The part goes into Second's interceptor design, not into single units, so one call
        // covers both interceptors.
        design(PlayerColor::Second(), ShipType::Interceptor())
            ->setShipPart(std::make_shared<tavimore::model::ship::ShipPart>("gauss-shield", shields), 2);
        auto battle = std::make_shared<tavimore::model::combat::BattleModel>();
        // The defender's colour comes first and the attacker's second; hit() relies on the same
        // pairing when it maps a side to a colour.
        battle->initialize(PlayerColor::Second(), PlayerColor::First(), battleHex, true);
        model->setBattleModel(battle);
        model->setCurrentPlayerColor(PlayerColor::First());
    }

    const std::shared_ptr<tavimore::model::ship::Ship>& design(const std::shared_ptr<PlayerColor>& color,
                                                               const std::shared_ptr<ShipType>& type) const {
        return model->playerModelForColor(color)->species()->shipDesignForType(*type);
    }
    // Needs a battle in the model: once a test clears it, this call has nothing to read from.
    std::shared_ptr<tavimore::model::combat::Fleet> fleet(bool attacker) const {
        return attacker ? model->battleModel()->attackerFleet() : model->battleModel()->defenderFleet();
    }
    // The IDs of a fleet's units of a type, in the fleet's order.
    std::vector<int32_t> unitIDs(bool attacker, const std::shared_ptr<ShipType>& type) const {
        std::vector<int32_t> ids;
        // A null unit list counts as no units and gives an empty vector.
        if (auto units = fleet(attacker)->fleetUnits(type)) {
            for (const auto& unit : *units) ids.push_back(unit->ID());
        }
        return ids;
    }
    // Records a hit of a unit with a cannon of that damage; its index.
    int32_t hit(bool attacker, int32_t unitID, int32_t die, int32_t damage = 1) {
        auto unit = fleet(attacker)->fleetUnit(unitID);
        const auto color = attacker ? PlayerColor::First() : PlayerColor::Second();
        auto h = std::make_shared<tavimore::model::combat::Hit>(
            design(color, unit->shipType()), unitID, battleHex,
            std::make_shared<tavimore::model::ship::shippartability::CannonShipPartAbility>(damage), die);
        return model->hits()->recordHit(h);
    }

    // Declared before the model so that it is built first and destroyed last.
    game_model_test_support::Factories factories;
    tavimore::model::GameModelNodePtr model;
    std::shared_ptr<tavimore::model::board::HexModel> battleHex;
};

inline orvik::collection::ArrayListPtr ints(std::initializer_list<int32_t> values) {
    auto list = orvik::collection::ArrayList::create();
    for (int32_t v : values) list->add(runtime::Value(v));
    return list;
}

}  // namespace battletest
