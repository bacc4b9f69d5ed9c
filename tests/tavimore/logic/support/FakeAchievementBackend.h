#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "tavimore/logic/achievements/IAchievementBackend.h"

namespace logic_test_support {

// The node "Backend" for the achievement tests. Offline (the default) it
// queues each identifier once; online it sends one the account does not
// hold yet, and confirmSent() plays the back-end's later reply. Every call
// is kept in `calls`, in order.
class FakeAchievementBackend : public quandrel::core::Node, public tavimore::logic::achievements::IAchievementBackend {
    ORVIK_CLASS(FakeAchievementBackend)
public:
    explicit FakeAchievementBackend(std::string name = "Backend") : Node(std::move(name)) {}

    void addAchievement(const std::string& achievementID) override {
        calls.push_back(achievementID);
        if (!connected) {
            addOnce(offline, achievementID);
        } else if (!holds(universal, achievementID)) {
            addOnce(sent, achievementID);
        }
    }
    const std::vector<std::string>& universalAchievements() const override { return universal; }
    const std::vector<std::string>& offlineAchievements() const override { return offline; }

    void confirmSent() {
        for (const std::string& id : sent) addOnce(universal, id);
        sent.clear();
    }

    bool connected = false;
    std::vector<std::string> universal;
    std::vector<std::string> offline;
    std::vector<std::string> sent;
    std::vector<std::string> calls;

private:
    static bool holds(const std::vector<std::string>& list, const std::string& id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    }
    static void addOnce(std::vector<std::string>& list, const std::string& id) {
        if (!holds(list, id)) list.push_back(id);
    }
};

}  // namespace logic_test_support
