/*
 * Compile-time string keys for looking up species texts, so that callers share a constant instead
 * of repeating a literal. The class only holds static constants and has no state; KEYS repeats the
 * entries as one array that can be walked. A new key needs three edits: the constant, its entry in
 * KEYS and the array's count.
 */
#pragma once

#include <array>
#include <string_view>

namespace tavimore::display::game::ui {

// The bundle "species_ui": species names (by name and full name), the
// species cards' rule summaries, and these keys of lore and action texts.
class SpeciesConsts {
public:
    SpeciesConsts() = delete;

    // Names the bundle itself, so it is not an entry of KEYS.
    static constexpr std::string_view SPECIES_UI_BUNDLE = "species_ui";

    // Twelve description keys come first, then six ability keys: 12 + 6 gives the 18 of KEYS. An
    // extra entry without a raised count does not compile, but a raised count without an entry
    // does, and leaves an empty string_view at the end.
    static constexpr std::string_view VEDEVIZ_DESCRIPTION = "VEDEVIZ_DESCRIPTION";
    static constexpr std::string_view RERUDO_DESCRIPTION = "RERUDO_DESCRIPTION";
    static constexpr std::string_view DAZERO_DESCRIPTION = "DAZERO_DESCRIPTION";
    static constexpr std::string_view DUDUZ_DESCRIPTION = "DUDUZ_DESCRIPTION";
    static constexpr std::string_view ZIDEVARAD_DESCRIPTION = "ZIDEVARAD_DESCRIPTION";
    static constexpr std::string_view ZADUR_DESCRIPTION = "ZADUR_DESCRIPTION";
    static constexpr std::string_view TERRAN_DIRECTORATE_DESCRIPTION = "TERRAN_DIRECTORATE_DESCRIPTION";
    static constexpr std::string_view TERRAN_ALLIANCE_DESCRIPTION = "TERRAN_ALLIANCE_DESCRIPTION";
    static constexpr std::string_view TERRAN_CONGLOMERATE_DESCRIPTION = "TERRAN_CONGLOMERATE_DESCRIPTION";
    static constexpr std::string_view TERRAN_FEDERATION_DESCRIPTION = "TERRAN_FEDERATION_DESCRIPTION";
    static constexpr std::string_view TERRAN_REPUBLIC_DESCRIPTION = "TERRAN_REPUBLIC_DESCRIPTION";
    static constexpr std::string_view TERRAN_UNION_DESCRIPTION = "TERRAN_UNION_DESCRIPTION";
    // The ability keys go by action, not by species as the descriptions do, so a new species adds
    // nothing here.
    static constexpr std::string_view EXPLORE_SPECIES_ABILITY = "EXPLORE_SPECIES_ABILITY";
    static constexpr std::string_view INFLUENCE_SPECIES_ABILITY = "INFLUENCE_SPECIES_ABILITY";
    static constexpr std::string_view RESEARCH_SPECIES_ABILITY = "RESEARCH_SPECIES_ABILITY";
    static constexpr std::string_view UPGRADE_SPECIES_ABILITY = "UPGRADE_SPECIES_ABILITY";
    static constexpr std::string_view BUILD_SPECIES_ABILITY = "BUILD_SPECIES_ABILITY";
    static constexpr std::string_view MOVE_SPECIES_ABILITY = "MOVE_SPECIES_ABILITY";

    // The key constants above (the screens read the species' own keys: their
    // names, full names and name + "_description").
    static constexpr std::array<std::string_view, 18> KEYS = {
        VEDEVIZ_DESCRIPTION,
        RERUDO_DESCRIPTION,
        DAZERO_DESCRIPTION,
        DUDUZ_DESCRIPTION,
        ZIDEVARAD_DESCRIPTION,
        ZADUR_DESCRIPTION,
        TERRAN_DIRECTORATE_DESCRIPTION,
        TERRAN_ALLIANCE_DESCRIPTION,
        TERRAN_CONGLOMERATE_DESCRIPTION,
        TERRAN_FEDERATION_DESCRIPTION,
        TERRAN_REPUBLIC_DESCRIPTION,
        TERRAN_UNION_DESCRIPTION,
        EXPLORE_SPECIES_ABILITY,
        INFLUENCE_SPECIES_ABILITY,
        RESEARCH_SPECIES_ABILITY,
        UPGRADE_SPECIES_ABILITY,
        BUILD_SPECIES_ABILITY,
        MOVE_SPECIES_ABILITY,
    };
};

}  // namespace tavimore::display::game::ui
