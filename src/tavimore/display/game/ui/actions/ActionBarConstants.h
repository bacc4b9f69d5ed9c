/*
 * Supplies compile-time string names, with no code that runs: short ids that identify the bar's
 * items and events, and longer keys that select localized text in one bundle. The two groups are
 * separate vocabularies. An id such as "explore" is matched by its own characters, while a key's
 * value repeats its identifier letter for letter, as with PASS_LABEL. The keys are gathered again
 * in KEYS, so code can walk the bundle without naming each entry. Since KEYS is initialized inside
 * the class from the other constants, those constants have to be declared above it.
 */
#pragma once

#include <array>
#include <string_view>

namespace tavimore::display::game::ui::actions {

// The names of the action bar: its bundle "action_bar_ui" with every key
// (item tags, info rows, prompts, other seats' progress lines), and the
// twenty action ids its items carry.
class ActionBarConstants {
public:
    // Everything here is static and reached through the class name, so no object is needed and the
    // default constructor is deleted.
    ActionBarConstants() = delete;

    // Like the other constants, this is a view of a string literal. The characters live as long as
    // the program, so a view can be stored or passed on without copying the text. A static
    // constexpr member is also implicitly inline, so the header can be included in many sources
    // without a separate definition.
    static constexpr std::string_view ACTION_BAR_UI_BUNDLE = "action_bar_ui";

    // Action ids: the names of the bar's items and of their triggered events.
    static constexpr std::string_view EXPLORE_ID = "explore";
    // The six plain actions run explore, influence, research, upgrade, build, move. The tag keys
    // below start with move instead, so an id and its tag can't be paired by position: "explore"
    // is the first id, but the first entry of KEYS is MOVE_ACTION_TAG.
    static constexpr std::string_view INFLUENCE_ID = "influence";
    static constexpr std::string_view RESEARCH_ID = "research";
    static constexpr std::string_view UPGRADE_ID = "upgrade";
    static constexpr std::string_view BUILD_ID = "build";
    static constexpr std::string_view MOVE_ID = "move";
    // The nine info ids start here. This one has no text key named after it, whereas "exploreInfo"
    // has its counterpart in EXPLORE_INFO_TEXT.
    static constexpr std::string_view BASIC_INFO_ID = "basicInfo";
    static constexpr std::string_view EXPLORE_INFO_ID = "exploreInfo";
    static constexpr std::string_view INFLUENCE_INFO_ID = "influenceInfo";
    // "influenceInfo" is a prefix of this id and of the next one, just as "influence" is a prefix
    // of all three. Ids therefore have to be compared as whole strings; a starts-with test for
    // "influenceInfo" would match three different items.
    static constexpr std::string_view INFLUENCE_INFO_REMOVE_ID = "influenceInfoRemove";
    static constexpr std::string_view INFLUENCE_INFO_ADD_ID = "influenceInfoAdd";
    // One id stands against two text keys, RESEARCH_INFO_TEXT_SINGULAR and
    // RESEARCH_INFO_TEXT_PLURAL, so a key can't be derived from an info id by a fixed rule.
    static constexpr std::string_view RESEARCH_INFO_ID = "researchInfo";
    static constexpr std::string_view UPGRADE_INFO_ID = "upgradeInfo";
    static constexpr std::string_view BUILD_INFO_ID = "buildInfo";
    static constexpr std::string_view MOVE_INFO_ID = "moveInfo";
    // The ids from here to "back" have no tag or label key of their own in KEYS, unlike "pass" and
    // "endTurn" below them.
    static constexpr std::string_view ACCEPT_ID = "accept";
    static constexpr std::string_view CANCEL_ID = "cancel";
    static constexpr std::string_view BACK_ID = "back";
    // Its text key is PASS_LABEL, and that of "endTurn" is END_TURN_LABEL. Neither follows the
    // _ACTION_TAG pattern of the six actions, so code that builds a key name from an id would miss
    // both.
    static constexpr std::string_view PASS_ID = "pass";
    static constexpr std::string_view END_TURN_ID = "endTurn";

