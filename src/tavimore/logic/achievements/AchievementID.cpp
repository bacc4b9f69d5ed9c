/*
 * Turns player counts into achievement identifiers and builds the shared identifier lists. The
 * lists are function-local statics, made once and returned by reference, so callers may keep the
 * references.
 */
#include "tavimore/logic/achievements/AchievementID.h"

#include <array>

namespace tavimore::logic::achievements {

std::string_view AchievementID::theBestOf(int playerCount) {
    static constexpr std::array<std::string_view, 4> ids{ACH_THE_BEST_OF_3, ACH_THE_BEST_OF_4, ACH_THE_BEST_OF_5,
                                                         ACH_THE_BEST_OF_6};
    // Must precede the cast, which would turn a negative difference into a huge index. A count of
    // 3 reads entry 0 and 6 reads entry 3.
    if (playerCount < 3 || playerCount > 6) return {};
    return ids[static_cast<size_t>(playerCount - 3)];
}

std::string_view AchievementID::theBestOfOnline(int playerCount) {
    if (playerCount < 2 || playerCount > 6) return {};
    // Relies on onlineWins being sorted by player count from 2: a count of 4 reads entry 2,
    // THE_BEST_OF_4_ONLINE. The view stays valid because the strings are static.
    return onlineWins()[static_cast<size_t>(playerCount - 2)];
}

const std::vector<std::string>& AchievementID::onlineWins() {
    static const std::vector<std::string> ids{
        std::string(ACH_THE_BEST_OF_2_ONLINE), std::string(ACH_THE_BEST_OF_3_ONLINE),
        std::string(ACH_THE_BEST_OF_4_ONLINE), std::string(ACH_THE_BEST_OF_5_ONLINE),
        std::string(ACH_THE_BEST_OF_6_ONLINE)};
    return ids;
}

const std::vector<std::string>& AchievementID::all() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> list;
        // The species are not in the order of their declarations: ZIDEVARAD is last here but
        // fourth there.
        for (std::string_view id :
             {ACH_AI_EASY_DEFEATED, ACH_AI_MEDIUM_DEFEATED, ACH_AI_HARD_DEFEATED, ACH_TERRAN_CONQUEROR,
              ACH_ZADUR_CONQUEROR, ACH_VEDEVIZ_CONQUEROR, ACH_RERUDO_CONQUEROR, ACH_DAZERO_CONQUEROR,
              ACH_DUDUZ_CONQUEROR, ACH_ZIDEVARAD_CONQUEROR, ACH_THE_BEST_OF_3, ACH_THE_BEST_OF_4, ACH_THE_BEST_OF_5,
              ACH_THE_BEST_OF_6, ACH_THE_BEST_OF_2_ONLINE, ACH_THE_BEST_OF_3_ONLINE, ACH_THE_BEST_OF_4_ONLINE,
              ACH_THE_BEST_OF_5_ONLINE, ACH_THE_BEST_OF_6_ONLINE, ACH_ALL_ONLINE_ACHIEVEMENTS}) {
            list.emplace_back(id);
        }
        return list;
    }();
    return ids;
}

}  // namespace tavimore::logic::achievements
