#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassDecl.h"

namespace quandrel::tween {

class JugglerStepActionNode;

// A container of tweens that advances them all on every step and drops each
// one whose run has finished (right after its "finishedTweenEvent") when
// its autoReset is on: the dropped tween is reset, so it has lost its
// target, properties and ordinary listeners. Other children are passed over.
//
// The juggler is driven by its step action, which its owner adds to a game
// loop; it needs no place in the tree to run. A tween added during a step
// first advances in the next one.
class JugglerNode : public core::ContainerNode {
    ORVIK_CLASS(JugglerNode)
public:
    explicit JugglerNode(int32_t actionPriority = std::numeric_limits<int32_t>::max(), std::string name = "Juggler");
    ~JugglerNode() override;

    // The time given to step is divided by it.
    double timeScale() const noexcept { return _timeScale; }
    void setTimeScale(double timeScale) noexcept { _timeScale = timeScale; }
    bool paused() const noexcept { return _paused; }
    void setPaused(bool paused) noexcept { _paused = paused; }
    // The priority of the step action.
    int32_t actionPriority() const noexcept { return _actionPriority; }
    // Named after the juggler with "StepAction" appended; the owner puts it into a game loop.
    const std::shared_ptr<JugglerStepActionNode>& stepAction() const noexcept { return _stepAction; }

    // Advances every tween child by dt / timeScale (nothing while paused).
    void step(double dt);

private:
    double _timeScale = 1;
    bool _paused = false;
    int32_t _actionPriority;
    std::shared_ptr<JugglerStepActionNode> _stepAction;
};

using JugglerNodePtr = std::shared_ptr<JugglerNode>;

}  // namespace quandrel::tween
