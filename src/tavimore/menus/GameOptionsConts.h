#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tavimore::locale {
class LocaleService;
}

namespace tavimore::menus {

// The keys of the "game_options" bundle (each constant holds its own name)
// and the two texts of a turn timer: whole days first ("1 day", "2 days"),
// else whole hours; the rest is not shown.
class GameOptionsConts {
public:
    // The error "abstract class": the class holds constants only.
    GameOptionsConts();

    static constexpr std::string_view BUNDLE_NAME = "game_options";
    static constexpr std::string_view ONLINE_GAME_TIMER_NAME = "ONLINE_GAME_TIMER_NAME";
    static constexpr std::string_view ONLINE_GAME_TIMER_DESC = "ONLINE_GAME_TIMER_DESC";
    static constexpr std::string_view ONLINE_GAME_TIMER_HOUR_TEXT = "ONLINE_GAME_TIMER_HOUR_TEXT";
    static constexpr std::string_view ONLINE_GAME_TIMER_HOURS_TEMPLATE = "ONLINE_GAME_TIMER_HOURS_TEMPLATE";
    static constexpr std::string_view ONLINE_GAME_TIMER_DAY_TEXT = "ONLINE_GAME_TIMER_DAY_TEXT";
    static constexpr std::string_view ONLINE_GAME_TIMER_DAYS_TEMPLATE = "ONLINE_GAME_TIMER_DAYS_TEMPLATE";
    static constexpr std::string_view AUTO_COMBAT_NAME = "AUTO_COMBAT_NAME";
    static constexpr std::string_view AUTO_COMBAT_DESC = "AUTO_COMBAT_DESC";
    static constexpr std::string_view AUTO_COMBAT_ON = "AUTO_COMBAT_ON";
    static constexpr std::string_view AUTO_COMBAT_OFF = "AUTO_COMBAT_OFF";
    static constexpr std::string_view PLASMA_MISSILES_NAME = "PLASMA_MISSILES_NAME";
    static constexpr std::string_view PLASMA_MISSILES_DESC = "PLASMA_MISSILES_DESC";
    static constexpr std::string_view PLASMA_MISSILES_ON = "PLASMA_MISSILES_ON";
    static constexpr std::string_view PLASMA_MISSILES_OFF = "PLASMA_MISSILES_OFF";
    static constexpr std::string_view LIST_SETTINGS_TEXT = "LIST_SETTINGS_TEXT";
    static constexpr std::string_view LIST_SETTINGS_SEPARATOR_TEXT = "LIST_SETTINGS_SEPARATOR_TEXT";
    static constexpr std::string_view LIST_GAME_TIMER_HOUR_TEXT = "LIST_GAME_TIMER_HOUR_TEXT";
    static constexpr std::string_view LIST_GAME_TIMER_HOURS_TEMPLATE = "LIST_GAME_TIMER_HOURS_TEMPLATE";
    static constexpr std::string_view LIST_GAME_TIMER_DAY_TEXT = "LIST_GAME_TIMER_DAY_TEXT";
    static constexpr std::string_view LIST_GAME_TIMER_DAYS_TEMPLATE = "LIST_GAME_TIMER_DAYS_TEMPLATE";
    static constexpr std::string_view LIST_AUTO_COMBAT_TEXT = "LIST_AUTO_COMBAT_TEXT";
    static constexpr std::string_view LIST_NO_PLASMA_MISSILES_TEXT = "LIST_NO_PLASMA_MISSILES_TEXT";

    // The timer row's text of a number of seconds; the error "invalid timer
    // seconds: <seconds>" under one hour.
    static std::string getSettingsTimerText(int64_t seconds, const locale::LocaleService& texts);
    // The same with the lobby list's keys ("3 hour / move").
    static std::string getListTimerText(int64_t seconds, const locale::LocaleService& texts);
};

}  // namespace tavimore::menus
