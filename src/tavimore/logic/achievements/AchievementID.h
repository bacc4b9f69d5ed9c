#pragma once

#include <string>
#include <vector>

namespace tavimore::logic::achievements {

// The identifiers of the achievements a won game earns, as the back-end
// knows them. The menus and the online code use these same constants.
class AchievementID {
public:
    AchievementID() = delete;

    static const std::string& aiEasyDefeated();         // "AI_EASY_DEFEATED"
    static const std::string& aiMediumDefeated();       // "AI_MEDIUM_DEFEATED"
    static const std::string& aiHardDefeated();         // "AI_HARD_DEFEATED"
    // "THE_BEST_OF_3" to "THE_BEST_OF_6": every other player was a computer
    // seat; an empty string for a count outside 3 to 6.
    static const std::string& theBestOf(int playerCount);
    // "THE_BEST_OF_2_ONLINE" to "THE_BEST_OF_6_ONLINE": every other player
    // was remote; an empty string for a count outside 2 to 6.
    static const std::string& theBestOfOnline(int playerCount);
    static const std::string& terranConqueror();        // "TERRAN_CONQUEROR"
    static const std::string& zadurConqueror();         // "ZADUR_CONQUEROR"
    static const std::string& dazeroConqueror();        // "DAZERO_CONQUEROR"
    static const std::string& duduzConqueror();         // "DUDUZ_CONQUEROR"
    static const std::string& rerudoConqueror();        // "RERUDO_CONQUEROR"
    static const std::string& vedevizConqueror();       // "VEDEVIZ_CONQUEROR"
    static const std::string& zidevaradConqueror();     // "ZIDEVARAD_CONQUEROR"
    static const std::string& allOnlineAchievements();  // "ALL_ONLINE_ACHIEVEMENTS"

    // The five online wins, 2 to 6 players.
    static const std::vector<std::string>& onlineWins();
    // All twenty, in the order above.
    static const std::vector<std::string>& all();
};

}  // namespace tavimore::logic::achievements
