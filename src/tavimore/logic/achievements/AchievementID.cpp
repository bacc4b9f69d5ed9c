#include "tavimore/logic/achievements/AchievementID.h"

namespace tavimore::logic::achievements {

namespace {

const std::string& none() {
    static const std::string empty;
    return empty;
}

}  // namespace

const std::string& AchievementID::aiEasyDefeated() {
    static const std::string id = "AI_EASY_DEFEATED";
    return id;
}
const std::string& AchievementID::aiMediumDefeated() {
    static const std::string id = "AI_MEDIUM_DEFEATED";
    return id;
}
const std::string& AchievementID::aiHardDefeated() {
    static const std::string id = "AI_HARD_DEFEATED";
    return id;
}

const std::string& AchievementID::theBestOf(int playerCount) {
    static const std::vector<std::string> ids{"THE_BEST_OF_3", "THE_BEST_OF_4", "THE_BEST_OF_5", "THE_BEST_OF_6"};
    if (playerCount < 3 || playerCount > 6) return none();
    return ids[static_cast<size_t>(playerCount - 3)];
}

const std::string& AchievementID::theBestOfOnline(int playerCount) {
    if (playerCount < 2 || playerCount > 6) return none();
    return onlineWins()[static_cast<size_t>(playerCount - 2)];
}

const std::string& AchievementID::terranConqueror() {
    static const std::string id = "TERRAN_CONQUEROR";
    return id;
}
const std::string& AchievementID::zadurConqueror() {
    static const std::string id = "ZADUR_CONQUEROR";
    return id;
}
const std::string& AchievementID::dazeroConqueror() {
    static const std::string id = "DAZERO_CONQUEROR";
    return id;
}
const std::string& AchievementID::duduzConqueror() {
    static const std::string id = "DUDUZ_CONQUEROR";
    return id;
}
const std::string& AchievementID::rerudoConqueror() {
    static const std::string id = "RERUDO_CONQUEROR";
    return id;
}
const std::string& AchievementID::vedevizConqueror() {
    static const std::string id = "VEDEVIZ_CONQUEROR";
    return id;
}
const std::string& AchievementID::zidevaradConqueror() {
    static const std::string id = "ZIDEVARAD_CONQUEROR";
    return id;
}
const std::string& AchievementID::allOnlineAchievements() {
    static const std::string id = "ALL_ONLINE_ACHIEVEMENTS";
    return id;
}

const std::vector<std::string>& AchievementID::onlineWins() {
    static const std::vector<std::string> ids{"THE_BEST_OF_2_ONLINE", "THE_BEST_OF_3_ONLINE", "THE_BEST_OF_4_ONLINE",
                                              "THE_BEST_OF_5_ONLINE", "THE_BEST_OF_6_ONLINE"};
    return ids;
}

const std::vector<std::string>& AchievementID::all() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> list{aiEasyDefeated(), aiMediumDefeated(), aiHardDefeated()};
        for (int count = 3; count <= 6; ++count) list.push_back(theBestOf(count));
        for (const std::string& id : onlineWins()) list.push_back(id);
        for (const std::string* id : {&terranConqueror(), &zadurConqueror(), &dazeroConqueror(), &duduzConqueror(),
                                      &rerudoConqueror(), &vedevizConqueror(), &zidevaradConqueror(),
                                      &allOnlineAchievements()}) {
            list.push_back(*id);
        }
        return list;
    }();
    return ids;
}

}  // namespace tavimore::logic::achievements
