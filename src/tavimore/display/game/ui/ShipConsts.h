#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/error/ArgumentError.h"

namespace tavimore::display::game::ui {

// The bundle "ship_ui": ship part, structure and special fleet names, stat
// labels and ability sentences; the stat names and the special fleets' colour.
class ShipConsts {
public:
    ShipConsts() = delete;

    static constexpr std::string_view SHIP_UI_BUNDLE = "ship_ui";

    // Markers of the ancients' and the galactic centre defence's fleets.
    static constexpr uint32_t SPECIAL_FLEET_COLOR = 0xFFE900;

    // The six stat names: the keys under which cards and battle displays set a
    // ship's stats, and the icons "ui/ships/stats/" + name (the ship data card's rows:
    // "ui/ships/stat_rows/" + name).
    static constexpr std::string_view STAT_INITIATIVE = "initiative";
    static constexpr std::string_view STAT_COMPUTER = "computer";
    static constexpr std::string_view STAT_SHIELD = "shield";
    static constexpr std::string_view STAT_HULL = "hull";
    static constexpr std::string_view STAT_MOVE = "move";
    static constexpr std::string_view STAT_SOURCE = "source";
    // The stat rows of a ship card, in order.
    static constexpr std::array<std::string_view, 6> STAT_NAMES = {
        STAT_INITIATIVE,
        STAT_COMPUTER,
        STAT_SHIELD,
        STAT_HULL,
        STAT_MOVE,
        STAT_SOURCE,
    };

    static constexpr std::string_view ORBITAL_NAME = "ORBITAL_NAME";
    static constexpr std::string_view MONOLITH_NAME = "MONOLITH_NAME";
    static constexpr std::string_view ANCIENT_CRUISER_NAME = "ANCIENT_CRUISER_NAME";
    static constexpr std::string_view GCDS_NAME = "GCDS_NAME";
    static constexpr std::string_view SHIP_DATA_DISPLAY_QUANTITY_TEMPLATE = "SHIP_DATA_DISPLAY_QUANTITY_TEMPLATE";
    static constexpr std::string_view STAT_INITIATIVE_LABEL = "STAT_INITIATIVE_LABEL";
    static constexpr std::string_view STAT_COMPUTER_LABEL = "STAT_COMPUTER_LABEL";
    static constexpr std::string_view STAT_SHIELD_LABEL = "STAT_SHIELD_LABEL";
    static constexpr std::string_view STAT_HULL_LABEL = "STAT_HULL_LABEL";
    static constexpr std::string_view STAT_MOVE_LABEL = "STAT_MOVE_LABEL";
    static constexpr std::string_view STAT_SOURCE_LABEL = "STAT_SOURCE_LABEL";
    static constexpr std::string_view CANNON_SHIP_PART_ABILITY_1 = "CANNON_SHIP_PART_ABILITY_1";
    static constexpr std::string_view CANNON_SHIP_PART_ABILITY_PLURAL = "CANNON_SHIP_PART_ABILITY_PLURAL";
    static constexpr std::string_view COMPUTER_SHIP_PART_ABILITY = "COMPUTER_SHIP_PART_ABILITY";
    static constexpr std::string_view DRIVE_SHIP_PART_ABILITY_1 = "DRIVE_SHIP_PART_ABILITY_1";
    static constexpr std::string_view DRIVE_SHIP_PART_ABILITY_PLURAL = "DRIVE_SHIP_PART_ABILITY_PLURAL";
    static constexpr std::string_view ENERGY_CONSUMPTION_SHIP_PART_ABILITY = "ENERGY_CONSUMPTION_SHIP_PART_ABILITY";
    static constexpr std::string_view ENERGY_SOURCE_SHIP_PART_ABILITY = "ENERGY_SOURCE_SHIP_PART_ABILITY";
    static constexpr std::string_view HULL_SHIP_PART_ABILITY_1 = "HULL_SHIP_PART_ABILITY_1";
    static constexpr std::string_view HULL_SHIP_PART_ABILITY_PLURAL = "HULL_SHIP_PART_ABILITY_PLURAL";
    static constexpr std::string_view INITIATIVE_SHIP_PART = "INITIATIVE_SHIP_PART";
    static constexpr std::string_view MISSILE_SHIP_PART_1 = "MISSILE_SHIP_PART_1";
    static constexpr std::string_view MISSILE_SHIP_PART_PLURAL = "MISSILE_SHIP_PART_PLURAL";
    static constexpr std::string_view SHIELD_SHIP_PART = "SHIELD_SHIP_PART";
    static constexpr std::string_view ION_CANNON = "ION_CANNON";
    static constexpr std::string_view ELECTRON_COMPUTER = "ELECTRON_COMPUTER";
    static constexpr std::string_view NUCLEAR_DRIVE = "NUCLEAR_DRIVE";
    static constexpr std::string_view NUCLEAR_SOURCE = "NUCLEAR_SOURCE";
    static constexpr std::string_view HULL = "HULL";
    static constexpr std::string_view AXION_COMPUTER = "AXION_COMPUTER";
    static constexpr std::string_view HYPERGRID_SOURCE = "HYPERGRID_SOURCE";
    static constexpr std::string_view SHARD_HULL = "SHARD_HULL";
    static constexpr std::string_view ION_TURRET = "ION_TURRET";
    static constexpr std::string_view CONFORMAL_DRIVE = "CONFORMAL_DRIVE";
    static constexpr std::string_view FLUX_SHIELD = "FLUX_SHIELD";
    static constexpr std::string_view ION_MISSILE = "ION_MISSILE";

