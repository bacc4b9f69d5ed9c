#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavimore::logic::achievements {

// The identifiers of the twenty achievements a won game earns. They are the
// application's own: what the end-of-game rules award, what the back-end is
// sent and keeps in the offline queue, and what the game services' own
// identifiers are mapped from, so they never change.
class AchievementID {
public:
    AchievementID() = delete;

    static constexpr std::string_view ACH_AI_EASY_DEFEATED = "AI_EASY_DEFEATED";
    static constexpr std::string_view ACH_AI_MEDIUM_DEFEATED = "AI_MEDIUM_DEFEATED";
    static constexpr std::string_view ACH_AI_HARD_DEFEATED = "AI_HARD_DEFEATED";
    static constexpr std::string_view ACH_TERRAN_CONQUEROR = "TERRAN_CONQUEROR";
    static constexpr std::string_view ACH_ZADUR_CONQUEROR = "ZADUR_CONQUEROR";
    static constexpr std::string_view ACH_VEDEVIZ_CONQUEROR = "VEDEVIZ_CONQUEROR";
    static constexpr std::string_view ACH_ZIDEVARAD_CONQUEROR = "ZIDEVARAD_CONQUEROR";
    static constexpr std::string_view ACH_RERUDO_CONQUEROR = "RERUDO_CONQUEROR";
    static constexpr std::string_view ACH_DAZERO_CONQUEROR = "DAZERO_CONQUEROR";
    static constexpr std::string_view ACH_DUDUZ_CONQUEROR = "DUDUZ_CONQUEROR";
    // Every other player was a computer seat.
    static constexpr std::string_view ACH_THE_BEST_OF_3 = "THE_BEST_OF_3";
    static constexpr std::string_view ACH_THE_BEST_OF_4 = "THE_BEST_OF_4";
    static constexpr std::string_view ACH_THE_BEST_OF_5 = "THE_BEST_OF_5";
    static constexpr std::string_view ACH_THE_BEST_OF_6 = "THE_BEST_OF_6";
    // Every other player was remote.
    static constexpr std::string_view ACH_THE_BEST_OF_2_ONLINE = "THE_BEST_OF_2_ONLINE";
    static constexpr std::string_view ACH_THE_BEST_OF_3_ONLINE = "THE_BEST_OF_3_ONLINE";
    static constexpr std::string_view ACH_THE_BEST_OF_4_ONLINE = "THE_BEST_OF_4_ONLINE";
    static constexpr std::string_view ACH_THE_BEST_OF_5_ONLINE = "THE_BEST_OF_5_ONLINE";
    static constexpr std::string_view ACH_THE_BEST_OF_6_ONLINE = "THE_BEST_OF_6_ONLINE";
    // The five online wins have all been earned.
    static constexpr std::string_view ACH_ALL_ONLINE_ACHIEVEMENTS = "ALL_ONLINE_ACHIEVEMENTS";

    // "THE_BEST_OF_3" to "THE_BEST_OF_6"; empty for a count outside 3 to 6.
    static std::string_view theBestOf(int playerCount);
    // "THE_BEST_OF_2_ONLINE" to "THE_BEST_OF_6_ONLINE"; empty for a count outside 2 to 6.
    static std::string_view theBestOfOnline(int playerCount);
    // The five online wins, 2 to 6 players.
    static const std::vector<std::string>& onlineWins();
    // All twenty in the order the back-end layer lists them: the three
    // computer levels, the seven species, the four offline and five online
    // counts, then all online. Made on first use; always the same list.
    static const std::vector<std::string>& all();
};

}  // namespace tavimore::logic::achievements
