/*
 * Compile-time string keys for the names and descriptions of technologies. Names and descriptions
 * do not pair one to one, so a description key cannot be had for every technology by adding
 * "_DESC" to its name key. The class has no state, and KEYS lists the same constants as one array;
 * a new key must be added there too, with the array's count raised.
 */
#pragma once

#include <array>
#include <string_view>

namespace tavimore::display::game::ui {

// The bundle "tech_ui": a name key per technology (its id in capitals, "-"
// as "_") and the descriptions; the twelve technologies that unlock a ship
// part share ALLOWS_UPGRADE_DESC, the wormhole generator's is WORMHOLE_GENER_DESC.
class TechnologyConst {
public:
    TechnologyConst() = delete;

    // The bundle's own name, not a key within it, and so left out of KEYS.
    static constexpr std::string_view TECHNOLOGY_UI_BUNDLE = "tech_ui";

    // The 24 name keys. By the rule above, an id "neutron-bombs" gives "NEUTRON_BOMBS": capitals,
    // with the hyphen as an underscore. Text and identifier are the same for each key, so a
    // renamed constant needs its text checked against the bundle.
    static constexpr std::string_view NEUTRON_BOMBS = "NEUTRON_BOMBS";
    static constexpr std::string_view STARBASE = "STARBASE";
    static constexpr std::string_view PLASMA_CANNON = "PLASMA_CANNON";
    static constexpr std::string_view PHASE_SHIELD = "PHASE_SHIELD";
    static constexpr std::string_view ADVANCED_MINING = "ADVANCED_MINING";
    static constexpr std::string_view TACHYON_SOURCE = "TACHYON_SOURCE";
    static constexpr std::string_view PLASMA_MISSILE = "PLASMA_MISSILE";
    static constexpr std::string_view GLUON_COMPUTER = "GLUON_COMPUTER";
    static constexpr std::string_view GAUSS_SHIELD = "GAUSS_SHIELD";
    static constexpr std::string_view IMPROVED_HULL = "IMPROVED_HULL";
    static constexpr std::string_view FUSION_SOURCE = "FUSION_SOURCE";
    static constexpr std::string_view POSITRON_COMPUTER = "POSITRON_COMPUTER";
    static constexpr std::string_view ADVANCED_ECONOMY = "ADVANCED_ECONOMY";
    static constexpr std::string_view TACHYON_DRIVE = "TACHYON_DRIVE";
    static constexpr std::string_view ANTIMATTER_CANNON = "ANTIMATTER_CANNON";
    static constexpr std::string_view QUANTUM_GRID = "QUANTUM_GRID";
    static constexpr std::string_view NANOROBOTS = "NANOROBOTS";
    static constexpr std::string_view FUSION_DRIVE = "FUSION_DRIVE";
    static constexpr std::string_view ADVANCED_ROBOTICS = "ADVANCED_ROBOTICS";
    static constexpr std::string_view ORBITAL = "ORBITAL";
    static constexpr std::string_view ADVANCED_LABS = "ADVANCED_LABS";
    static constexpr std::string_view MONOLITH = "MONOLITH";
    // Here "_KEY" belongs to the technology's name; it is not a suffix that marks bundle keys.
    static constexpr std::string_view ARTIFACT_KEY = "ARTIFACT_KEY";
    static constexpr std::string_view WORMHOLE_GENERATOR = "WORMHOLE_GENERATOR";
    // The 13 descriptions: twelve technologies have one of their own and the other twelve share a
    // single key.
    static constexpr std::string_view NEUTRON_BOMBS_DESC = "NEUTRON_BOMBS_DESC";
    static constexpr std::string_view STARBASE_DESC = "STARBASE_DESC";
    // Stands for the technologies without a description of their own, PLASMA_CANNON or
    // FUSION_DRIVE for example; "PLASMA_CANNON_DESC" is not a key.
    static constexpr std::string_view ALLOWS_UPGRADE_DESC = "ALLOWS_UPGRADE_DESC";
    static constexpr std::string_view ADVANCED_MINING_DESC = "ADVANCED_MINING_DESC";
    static constexpr std::string_view ADVANCED_ECONOMY_DESC = "ADVANCED_ECONOMY_DESC";
    static constexpr std::string_view QUANTUM_GRID_DESC = "QUANTUM_GRID_DESC";
    static constexpr std::string_view NANOROBOTS_DESC = "NANOROBOTS_DESC";
    static constexpr std::string_view ADVANCED_ROBOTICS_DESC = "ADVANCED_ROBOTICS_DESC";
    static constexpr std::string_view ORBITAL_DESC = "ORBITAL_DESC";
    static constexpr std::string_view ADVANCED_LABS_DESC = "ADVANCED_LABS_DESC";
    static constexpr std::string_view MONOLITH_DESC = "MONOLITH_DESC";
    static constexpr std::string_view ARTIFACT_KEY_DESC = "ARTIFACT_KEY_DESC";
    // Shortened, unlike the other descriptions: adding "_DESC" to WORMHOLE_GENERATOR would give a
    // key that is not in this list.
    static constexpr std::string_view WORMHOLE_GENER_DESC = "WORMHOLE_GENER_DESC";

    // Every key of the bundle: 24 names, then 13 descriptions.
    static constexpr std::array<std::string_view, 37> KEYS = {
        NEUTRON_BOMBS,
        STARBASE,
        PLASMA_CANNON,
        PHASE_SHIELD,
        ADVANCED_MINING,
        TACHYON_SOURCE,
        PLASMA_MISSILE,
        GLUON_COMPUTER,
        GAUSS_SHIELD,
        IMPROVED_HULL,
        FUSION_SOURCE,
        POSITRON_COMPUTER,
        ADVANCED_ECONOMY,
        TACHYON_DRIVE,
        ANTIMATTER_CANNON,
        QUANTUM_GRID,
        NANOROBOTS,
        FUSION_DRIVE,
        ADVANCED_ROBOTICS,
        ORBITAL,
        ADVANCED_LABS,
        MONOLITH,
        ARTIFACT_KEY,
        WORMHOLE_GENERATOR,
        NEUTRON_BOMBS_DESC,
        STARBASE_DESC,
        ALLOWS_UPGRADE_DESC,
        ADVANCED_MINING_DESC,
        ADVANCED_ECONOMY_DESC,
        QUANTUM_GRID_DESC,
        NANOROBOTS_DESC,
        ADVANCED_ROBOTICS_DESC,
        ORBITAL_DESC,
        ADVANCED_LABS_DESC,
        MONOLITH_DESC,
        ARTIFACT_KEY_DESC,
        WORMHOLE_GENER_DESC,
    };
};

}  // namespace tavimore::display::game::ui
