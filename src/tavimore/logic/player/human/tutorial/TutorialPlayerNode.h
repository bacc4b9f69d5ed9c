#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/ClassDecl.h"
#include "tavimore/logic/player/human/HumanPlayerNode.h"

namespace quandrel::arbiter::player {
class PlayerPluginNode;
}
namespace tavimore::display::navigation {
class TavimoreScreenNavigatorNode;
}

namespace tavimore::logic::player::human {
namespace plugin {
class HumanPlayerPluginNode;
}

namespace tutorial {

// The person's seat of the scripted tutorial: a person's seat whose plugin
// list puts the script ahead of the normal set. After the sender come the
// normal pass (a chosen pass is always answered at once, so no step handles
// one), the forced colonization of (0, 1), the script's steps and then the
// whole normal set, which answers every request no step claims, during the
// script and after it. The script keeps no progress: each step tests the
// live model's key (TutorialStepKey), so a resumed tutorial goes on at the
// step of its position.
class TutorialPlayerNode : public HumanPlayerNode {
    ORVIK_CLASS(TutorialPlayerNode)
public:
    using Steps = std::vector<std::shared_ptr<quandrel::arbiter::player::PlayerPluginNode>>;

    // The seat of the tutorial's script.
    explicit TutorialPlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel = nullptr);
    // A seat that plays the given steps in place of the script.
    TutorialPlayerNode(std::shared_ptr<model::player::PlayerModel> playerModel, Steps steps);
    ~TutorialPlayerNode() override;

    std::shared_ptr<display::navigation::TavimoreScreenNavigatorNode> navigator() const noexcept {
        return _navigator.lock();
    }
    // A page of the tutorial in the navigator's tutorial popup, animated;
    // nothing without a navigator (a seat that plays with no screen).
    virtual void showTutorialPage(const std::string& pageID);
    // The page of a step: through its tutorial seat, else through the
    // plugin's navigator; nothing for the empty id.
    static void showPage(const plugin::HumanPlayerPluginNode& step, const std::string& pageID);

protected:
    void registerPlugins() override;
    // The tutorial's script: its steps, in the order they are asked.
    static Steps scriptSteps();

private:
    Steps _steps;
    std::weak_ptr<display::navigation::TavimoreScreenNavigatorNode> _navigator;
};

using TutorialPlayerNodePtr = std::shared_ptr<TutorialPlayerNode>;

}  // namespace tutorial
}  // namespace tavimore::logic::player::human
