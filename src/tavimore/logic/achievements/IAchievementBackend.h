#pragma once

#include <string>
#include <vector>

namespace tavimore::logic::achievements {

// What the achievements need of the node "Backend", which wraps the hosted
// game back-end: the node of the online code implements it, the tests a
// fake. The back-end queues an identifier once while offline and, online,
// sends it unless the account already holds it; awarding again is harmless.
class IAchievementBackend {
public:
    virtual ~IAchievementBackend() = default;

    virtual void addAchievement(const std::string& achievementID) = 0;
    // The identifiers the back-end has confirmed for the account.
    virtual const std::vector<std::string>& universalAchievements() const = 0;
    // The identifiers earned offline and not yet sent.
    virtual const std::vector<std::string>& offlineAchievements() const = 0;
};

}  // namespace tavimore::logic::achievements
