#pragma once

#include <memory>
#include <string>

#include "orvik/collection/HashMap.h"

namespace tavimore::backend {

// The achievement identifiers of the game and Google Play Games' ids for
// them, one to one. The ids are settings of the store's configuration; the
// ones here are placeholders of the right shape until the game is listed.
class GooglePlayAchievementMap {
public:
    GooglePlayAchievementMap();

    // The empty text for an identifier not in the map.
    std::string googlePlayIDForAchievementID(const std::string& achievementID) const;
    std::string achievementIDForGooglePlayID(const std::string& googlePlayID) const;

private:
    std::shared_ptr<orvik::collection::HashMap> _map;
};

}  // namespace tavimore::backend