    // Keys of the bundle.
    static constexpr std::string_view MOVE_ACTION_TAG = "MOVE_ACTION_TAG";
    static constexpr std::string_view EXPLORE_ACTION_TAG = "EXPLORE_ACTION_TAG";
    static constexpr std::string_view INFLUENCE_ACTION_TAG = "INFLUENCE_ACTION_TAG";
    static constexpr std::string_view RESEARCH_ACTION_TAG = "RESEARCH_ACTION_TAG";
    static constexpr std::string_view UPGRADE_ACTION_TAG = "UPGRADE_ACTION_TAG";
    static constexpr std::string_view BUILD_ACTION_TAG = "BUILD_ACTION_TAG";
    static constexpr std::string_view PASS_LABEL = "PASS_LABEL";
    static constexpr std::string_view END_TURN_LABEL = "END_TURN_LABEL";
    static constexpr std::string_view EXPLORE_INFO_TEXT = "EXPLORE_INFO_TEXT";
    static constexpr std::string_view INFLUENCE_INFO_TEXT = "INFLUENCE_INFO_TEXT";
    static constexpr std::string_view INFLUENCE_INFO_REMOVE_TEXT = "INFLUENCE_INFO_REMOVE_TEXT";
    static constexpr std::string_view INFLUENCE_INFO_ADD_TEXT = "INFLUENCE_INFO_ADD_TEXT";
    // Singular and plural are two complete entries of the bundle, at KEYS[12] and KEYS[13]. The
    // choice between them is left to the code that uses them, since nothing here ties a number to
    // either form.
    static constexpr std::string_view RESEARCH_INFO_TEXT_SINGULAR = "RESEARCH_INFO_TEXT_SINGULAR";
    static constexpr std::string_view RESEARCH_INFO_TEXT_PLURAL = "RESEARCH_INFO_TEXT_PLURAL";
    static constexpr std::string_view UPGRADE_INFO_TEXT = "UPGRADE_INFO_TEXT";
    static constexpr std::string_view BUILD_INFO_TEXT = "BUILD_INFO_TEXT";
    static constexpr std::string_view MOVE_INFO_TEXT = "MOVE_INFO_TEXT";
    // The info texts for trade, colonization and diplomacy have no matching id among the twenty
    // above, so the list of info ids doesn't cover all the info texts.
    static constexpr std::string_view TRADE_INFO_TEXT = "TRADE_INFO_TEXT";
    static constexpr std::string_view TRADE_UPKEEP_INFO_TEXT = "TRADE_UPKEEP_INFO_TEXT";
    static constexpr std::string_view TRADE_UPKEEP_LOSE_INFO_TEXT = "TRADE_UPKEEP_LOSE_INFO_TEXT";
    static constexpr std::string_view TRADE_SHOW_POPUP_TEXT = "TRADE_SHOW_POPUP_TEXT";
    static constexpr std::string_view COLONIZATION_INFO_TEXT = "COLONIZATION_INFO_TEXT";
    static constexpr std::string_view COLONIZATION_NO_MORE_PLANETS_TEXT = "COLONIZATION_NO_MORE_PLANETS_TEXT";
    static constexpr std::string_view COLONIZATION_NO_MORE_SHIPS_INFO_TEXT = "COLONIZATION_NO_MORE_SHIPS_INFO_TEXT";
    static constexpr std::string_view COLONIZATION_WHITE_INFO_TEXT = "COLONIZATION_WHITE_INFO_TEXT";
    static constexpr std::string_view COLONIZATION_ORBITAL_INFO_TEXT = "COLONIZATION_ORBITAL_INFO_TEXT";
    static constexpr std::string_view DIPLOMACY_PROPOSAL_INFO_TEXT = "DIPLOMACY_PROPOSAL_INFO_TEXT";
    static constexpr std::string_view DIPLOMACY_PROPOSAL_SHOW_POPUP_TEXT = "DIPLOMACY_PROPOSAL_SHOW_POPUP_TEXT";
    static constexpr std::string_view DIPLOMACY_REPLY_INFO_TEXT = "DIPLOMACY_REPLY_INFO_TEXT";
    static constexpr std::string_view DIPLOMACY_REPLY_SHOW_POPUP_TEXT = "DIPLOMACY_REPLY_SHOW_POPUP_TEXT";
    static constexpr std::string_view MOVE_SELECT_SOURCE_TEXT = "MOVE_SELECT_SOURCE_TEXT";
    // Differs from MOVE_SELECT_SOURCE_TEXT only by the added OR_FINISH. They are separate entries,
    // and using one for the other still compiles and still finds a key of the bundle.
    static constexpr std::string_view MOVE_SELECT_SOURCE_OR_FINISH_TEXT = "MOVE_SELECT_SOURCE_OR_FINISH_TEXT";
    static constexpr std::string_view MOVE_SELECT_SHIP_TEXT = "MOVE_SELECT_SHIP_TEXT";
    static constexpr std::string_view MOVE_SELECT_DESTINATION_TEXT = "MOVE_SELECT_DESTINATION_TEXT";
    static constexpr std::string_view MOVE_NO_MORE_MOVES_LEFT_TEXT = "MOVE_NO_MORE_MOVES_LEFT_TEXT";
    static constexpr std::string_view BUILD_SELECT_HEX_TEXT = "BUILD_SELECT_HEX_TEXT";
    static constexpr std::string_view BUILD_SELECT_STRUCTURE_TEXT = "BUILD_SELECT_STRUCTURE_TEXT";
    static constexpr std::string_view BUILD_NO_MORE_BUILDS_LEFT_TEXT = "BUILD_NO_MORE_BUILDS_LEFT_TEXT";
    static constexpr std::string_view EXPLORE_SELECT_HEX_TEXT = "EXPLORE_SELECT_HEX_TEXT";
    static constexpr std::string_view EXPLORE_SELECT_SECTOR_TEXT = "EXPLORE_SELECT_SECTOR_TEXT";
    // One letter separates this from EXPLORE_SELECT_SECTOR_TEXT, and the same holds for
    // RESEARCH_SELECT_TECH_TEXT and RESEARCH_SELECT_TECHS_TEXT. The compiler can't catch a mix-up,
    // because both names of a pair are valid.
    static constexpr std::string_view EXPLORE_SELECT_SECTORS_TEXT = "EXPLORE_SELECT_SECTORS_TEXT";
    static constexpr std::string_view EXPLORE_ROTATE_SECTOR_TEXT = "EXPLORE_ROTATE_SECTOR_TEXT";
    static constexpr std::string_view EXPLORE_TAKE_CONTROL_TEXT = "EXPLORE_TAKE_CONTROL_TEXT";
    static constexpr std::string_view EXPLORE_CANT_TAKE_CONTROL_TEXT = "EXPLORE_CANT_TAKE_CONTROL_TEXT";
    static constexpr std::string_view EXPLORE_CANT_TAKE_CONTROL_INF_TEXT = "EXPLORE_CANT_TAKE_CONTROL_INF_TEXT";
    static constexpr std::string_view RESEARCH_SELECT_TECH_TEXT = "RESEARCH_SELECT_TECH_TEXT";
    static constexpr std::string_view RESEARCH_SELECT_TECHS_TEXT = "RESEARCH_SELECT_TECHS_TEXT";
    static constexpr std::string_view RESEARCH_SELECT_FREE_TECH_TEXT = "RESEARCH_SELECT_FREE_TECH_TEXT";
    static constexpr std::string_view UPGRADE_SELECT_PARTS_TEXT = "UPGRADE_SELECT_PARTS_TEXT";
    static constexpr std::string_view UPGRADE_SELECT_FREE_PART_TEXT = "UPGRADE_SELECT_FREE_PART_TEXT";
    static constexpr std::string_view DISCOVERY_SHIP_TEXT = "DISCOVERY_SHIP_TEXT";
    static constexpr std::string_view DISCOVERY_SHIP_LIMIT_TEXT = "DISCOVERY_SHIP_LIMIT_TEXT";
    static constexpr std::string_view DISCOVERY_PART_TEXT = "DISCOVERY_PART_TEXT";
    static constexpr std::string_view CLEAN_UP_POPULATION_TEXT = "CLEAN_UP_POPULATION_TEXT";
    static constexpr std::string_view CLEAN_UP_AMBASSADORS_TEXT = "CLEAN_UP_AMBASSADORS_TEXT";
    static constexpr std::string_view BANKRUPTCY_REMOVE_MULTI_TEMPLATE = "BANKRUPTCY_REMOVE_MULTI_TEMPLATE";
    // The suffix changes along with the number here: the MULTI form ends in _TEMPLATE and this one
    // in _TEXT, while both DONE forms end in _TEMPLATE. Swapping MULTI for SINGLE in the first
    // name would give BANKRUPTCY_REMOVE_SINGLE_TEMPLATE, which is not in KEYS.
    static constexpr std::string_view BANKRUPTCY_REMOVE_SINGLE_TEXT = "BANKRUPTCY_REMOVE_SINGLE_TEXT";
    static constexpr std::string_view BANKRUPTCY_DONE_MULTI_TEMPLATE = "BANKRUPTCY_DONE_MULTI_TEMPLATE";
    static constexpr std::string_view BANKRUPTCY_DONE_SINGLE_TEMPLATE = "BANKRUPTCY_DONE_SINGLE_TEMPLATE";
    static constexpr std::string_view BANKRUPTCY_INVALID_COMBINATION_TEXT = "BANKRUPTCY_INVALID_COMBINATION_TEXT";
    static constexpr std::string_view ARTIFACT_KEY_TEXT = "ARTIFACT_KEY_TEXT";
    // Separate from EXPLORE_TAKE_CONTROL_TEXT; the two are distinct entries, at KEYS[61] and
    // KEYS[42].
    static constexpr std::string_view TAKE_CONTROL_TEXT = "TAKE_CONTROL_TEXT";
    // The value is the lookup key, so its spelling, FORM included, has to agree with the bundle's
    // entry. Renaming the identifier alone leaves the lookup unchanged; altering the string
    // changes which entry is asked for.
    static constexpr std::string_view RETREAT_FORM_BATTLE_TEXT = "RETREAT_FORM_BATTLE_TEXT";
    static constexpr std::string_view BACK_TO_BATTLE_TEXT = "BACK_TO_BATTLE_TEXT";
    // Twenty progress lines start here and fill KEYS[64] to KEYS[83]. They share the prefix
    // PLAYER_ but not PLAYER_IS_: the cancelled, passed and finished-turn lines break the longer
    // one.
    static constexpr std::string_view PLAYER_IS_THINKING_TEMPLATE = "PLAYER_IS_THINKING_TEMPLATE";
    static constexpr std::string_view PLAYER_IS_MOVING_TEMPLATE = "PLAYER_IS_MOVING_TEMPLATE";
    static constexpr std::string_view PLAYER_IS_BUILDING_TEMPLATE = "PLAYER_IS_BUILDING_TEMPLATE";
    static constexpr std::string_view PLAYER_IS_INFLUENCING_TEMPLATE = "PLAYER_IS_INFLUENCING_TEMPLATE";
    static constexpr std::string_view PLAYER_IS_EXPLORING_TEMPLATE = "PLAYER_IS_EXPLORING_TEMPLATE";
    static constexpr std::string_view PLAYER_CANCELLED_EXPLORING_TEMPLATE = "PLAYER_CANCELLED_EXPLORING_TEMPLATE";
    static constexpr std::string_view PLAYER_IS_RESEARCHING_TEMPLATE = "PLAYER_IS_RESEARCHING_TEMPLATE";
    static constexpr std::string_view PLAYER_IS_UPGRADING_TEMPLATE = "PLAYER_IS_UPGRADING_TEMPLATE";
    static constexpr std::string_view PLAYER_IS_TRADING_TEMPLATE = "PLAYER_IS_TRADING_TEMPLATE";
    static constexpr std::string_view PLAYER_IS_COLONIZING_TEMPLATE = "PLAYER_IS_COLONIZING_TEMPLATE";
    static constexpr std::string_view PLAYER_IS_PROPOSING_DIPLOMACY_TEMPLATE = "PLAYER_IS_PROPOSING_DIPLOMACY_TEMPLATE";
    // As with the other keys, the wording IS_ACCEPTS, like IS_REJECTS below, is part of the string
    // that is looked up, not just of the identifier.
    static constexpr std::string_view PLAYER_IS_ACCEPTS_DIPLOMACY_TEMPLATE = "PLAYER_IS_ACCEPTS_DIPLOMACY_TEMPLATE";
    static constexpr std::string_view PLAYER_IS_REJECTS_DIPLOMACY_TEMPLATE = "PLAYER_IS_REJECTS_DIPLOMACY_TEMPLATE";
    static constexpr std::string_view PLAYER_IS_EXAMINING_DISCOVERY_TEMPLATE = "PLAYER_IS_EXAMINING_DISCOVERY_TEMPLATE";
    static constexpr std::string_view PLAYER_IS_UPGRADING_DISCOVERY_TEMPLATE = "PLAYER_IS_UPGRADING_DISCOVERY_TEMPLATE";
    static constexpr std::string_view PLAYER_IS_RESEARCHING_DISCOVERY_TEMPLATE = "PLAYER_IS_RESEARCHING_DISCOVERY_TEMPLATE";
    // This name carries SHIP before DISCOVERY, unlike the upgrading and researching pairs.
    // Inserting DISCOVERY into PLAYER_IS_BUILDING_TEMPLATE therefore doesn't produce this key.
    static constexpr std::string_view PLAYER_IS_BUILDING_SHIP_DISCOVERY_TEMPLATE = "PLAYER_IS_BUILDING_SHIP_DISCOVERY_TEMPLATE";
    static constexpr std::string_view PLAYER_IS_OFFLINE_TEMPLATE = "PLAYER_IS_OFFLINE_TEMPLATE";
    static constexpr std::string_view PLAYER_HAS_PASSED_TEMPLATE = "PLAYER_HAS_PASSED_TEMPLATE";
    static constexpr std::string_view PLAYER_HAS_FINISHED_TURN_TEMPLATE = "PLAYER_HAS_FINISHED_TURN_TEMPLATE";
    static constexpr std::string_view END_GAME_BACK_TO_SCORES_TEXT = "END_GAME_BACK_TO_SCORES_TEXT";
    // Online games: the connection and the answer check.
    static constexpr std::string_view CONNECTION_LOST_TEXT = "CONNECTION_LOST_TEXT";
    // This template lies outside the PLAYER_ run above and doesn't begin with that prefix, so
    // picking out player lines by prefix leaves it out.
    static constexpr std::string_view WAITING_FOR_PLAYER_TEMPLATE = "WAITING_FOR_PLAYER_TEMPLATE";
    // The last key, at KEYS[87]. A further key takes three matching edits: its constant above
    // KEYS, its entry in the list, and the array size. An 89th name with the size still 88 doesn't
    // compile, but a size of 89 with only 88 names does, and leaves an empty view as the last
    // element for any loop over KEYS to meet.
    static constexpr std::string_view ONLINE_GAME_STOPPED_TEXT = "ONLINE_GAME_STOPPED_TEXT";

