#pragma once

#include <memory>

#include "engine/displaylist/DisplayObject.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::display {

class ScreenNavigatorNode;
class ScreenNode;

// One push or pop of a screen navigator, which alone makes and starts it.
// It passes through: waiting for the old screen's deactivation, the visual
// transition, waiting for the new screen's activation, complete. Both
// displays have touches switched off meanwhile and get back the flag they
// had. A transition whose navigator is gone does nothing more.
class Transition : public runtime::Object {
    ORVIK_CLASS(Transition)
public:
    Transition(const std::shared_ptr<ScreenNavigatorNode>& owner, std::shared_ptr<ScreenNode> oldScreen,
               std::shared_ptr<ScreenNode> newScreen, bool animated);
    ~Transition() override;

    const std::shared_ptr<ScreenNode>& oldScreen() const noexcept { return _oldScreen; }
    const std::shared_ptr<ScreenNode>& newScreen() const noexcept { return _newScreen; }
    bool animated() const noexcept { return _animated; }
    // A push adds a new screen; a pop takes the old one away.
    bool isPush() const noexcept { return _push; }

private:
    friend class ScreenNavigatorNode;
    enum class Phase { Created, DeactivatingOld, Visual, ActivatingNew, Complete };

    void start();
    void onOldScreenDeactivated();
    void onVisualTransitionComplete();
    void onNewScreenActivated();
    void complete(ScreenNavigatorNode& owner);

    std::weak_ptr<ScreenNavigatorNode> _owner;
    std::shared_ptr<ScreenNode> _oldScreen;
    std::shared_ptr<ScreenNode> _newScreen;
    bool _animated;
    bool _oldScreenTouchable = false;
    bool _newScreenTouchable = false;
    bool _push = false;
    Phase _phase = Phase::Created;
    // The displays as first requested, so that each gets back its own flag.
    std::shared_ptr<engine::displaylist::DisplayObject> _oldDisplay;
    std::shared_ptr<engine::displaylist::DisplayObject> _newDisplay;
};

}  // namespace quandrel::display
