/*
 * Gathers the text keys of the menu bundle as compile-time constants, so that callers name a
 * constant instead of repeating a string. A caller passes a key to a text lookup, with values to
 * fill in where the text needs them, as MenuFleetDisplay does for the cost line. KEYS lists the
 * same constants once more for code that has to walk the whole bundle. The constants and KEYS have
 * to be changed together, and the constants must stay above KEYS, since its initialiser can only
 * use names already declared.
 */
#pragma once

#include <array>
#include <string_view>

namespace tavimore::display::navigation::screens::menu {

// The bundle "menu" of the menu screens, menu popups and online lobby, and
// its keys; each constant holds its own name.
class MenuConst {
public:
    // The members are all static, so no object is needed: code reads them through the class name,
    // as MenuFleetDisplay::setCost() does with MenuConst::SPECIES_COST_TEMPLATE.
    MenuConst() = delete;

    // The one constant here that is not a key: its value is the bundle's name rather than its own,
    // and it is left out of KEYS, which would otherwise count it as a text.
    static constexpr std::string_view MENU_UI_BUNDLE = "menu";

    // First entry of KEYS, at index 0. The compiler does not compare a constant's name with its
    // string, so a rename has to be made in both; the entry in KEYS uses the constant and follows
    // a changed string by itself. The views point at string literals, which live as long as the
    // program, so they may be kept without copying.
    static constexpr std::string_view BACK_TEXT = "BACK_TEXT";
    // Differs from SPECIES_TEXT and SPECIES_SWITCH_TEXT further down; the three are separate keys
    // and can be worded apart.
    static constexpr std::string_view SPECIES_INFO_TEXT = "SPECIES_INFO_TEXT";
    static constexpr std::string_view PLAY_TEXT = "PLAY_TEXT";
    static constexpr std::string_view RULES_TEXT = "RULES_TEXT";
    static constexpr std::string_view SETTINGS_TEXT = "SETTINGS_TEXT";
    static constexpr std::string_view CREDITS_TEXT = "CREDITS_TEXT";
    static constexpr std::string_view QUIT_TEXT = "QUIT_TEXT";
    // Separate from RESUME_TUTORIAL_TEXT, so that resuming a game and resuming the tutorial can
    // read differently.
    static constexpr std::string_view RESUME_TEXT = "RESUME_TEXT";
    static constexpr std::string_view LOCAL_GAME_TEXT = "LOCAL_GAME_TEXT";
    static constexpr std::string_view ONLINE_GAME_TEXT = "ONLINE_GAME_TEXT";
    static constexpr std::string_view SOCIAL_MEDIA_TEXT = "SOCIAL_MEDIA_TEXT";
    // Stands before TUTORIAL_TEXT here and in KEYS alike; the two lists keep one order, which
    // makes a forgotten entry easy to spot when they are compared.
    static constexpr std::string_view RESUME_TUTORIAL_TEXT = "RESUME_TUTORIAL_TEXT";
    static constexpr std::string_view TUTORIAL_TEXT = "TUTORIAL_TEXT";
    static constexpr std::string_view MANUAL_TEXT = "MANUAL_TEXT";
    static constexpr std::string_view SPECIES_TEXT = "SPECIES_TEXT";
    static constexpr std::string_view CONTROLS_TEXT = "CONTROLS_TEXT";
    static constexpr std::string_view SPECIES_SWITCH_TEXT = "SPECIES_SWITCH_TEXT";
    // A key ending in _TEMPLATE names a text with room for values. MenuFleetDisplay::setCost()
    // looks this one up with a list of one value: a cost of 12 is passed as {Value(12)}. A
    // translation of it therefore has a single value to place, and a second one would also need a
    // change in setCost().
    static constexpr std::string_view SPECIES_COST_TEMPLATE = "SPECIES_COST_TEMPLATE";
    // The music has three keys: one for on, one for off and one that names no state. The on and
    // off texts are whole entries of their own, so no caller has to join a state word to
    // MUSIC_TEXT.
    static constexpr std::string_view MUSIC_ON_TEXT = "MUSIC_ON_TEXT";
    static constexpr std::string_view MUSIC_OFF_TEXT = "MUSIC_OFF_TEXT";
    static constexpr std::string_view MUSIC_TEXT = "MUSIC_TEXT";
    // Follows the same three-way pattern as the music keys above.
    static constexpr std::string_view SFX_ON_TEXT = "SFX_ON_TEXT";
    static constexpr std::string_view SFX_OFF_TEXT = "SFX_OFF_TEXT";
    static constexpr std::string_view SFX_TEXT = "SFX_TEXT";
    // Full screen and window mode have a key each rather than an on and off pair, so each mode can
    // be named in its own words.
    static constexpr std::string_view FULL_SCREEN_MODE_TEXT = "FULL_SCREEN_MODE_TEXT";
    static constexpr std::string_view WINDOW_MODE_TEXT = "WINDOW_MODE_TEXT";
    // Not the same key as SOCIAL_LOG_OUT_TEXT near the end of the social group; a change to one
    // text leaves the other as it is.
    static constexpr std::string_view LOGOUT_TEXT = "LOGOUT_TEXT";
    static constexpr std::string_view CREATE_GAME_TEXT = "CREATE_GAME_TEXT";
    static constexpr std::string_view REFRESH_GAMES_TEXT = "REFRESH_GAMES_TEXT";
    static constexpr std::string_view ALL_GAMES_TEXT = "ALL_GAMES_TEXT";
    static constexpr std::string_view YOUR_GAMES_TEXT = "YOUR_GAMES_TEXT";
    static constexpr std::string_view CHAT_TEXT = "CHAT_TEXT";
    // The singular is a plain text and the plural, PLAYERS_ONLINE_TEMPLATE, a template: the number
    // one can be written into the wording, while other numbers have to be filled in. The two
    // in-game keys below are split in the same way.
    static constexpr std::string_view PLAYER_ONLINE_TEXT = "PLAYER_ONLINE_TEXT";
    static constexpr std::string_view PLAYERS_ONLINE_TEMPLATE = "PLAYERS_ONLINE_TEMPLATE";
    static constexpr std::string_view PLAYER_IN_GAME_TEXT = "PLAYER_IN_GAME_TEXT";
    static constexpr std::string_view PLAYERS_IN_GAME_TEMPLATE = "PLAYERS_IN_GAME_TEMPLATE";
    static constexpr std::string_view MESSAGE_TEMPLATE = "MESSAGE_TEMPLATE";
    static constexpr std::string_view GAME_PUBLIC_TEXT = "GAME_PUBLIC_TEXT";
    static constexpr std::string_view GAME_PRIVATE_TEXT = "GAME_PRIVATE_TEXT";
    // Singular and plural are separate keys, as word forms differ between languages. Unlike the
    // online counts above, both end in _TEXT, so the plural is not marked as a template.
    static constexpr std::string_view GAME_WAITING_SINGLE_TEXT = "GAME_WAITING_SINGLE_TEXT";
    static constexpr std::string_view GAME_WAITING_PLURAL_TEXT = "GAME_WAITING_PLURAL_TEXT";
    // A third waiting key beside the singular and plural ones, for waiting on readiness rather
    // than on a number of players.
    static constexpr std::string_view GAME_WAITING_NOT_ALL_READY_TEXT = "GAME_WAITING_NOT_ALL_READY_TEXT";
    static constexpr std::string_view GAME_OPPONENT_TURN_TEXT = "GAME_OPPONENT_TURN_TEXT";
    static constexpr std::string_view GAME_YOUR_TURN_TEXT = "GAME_YOUR_TURN_TEXT";
    // The neutral finished text, next to separate ones for the winner and the loser.
    // GAME_FINISHED_BACK_TEXT and GAME_FINISHED_CLOSE_TEXT share the prefix but stand much further
    // down, because the order is the bundle's and not alphabetical.
    static constexpr std::string_view GAME_FINISHED_TEXT = "GAME_FINISHED_TEXT";
    static constexpr std::string_view GAME_FINISHED_WINNER_TEXT = "GAME_FINISHED_WINNER_TEXT";
    static constexpr std::string_view GAME_FINISHED_LOSER_TEXT = "GAME_FINISHED_LOSER_TEXT";
    static constexpr std::string_view GAME_LEAVE_POPUP_TITLE_TEXT = "GAME_LEAVE_POPUP_TITLE_TEXT";
    static constexpr std::string_view GAME_LEAVE_POPUP_DESC_TEXT = "GAME_LEAVE_POPUP_DESC_TEXT";
    // The confirm and cancel keys of leaving a game lack the POPUP part that the title and
    // description keys carry, so a search for GAME_LEAVE_POPUP finds only two of the four.
    static constexpr std::string_view GAME_LEAVE_CONFIRM_TEXT = "GAME_LEAVE_CONFIRM_TEXT";
    static constexpr std::string_view GAME_LEAVE_CANCEL_TEXT = "GAME_LEAVE_CANCEL_TEXT";
    // One of several BACK keys: BACK_TEXT, SETUP_LOCAL_GAME_BACK_TEXT and GAME_FINISHED_BACK_TEXT
    // are entries of their own, so take care to change the one that is meant.
    static constexpr std::string_view SETUP_GAME_BACK_TEXT = "SETUP_GAME_BACK_TEXT";
    static constexpr std::string_view SETUP_GAME_CANCEL_TEXT = "SETUP_GAME_CANCEL_TEXT";
    static constexpr std::string_view SETUP_ONLINE_START_TEXT = "SETUP_ONLINE_START_TEXT";
    static constexpr std::string_view SETUP_ONLINE_READY_TEXT = "SETUP_ONLINE_READY_TEXT";
    static constexpr std::string_view SETUP_ONLINE_SETTINGS_TEXT = "SETUP_ONLINE_SETTINGS_TEXT";
    // From here the SETUP_GAME_POPUP keys run on to the friend selection, which has its own
    // confirm and cancel keys under SETUP_GAME_POPUP_SELECT.
    static constexpr std::string_view SETUP_GAME_POPUP_TITLE_TEXT = "SETUP_GAME_POPUP_TITLE_TEXT";
    static constexpr std::string_view SETUP_GAME_POPUP_PLAYER_COUNT_TEXT = "SETUP_GAME_POPUP_PLAYER_COUNT_TEXT";
    static constexpr std::string_view SETUP_GAME_POPUP_ACCESS_TEXT = "SETUP_GAME_POPUP_ACCESS_TEXT";
    // Public and private have their own keys here, apart from GAME_PUBLIC_TEXT and
    // GAME_PRIVATE_TEXT, so the choice in the popup and the label of a game can differ in wording.
    static constexpr std::string_view SETUP_GAME_POPUP_ACCESS_PUBLIC_TEXT = "SETUP_GAME_POPUP_ACCESS_PUBLIC_TEXT";
    static constexpr std::string_view SETUP_GAME_POPUP_ACCESS_PRIVATE_TEXT = "SETUP_GAME_POPUP_ACCESS_PRIVATE_TEXT";
    static constexpr std::string_view SETUP_GAME_POPUP_CONFIRM_TEXT = "SETUP_GAME_POPUP_CONFIRM_TEXT";
    static constexpr std::string_view SETUP_GAME_POPUP_CANCEL_TEXT = "SETUP_GAME_POPUP_CANCEL_TEXT";
    static constexpr std::string_view SETUP_GAME_POPUP_SELECT_FRIENDS_TEXT = "SETUP_GAME_POPUP_SELECT_FRIENDS_TEXT";
    // The doubled word is part of the key: SELECT is the group's prefix and SELECTED the entry.
    static constexpr std::string_view SETUP_GAME_POPUP_SELECT_SELECTED_TEXT = "SETUP_GAME_POPUP_SELECT_SELECTED_TEXT";
    static constexpr std::string_view SETUP_GAME_POPUP_SELECT_CONFIRM_TEXT = "SETUP_GAME_POPUP_SELECT_CONFIRM_TEXT";
    static constexpr std::string_view SETUP_GAME_POPUP_SELECT_CANCEL_TEXT = "SETUP_GAME_POPUP_SELECT_CANCEL_TEXT";
    static constexpr std::string_view SETUP_LOCAL_GAME_BACK_TEXT = "SETUP_LOCAL_GAME_BACK_TEXT";
    // The local setup has start and settings keys like the online one, but no counterpart to
    // SETUP_ONLINE_READY_TEXT.
    static constexpr std::string_view SETUP_LOCAL_START_TEXT = "SETUP_LOCAL_START_TEXT";
    static constexpr std::string_view SETUP_LOCAL_SETTINGS_TEXT = "SETUP_LOCAL_SETTINGS_TEXT";
    static constexpr std::string_view SETUP_PLAYER_NONE_TEXT = "SETUP_PLAYER_NONE_TEXT";
    static constexpr std::string_view SETUP_PLAYER_HUMAN_TEXT = "SETUP_PLAYER_HUMAN_TEXT";
    // Exists beside SETUP_PLAYER_HUMAN_TEXT: the plain key needs no value, while this one is
    // marked as a template to be filled in.
    static constexpr std::string_view SETUP_PLAYER_HUMAN_TEMPLATE = "SETUP_PLAYER_HUMAN_TEMPLATE";
    // Each AI strength has a complete text of its own, so a new strength needs a new key here and
    // in KEYS.
    static constexpr std::string_view SETUP_PLAYER_PEACEFUL_AI_TEXT = "SETUP_PLAYER_PEACEFUL_AI_TEXT";
    static constexpr std::string_view SETUP_PLAYER_STANDARD_AI_TEXT = "SETUP_PLAYER_STANDARD_AI_TEXT";
    static constexpr std::string_view SETUP_PLAYER_STRONG_AI_TEXT = "SETUP_PLAYER_STRONG_AI_TEXT";
    static constexpr std::string_view SETUP_PLAYER_NAME_TEXT = "SETUP_PLAYER_NAME_TEXT";
    static constexpr std::string_view GAME_FINISHED_BACK_TEXT = "GAME_FINISHED_BACK_TEXT";
    static constexpr std::string_view GAME_FINISHED_CLOSE_TEXT = "GAME_FINISHED_CLOSE_TEXT";
    // Starts the connect and disconnect pairs, two keys for each two-letter code, with the code in
    // the middle of the key. A new code needs both keys, added here and in KEYS, and the count of
    // KEYS raised by two.
    static constexpr std::string_view SOCIAL_FB_CONNECT_TEXT = "SOCIAL_FB_CONNECT_TEXT";
    static constexpr std::string_view SOCIAL_FB_DISCONNECT_TEXT = "SOCIAL_FB_DISCONNECT_TEXT";
    static constexpr std::string_view SOCIAL_TW_CONNECT_TEXT = "SOCIAL_TW_CONNECT_TEXT";
    static constexpr std::string_view SOCIAL_TW_DISCONNECT_TEXT = "SOCIAL_TW_DISCONNECT_TEXT";
    static constexpr std::string_view SOCIAL_GP_CONNECT_TEXT = "SOCIAL_GP_CONNECT_TEXT";
    static constexpr std::string_view SOCIAL_GP_DISCONNECT_TEXT = "SOCIAL_GP_DISCONNECT_TEXT";
    static constexpr std::string_view SOCIAL_GY_CONNECT_TEXT = "SOCIAL_GY_CONNECT_TEXT";
    static constexpr std::string_view SOCIAL_GY_DISCONNECT_TEXT = "SOCIAL_GY_DISCONNECT_TEXT";
    static constexpr std::string_view SOCIAL_GC_CONNECT_TEXT = "SOCIAL_GC_CONNECT_TEXT";
    static constexpr std::string_view SOCIAL_GC_DISCONNECT_TEXT = "SOCIAL_GC_DISCONNECT_TEXT";
    static constexpr std::string_view SOCIAL_ST_CONNECT_TEXT = "SOCIAL_ST_CONNECT_TEXT";
    static constexpr std::string_view SOCIAL_ST_DISCONNECT_TEXT = "SOCIAL_ST_DISCONNECT_TEXT";
    // Carries no code, unlike the pairs above it.
    static constexpr std::string_view SOCIAL_LOG_OUT_TEXT = "SOCIAL_LOG_OUT_TEXT";
    // The general connect popup has a full set of four: title, text, confirm and cancel. The
    // variants below replace only a part of such a set.
    static constexpr std::string_view CONNECT_SOCIAL_POPUP_TITLE_TEXT = "CONNECT_SOCIAL_POPUP_TITLE_TEXT";
    static constexpr std::string_view CONNECT_SOCIAL_POPUP_TEXT = "CONNECT_SOCIAL_POPUP_TEXT";
    static constexpr std::string_view CONNECT_SOCIAL_POPUP_CONFIRM_TEXT = "CONNECT_SOCIAL_POPUP_CONFIRM_TEXT";
    static constexpr std::string_view CONNECT_SOCIAL_POPUP_CANCEL_TEXT = "CONNECT_SOCIAL_POPUP_CANCEL_TEXT";
    // The variants with a code, ST, GC and GP, bring only a title and a text. They have no confirm
    // or cancel key of their own, so the button texts have to come from one of the general sets.
    static constexpr std::string_view CONNECT_ST_SOCIAL_POPUP_TITLE_TEXT = "CONNECT_ST_SOCIAL_POPUP_TITLE_TEXT";
    static constexpr std::string_view CONNECT_ST_SOCIAL_POPUP_TEXT = "CONNECT_ST_SOCIAL_POPUP_TEXT";
    static constexpr std::string_view CONNECT_GC_SOCIAL_POPUP_TITLE_TEXT = "CONNECT_GC_SOCIAL_POPUP_TITLE_TEXT";
    static constexpr std::string_view CONNECT_GC_SOCIAL_POPUP_TEXT = "CONNECT_GC_SOCIAL_POPUP_TEXT";
    static constexpr std::string_view CONNECT_GP_SOCIAL_POPUP_TITLE_TEXT = "CONNECT_GP_SOCIAL_POPUP_TITLE_TEXT";
    static constexpr std::string_view CONNECT_GP_SOCIAL_POPUP_TEXT = "CONNECT_GP_SOCIAL_POPUP_TEXT";
    // The reverse case: this variant has only the two button texts and no title or text key.
    static constexpr std::string_view CONNECT_FIRST_SOCIAL_POPUP_CONFIRM_TEXT = "CONNECT_FIRST_SOCIAL_POPUP_CONFIRM_TEXT";
    static constexpr std::string_view CONNECT_FIRST_SOCIAL_POPUP_CANCEL_TEXT = "CONNECT_FIRST_SOCIAL_POPUP_CANCEL_TEXT";
    static constexpr std::string_view DISCONNECT_SOCIAL_POPUP_TITLE_TEXT = "DISCONNECT_SOCIAL_POPUP_TITLE_TEXT";
    static constexpr std::string_view DISCONNECT_SOCIAL_POPUP_TEXT = "DISCONNECT_SOCIAL_POPUP_TEXT";
    static constexpr std::string_view DISCONNECT_SOCIAL_POPUP_CONFIRM_TEXT = "DISCONNECT_SOCIAL_POPUP_CONFIRM_TEXT";
    static constexpr std::string_view DISCONNECT_SOCIAL_POPUP_CANCEL_TEXT = "DISCONNECT_SOCIAL_POPUP_CANCEL_TEXT";
    // Unlike the connect variants, the one for the last connection repeats all four keys, so none
    // of its texts has to be borrowed from the general disconnect popup above.
    static constexpr std::string_view DISCONNECT_LAST_SOCIAL_POPUP_TITLE_TEXT = "DISCONNECT_LAST_SOCIAL_POPUP_TITLE_TEXT";
    static constexpr std::string_view DISCONNECT_LAST_SOCIAL_POPUP_TEXT = "DISCONNECT_LAST_SOCIAL_POPUP_TEXT";
    static constexpr std::string_view DISCONNECT_LAST_SOCIAL_POPUP_CONFIRM_TEXT = "DISCONNECT_LAST_SOCIAL_POPUP_CONFIRM_TEXT";
    static constexpr std::string_view DISCONNECT_LAST_SOCIAL_POPUP_CANCEL_TEXT = "DISCONNECT_LAST_SOCIAL_POPUP_CANCEL_TEXT";
    // The message of a saved game that cannot be resumed.
    static constexpr std::string_view SAVED_GAME_REFUSED_TITLE_TEXT = "SAVED_GAME_REFUSED_TITLE_TEXT";
    // The body of the message, between its title and its button.
    static constexpr std::string_view SAVED_GAME_REFUSED_TEXT = "SAVED_GAME_REFUSED_TEXT";
    // Last of the 115 keys, at index 114 of KEYS. There is no cancel key, as the message has
    // nothing to choose. To add a key, declare it above KEYS, list it there and raise the size to
    // 116: with 116 entries and the size still 115 the code does not compile, but with the size
    // raised and the entry forgotten it does, and the last element is then an empty view.
    static constexpr std::string_view SAVED_GAME_REFUSED_CONFIRM_TEXT = "SAVED_GAME_REFUSED_CONFIRM_TEXT";