    // Every key of the bundle, in its order.
    static constexpr std::array<std::string_view, 88> KEYS = {
        MOVE_ACTION_TAG,
        EXPLORE_ACTION_TAG,
        INFLUENCE_ACTION_TAG,
        RESEARCH_ACTION_TAG,
        UPGRADE_ACTION_TAG,
        BUILD_ACTION_TAG,
        PASS_LABEL,
        END_TURN_LABEL,
        EXPLORE_INFO_TEXT,
        INFLUENCE_INFO_TEXT,
        INFLUENCE_INFO_REMOVE_TEXT,
        INFLUENCE_INFO_ADD_TEXT,
        RESEARCH_INFO_TEXT_SINGULAR,
        RESEARCH_INFO_TEXT_PLURAL,
        UPGRADE_INFO_TEXT,
        BUILD_INFO_TEXT,
        MOVE_INFO_TEXT,
        TRADE_INFO_TEXT,
        TRADE_UPKEEP_INFO_TEXT,
        TRADE_UPKEEP_LOSE_INFO_TEXT,
        TRADE_SHOW_POPUP_TEXT,
        COLONIZATION_INFO_TEXT,
        COLONIZATION_NO_MORE_PLANETS_TEXT,
        COLONIZATION_NO_MORE_SHIPS_INFO_TEXT,
        COLONIZATION_WHITE_INFO_TEXT,
        COLONIZATION_ORBITAL_INFO_TEXT,
        DIPLOMACY_PROPOSAL_INFO_TEXT,
        DIPLOMACY_PROPOSAL_SHOW_POPUP_TEXT,
        DIPLOMACY_REPLY_INFO_TEXT,
        DIPLOMACY_REPLY_SHOW_POPUP_TEXT,
        MOVE_SELECT_SOURCE_TEXT,
        MOVE_SELECT_SOURCE_OR_FINISH_TEXT,
        MOVE_SELECT_SHIP_TEXT,
        MOVE_SELECT_DESTINATION_TEXT,
        MOVE_NO_MORE_MOVES_LEFT_TEXT,
        BUILD_SELECT_HEX_TEXT,
        BUILD_SELECT_STRUCTURE_TEXT,
        BUILD_NO_MORE_BUILDS_LEFT_TEXT,
        EXPLORE_SELECT_HEX_TEXT,
        EXPLORE_SELECT_SECTOR_TEXT,
        EXPLORE_SELECT_SECTORS_TEXT,
        EXPLORE_ROTATE_SECTOR_TEXT,
        EXPLORE_TAKE_CONTROL_TEXT,
        EXPLORE_CANT_TAKE_CONTROL_TEXT,
        EXPLORE_CANT_TAKE_CONTROL_INF_TEXT,
        RESEARCH_SELECT_TECH_TEXT,
        RESEARCH_SELECT_TECHS_TEXT,
        RESEARCH_SELECT_FREE_TECH_TEXT,
        UPGRADE_SELECT_PARTS_TEXT,
        UPGRADE_SELECT_FREE_PART_TEXT,
        DISCOVERY_SHIP_TEXT,
        DISCOVERY_SHIP_LIMIT_TEXT,
        DISCOVERY_PART_TEXT,
        CLEAN_UP_POPULATION_TEXT,
        CLEAN_UP_AMBASSADORS_TEXT,
        BANKRUPTCY_REMOVE_MULTI_TEMPLATE,
        BANKRUPTCY_REMOVE_SINGLE_TEXT,
        BANKRUPTCY_DONE_MULTI_TEMPLATE,
        BANKRUPTCY_DONE_SINGLE_TEMPLATE,
        BANKRUPTCY_INVALID_COMBINATION_TEXT,
        ARTIFACT_KEY_TEXT,
        TAKE_CONTROL_TEXT,
        RETREAT_FORM_BATTLE_TEXT,
        BACK_TO_BATTLE_TEXT,
        PLAYER_IS_THINKING_TEMPLATE,
        PLAYER_IS_MOVING_TEMPLATE,
        PLAYER_IS_BUILDING_TEMPLATE,
        PLAYER_IS_INFLUENCING_TEMPLATE,
        PLAYER_IS_EXPLORING_TEMPLATE,
        PLAYER_CANCELLED_EXPLORING_TEMPLATE,
        PLAYER_IS_RESEARCHING_TEMPLATE,
        PLAYER_IS_UPGRADING_TEMPLATE,
        PLAYER_IS_TRADING_TEMPLATE,
        PLAYER_IS_COLONIZING_TEMPLATE,
        PLAYER_IS_PROPOSING_DIPLOMACY_TEMPLATE,
        PLAYER_IS_ACCEPTS_DIPLOMACY_TEMPLATE,
        PLAYER_IS_REJECTS_DIPLOMACY_TEMPLATE,
        PLAYER_IS_EXAMINING_DISCOVERY_TEMPLATE,
        PLAYER_IS_UPGRADING_DISCOVERY_TEMPLATE,
        PLAYER_IS_RESEARCHING_DISCOVERY_TEMPLATE,
        PLAYER_IS_BUILDING_SHIP_DISCOVERY_TEMPLATE,
        PLAYER_IS_OFFLINE_TEMPLATE,
        PLAYER_HAS_PASSED_TEMPLATE,
        PLAYER_HAS_FINISHED_TURN_TEMPLATE,
        END_GAME_BACK_TO_SCORES_TEXT,
        CONNECTION_LOST_TEXT,
        WAITING_FOR_PLAYER_TEMPLATE,
        ONLINE_GAME_STOPPED_TEXT,
    };
};

}  // namespace tavimore::display::game::ui::actions