    // The key constants above, in order (the bundle also holds the ship type
    // names "01" ... "04", their plurals "01s" ... "04s" and the fixed parts' words).
    static constexpr std::array<std::string_view, 36> KEYS = {
        ORBITAL_NAME,
        MONOLITH_NAME,
        ANCIENT_CRUISER_NAME,
        GCDS_NAME,
        SHIP_DATA_DISPLAY_QUANTITY_TEMPLATE,
        STAT_INITIATIVE_LABEL,
        STAT_COMPUTER_LABEL,
        STAT_SHIELD_LABEL,
        STAT_HULL_LABEL,
        STAT_MOVE_LABEL,
        STAT_SOURCE_LABEL,
        CANNON_SHIP_PART_ABILITY_1,
        CANNON_SHIP_PART_ABILITY_PLURAL,
        COMPUTER_SHIP_PART_ABILITY,
        DRIVE_SHIP_PART_ABILITY_1,
        DRIVE_SHIP_PART_ABILITY_PLURAL,
        ENERGY_CONSUMPTION_SHIP_PART_ABILITY,
        ENERGY_SOURCE_SHIP_PART_ABILITY,
        HULL_SHIP_PART_ABILITY_1,
        HULL_SHIP_PART_ABILITY_PLURAL,
        INITIATIVE_SHIP_PART,
        MISSILE_SHIP_PART_1,
        MISSILE_SHIP_PART_PLURAL,
        SHIELD_SHIP_PART,
        ION_CANNON,
        ELECTRON_COMPUTER,
        NUCLEAR_DRIVE,
        NUCLEAR_SOURCE,
        HULL,
        AXION_COMPUTER,
        HYPERGRID_SOURCE,
        SHARD_HULL,
        ION_TURRET,
        CONFORMAL_DRIVE,
        FLUX_SHIELD,
        ION_MISSILE,
    };

    // The label key of a stat name: "STAT_" + the name in capitals + "_LABEL".
    // An argument error for any other text (the test is exact).
    static std::string getStatLabel(std::string_view statName) {
        for (std::string_view name : STAT_NAMES) {
            if (name == statName) {
                std::string key = "STAT_";
                for (char c : name) {
                    key.push_back(static_cast<char>(c - 'a' + 'A'));
                }
                return key + "_LABEL";
            }
        }
        std::string valid;
        for (std::string_view name : STAT_NAMES) {
            valid += (valid.empty() ? "" : ",") + std::string(name);
        }
        throw runtime::error::ArgumentError("invalid statName: '" + std::string(statName) + "', valid names: " + valid);
    }
};

}  // namespace tavimore::display::game::ui
