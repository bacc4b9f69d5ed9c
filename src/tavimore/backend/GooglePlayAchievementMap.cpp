/*
 * Builds a fixed table from achievement identifiers to Google Play ids once, in the constructor,
 * and answers look-ups in both directions from it. The forward look-up uses the hash map; the
 * reverse one scans it.
 */
#include "tavimore/backend/GooglePlayAchievementMap.h"

#include "orvik/collection/iterator/Iterator.h"
#include "orvik/collection/Set.h"

namespace tavimore::backend {

namespace {

// The position in this list decides the id: the first entry gets the ending 00, the last 19.
// Inserting or reordering entries gives those after them other ids, so new ones belong at the end.
const char* const kIdentifiers[] = {"AI_EASY_DEFEATED",     "AI_MEDIUM_DEFEATED",    "AI_HARD_DEFEATED",
                                    "TERRAN_CONQUEROR",     "ZADUR_CONQUEROR",       "VEDEVIZ_CONQUEROR",
                                    "RERUDO_CONQUEROR",     "DAZERO_CONQUEROR",      "DUDUZ_CONQUEROR",
                                    "ZIDEVARAD_CONQUEROR",  "THE_BEST_OF_3",         "THE_BEST_OF_4",
                                    "THE_BEST_OF_5",        "THE_BEST_OF_6",         "THE_BEST_OF_2_ONLINE",
                                    "THE_BEST_OF_3_ONLINE", "THE_BEST_OF_4_ONLINE",  "THE_BEST_OF_5_ONLINE",
                                    "THE_BEST_OF_6_ONLINE", "ALL_ONLINE_ACHIEVEMENTS"};

// Twenty ids of 18 letters and digits sharing their first 16.
std::string googlePlayId(int i) {
    // Two decimal digits, so i must stay within 0 to 99: 7 gives "07" and 19 gives "19".
    static const char* digits = "0123456789";
    std::string id = "CgkI7PavmAGQEAIQ";
    id.push_back(digits[i / 10]);
    id.push_back(digits[i % 10]);
    return id;
}

}  // namespace

GooglePlayAchievementMap::GooglePlayAchievementMap() : _map(orvik::collection::HashMap::create()) {
    int i = 0;
    for (const char* id : kIdentifiers) _map->put(runtime::Value(std::string(id)), runtime::Value(googlePlayId(i++)));
}

std::string GooglePlayAchievementMap::googlePlayIDForAchievementID(const std::string& achievementID) const {
    const runtime::Value found = _map->get(runtime::Value(achievementID));
    return found.isString() ? found.toString() : std::string();
}

std::string GooglePlayAchievementMap::achievementIDForGooglePlayID(const std::string& googlePlayID) const {
    // The map is keyed by achievement only, so this walks the keys; the ids differ, so the order
    // of the walk does not matter.
    for (auto it = _map->keySet()->iterator(); it->hasNext();) {
        const runtime::Value key = it->next();
        if (_map->get(key).toString() == googlePlayID) return key.toString();
    }
    return {};
}

}  // namespace tavimore::backend
