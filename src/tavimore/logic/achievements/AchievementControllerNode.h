#pragma once

#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/Node.h"
#include "runtime/ClassDecl.h"
#include "runtime/Value.h"

namespace tavimore::logic::achievements {

class IAchievementBackend;

// Passes earned achievements on to the back-end, the node found by the
// global reference "Backend" (taken as IAchievementBackend; a node that is
// not one is the runtime's coercion error when the reference is set). The
// game screen keeps it as "AchievementController" among the root's
// "Controllers".
class AchievementControllerNode : public quandrel::core::Node {
    ORVIK_CLASS(AchievementControllerNode)
public:
    explicit AchievementControllerNode(std::string name = "AchievementController");
    ~AchievementControllerNode() override;

    // Hands the identifier to the back-end; value is not used. Without a
    // back-end, the null-reference type error.
    void addAchievement(const std::string& achievementID, double value = 100);
    // Awards achievementID once when the back-end holds every identifier of
    // completedAchievements, confirmed or queued offline; nothing when one
    // is missing.
    void addAchievementBasedOnCompleted(const std::string& achievementID,
                                        const std::vector<std::string>& completedAchievements);

    std::shared_ptr<IAchievementBackend> backend() const noexcept { return _backend.lock(); }

private:
    void setBackendValue(const runtime::Value& value);
    runtime::Value backendValue() const;

    std::weak_ptr<IAchievementBackend> _backend;
    std::weak_ptr<runtime::Object> _backendNode;
};

using AchievementControllerNodePtr = std::shared_ptr<AchievementControllerNode>;

}  // namespace tavimore::logic::achievements
