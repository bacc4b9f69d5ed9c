/*
 * Forwards awards to a back-end that is held only weakly, so this node never keeps it alive. The
 * property setter fills two weak pointers to the same node, one typed for calls and one for
 * handing the reference back. The conditional award reads the back-end's two lists and then goes
 * through addAchievement like a plain award.
 */
#include "tavimore/logic/achievements/AchievementControllerNode.h"

#include <algorithm>
#include <utility>

#include "runtime/ClassBuilder.h"
#include "tavimore/logic/RulesSupport.h"
#include "tavimore/logic/achievements/IAchievementBackend.h"

namespace tavimore::logic::achievements {

ORVIK_DEFINE_CLASS(AchievementControllerNode, "com.veltrane.logic.achievements::AchievementControllerNode",
                   quandrel::core::Node,
                   .creator([] { return runtime::ObjectPtr(Node::create<AchievementControllerNode>()); })
                       .property("backend", "GlobalReference", "Backend", &AchievementControllerNode::setBackendValue,
                                 &AchievementControllerNode::backendValue))

AchievementControllerNode::AchievementControllerNode(std::string name) : Node(std::move(name)) {}

AchievementControllerNode::~AchievementControllerNode() = default;

void AchievementControllerNode::addAchievement(const std::string& achievementID, double) {
    RulesSupport::present(backend()).addAchievement(achievementID);
}

void AchievementControllerNode::addAchievementBasedOnCompleted(const std::string& achievementID,
                                                               const std::vector<std::string>& completedAchievements) {
    const IAchievementBackend& held = RulesSupport::present(backend());
    auto contains = [](const std::vector<std::string>& list, const std::string& id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    // One identifier found in neither list ends the call without an award. An empty
    // completedAchievements skips the loop, so achievementID is then awarded unconditionally.
    for (const std::string& id : completedAchievements) {
        if (!contains(held.universalAchievements(), id) && !contains(held.offlineAchievements(), id)) return;
    }
    addAchievement(achievementID);
}

void AchievementControllerNode::setBackendValue(const runtime::Value& value) {
    // The cast comes first: when it throws, both pointers still hold the previous back-end.
    _backend = value.cast<IAchievementBackend>();
    _backendNode = value.as<runtime::Object>();
}

runtime::Value AchievementControllerNode::backendValue() const {
    // Yields a null object once the back-end has been destroyed.
    return runtime::Value(_backendNode.lock());
}

}  // namespace tavimore::logic::achievements