    // Every key of the bundle, in its order.
    static constexpr std::array<std::string_view, 115> KEYS = {
        BACK_TEXT,
        SPECIES_INFO_TEXT,
        PLAY_TEXT,
        RULES_TEXT,
        SETTINGS_TEXT,
        CREDITS_TEXT,
        QUIT_TEXT,
        RESUME_TEXT,
        LOCAL_GAME_TEXT,
        ONLINE_GAME_TEXT,
        SOCIAL_MEDIA_TEXT,
        RESUME_TUTORIAL_TEXT,
        TUTORIAL_TEXT,
        MANUAL_TEXT,
        SPECIES_TEXT,
        CONTROLS_TEXT,
        SPECIES_SWITCH_TEXT,
        SPECIES_COST_TEMPLATE,
        MUSIC_ON_TEXT,
        MUSIC_OFF_TEXT,
        MUSIC_TEXT,
        SFX_ON_TEXT,
        SFX_OFF_TEXT,
        SFX_TEXT,
        FULL_SCREEN_MODE_TEXT,
        WINDOW_MODE_TEXT,
        LOGOUT_TEXT,
        CREATE_GAME_TEXT,
        REFRESH_GAMES_TEXT,
        ALL_GAMES_TEXT,
        YOUR_GAMES_TEXT,
        CHAT_TEXT,
        PLAYER_ONLINE_TEXT,
        PLAYERS_ONLINE_TEMPLATE,
        PLAYER_IN_GAME_TEXT,
        PLAYERS_IN_GAME_TEMPLATE,
        MESSAGE_TEMPLATE,
        GAME_PUBLIC_TEXT,
        GAME_PRIVATE_TEXT,
        GAME_WAITING_SINGLE_TEXT,
        GAME_WAITING_PLURAL_TEXT,
        GAME_WAITING_NOT_ALL_READY_TEXT,
        GAME_OPPONENT_TURN_TEXT,
        GAME_YOUR_TURN_TEXT,
        GAME_FINISHED_TEXT,
        GAME_FINISHED_WINNER_TEXT,
        GAME_FINISHED_LOSER_TEXT,
        GAME_LEAVE_POPUP_TITLE_TEXT,
        GAME_LEAVE_POPUP_DESC_TEXT,
        GAME_LEAVE_CONFIRM_TEXT,
        GAME_LEAVE_CANCEL_TEXT,
        SETUP_GAME_BACK_TEXT,
        SETUP_GAME_CANCEL_TEXT,
        SETUP_ONLINE_START_TEXT,
        SETUP_ONLINE_READY_TEXT,
        SETUP_ONLINE_SETTINGS_TEXT,
        SETUP_GAME_POPUP_TITLE_TEXT,
        SETUP_GAME_POPUP_PLAYER_COUNT_TEXT,
        SETUP_GAME_POPUP_ACCESS_TEXT,
        SETUP_GAME_POPUP_ACCESS_PUBLIC_TEXT,
        SETUP_GAME_POPUP_ACCESS_PRIVATE_TEXT,
        SETUP_GAME_POPUP_CONFIRM_TEXT,
        SETUP_GAME_POPUP_CANCEL_TEXT,
        SETUP_GAME_POPUP_SELECT_FRIENDS_TEXT,
        SETUP_GAME_POPUP_SELECT_SELECTED_TEXT,
        SETUP_GAME_POPUP_SELECT_CONFIRM_TEXT,
        SETUP_GAME_POPUP_SELECT_CANCEL_TEXT,
        SETUP_LOCAL_GAME_BACK_TEXT,
        SETUP_LOCAL_START_TEXT,
        SETUP_LOCAL_SETTINGS_TEXT,
        SETUP_PLAYER_NONE_TEXT,
        SETUP_PLAYER_HUMAN_TEXT,
        SETUP_PLAYER_HUMAN_TEMPLATE,
        SETUP_PLAYER_PEACEFUL_AI_TEXT,
        SETUP_PLAYER_STANDARD_AI_TEXT,
        SETUP_PLAYER_STRONG_AI_TEXT,
        SETUP_PLAYER_NAME_TEXT,
        GAME_FINISHED_BACK_TEXT,
        GAME_FINISHED_CLOSE_TEXT,
        SOCIAL_FB_CONNECT_TEXT,
        SOCIAL_FB_DISCONNECT_TEXT,
        SOCIAL_TW_CONNECT_TEXT,
        SOCIAL_TW_DISCONNECT_TEXT,
        SOCIAL_GP_CONNECT_TEXT,
        SOCIAL_GP_DISCONNECT_TEXT,
        SOCIAL_GY_CONNECT_TEXT,
        SOCIAL_GY_DISCONNECT_TEXT,
        SOCIAL_GC_CONNECT_TEXT,
        SOCIAL_GC_DISCONNECT_TEXT,
        SOCIAL_ST_CONNECT_TEXT,
        SOCIAL_ST_DISCONNECT_TEXT,
        SOCIAL_LOG_OUT_TEXT,
        CONNECT_SOCIAL_POPUP_TITLE_TEXT,
        CONNECT_SOCIAL_POPUP_TEXT,
        CONNECT_SOCIAL_POPUP_CONFIRM_TEXT,
        CONNECT_SOCIAL_POPUP_CANCEL_TEXT,
        CONNECT_ST_SOCIAL_POPUP_TITLE_TEXT,
        CONNECT_ST_SOCIAL_POPUP_TEXT,
        CONNECT_GC_SOCIAL_POPUP_TITLE_TEXT,
        CONNECT_GC_SOCIAL_POPUP_TEXT,
        CONNECT_GP_SOCIAL_POPUP_TITLE_TEXT,
        CONNECT_GP_SOCIAL_POPUP_TEXT,
        CONNECT_FIRST_SOCIAL_POPUP_CONFIRM_TEXT,
        CONNECT_FIRST_SOCIAL_POPUP_CANCEL_TEXT,
        DISCONNECT_SOCIAL_POPUP_TITLE_TEXT,
        DISCONNECT_SOCIAL_POPUP_TEXT,
        DISCONNECT_SOCIAL_POPUP_CONFIRM_TEXT,
        DISCONNECT_SOCIAL_POPUP_CANCEL_TEXT,
        DISCONNECT_LAST_SOCIAL_POPUP_TITLE_TEXT,
        DISCONNECT_LAST_SOCIAL_POPUP_TEXT,
        DISCONNECT_LAST_SOCIAL_POPUP_CONFIRM_TEXT,
        DISCONNECT_LAST_SOCIAL_POPUP_CANCEL_TEXT,
        SAVED_GAME_REFUSED_TITLE_TEXT,
        SAVED_GAME_REFUSED_TEXT,
        SAVED_GAME_REFUSED_CONFIRM_TEXT,
    };
};

}  // namespace tavimore::display::navigation::screens::menu
