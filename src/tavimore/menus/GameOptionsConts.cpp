/*
 * Turns a turn timer's seconds into localized text. Both public methods share one rounding rule in
 * timerText and differ only in the keys they hand it, so the settings row and the list agree on
 * the number of days or hours.
 */
#include "tavimore/menus/GameOptionsConts.h"

#include "runtime/Value.h"
#include "runtime/error/Error.h"
#include "tavimore/locale/LocaleService.h"

namespace tavimore::menus {

namespace {

std::string timerText(int64_t seconds, const locale::LocaleService& texts, std::string_view hour,
                      std::string_view hours, std::string_view day, std::string_view days) {
    // Both divisions drop the remainder: 7199 seconds count as 1 hour, and 90000 seconds are 25
    // hours and so 1 day.
    const int64_t wholeHours = seconds / 3600;
    const int64_t wholeDays = wholeHours / 24;
    const auto bundle = GameOptionsConts::BUNDLE_NAME;
    // Days are tested first because a whole day also passes the test for several hours. One has a
    // fixed text, larger numbers fill a template.
    if (wholeDays == 1) return texts.getString(bundle, day);
    if (wholeDays > 1) return texts.getString(bundle, days, {runtime::Value(wholeDays)});
    if (wholeHours == 1) return texts.getString(bundle, hour);
    if (wholeHours > 1) return texts.getString(bundle, hours, {runtime::Value(wholeHours)});
    throw runtime::error::Error("invalid timer seconds: " + std::to_string(seconds));
}

}  // namespace

GameOptionsConts::GameOptionsConts() {
    throw runtime::error::Error("abstract class");
}

std::string GameOptionsConts::getSettingsTimerText(int64_t seconds, const locale::LocaleService& texts) {
    return timerText(seconds, texts, ONLINE_GAME_TIMER_HOUR_TEXT, ONLINE_GAME_TIMER_HOURS_TEMPLATE,
                     ONLINE_GAME_TIMER_DAY_TEXT, ONLINE_GAME_TIMER_DAYS_TEMPLATE);
}

std::string GameOptionsConts::getListTimerText(int64_t seconds, const locale::LocaleService& texts) {
    return timerText(seconds, texts, LIST_GAME_TIMER_HOUR_TEXT, LIST_GAME_TIMER_HOURS_TEMPLATE,
                     LIST_GAME_TIMER_DAY_TEXT, LIST_GAME_TIMER_DAYS_TEMPLATE);
}

}  // namespace tavimore::menus
