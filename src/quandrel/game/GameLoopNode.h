#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "quandrel/core/ContainerNode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::event {
class Event;
}
namespace quandrel::core {
class SceneStepEvent;
}

namespace quandrel::game {

class GameActionNode;
class GameActionPriorityComparator;
class GameLoopEvent;

// The framework's ordered per-frame clock. On every "step" of its scene it
// advances its direct children that are game actions, lowest priority value
// first, each by the frame's time divided by timeScale, between a
// "preLoopGameLoopEvent" and a "postLoopGameLoopEvent". Other children, and
// actions below them, never run.
//
// The run order is rebuilt only after a direct child was added or removed
// (at the start of the next pass, paused or not). Equal priorities do not
// run in child order: each action is placed by a bisection that stops at the
// first equal priority it probes, so of children A, B, C, D of one priority
// C, D, B, A run. Moving a child within the loop leaves the order as it was.
//
// A pass walks the order built before it began: an action added during it
// first runs in the next pass; one removed or reset during it by an action
// or listener that ran before it is still advanced once.
class GameLoopNode : public core::ContainerNode {
    ORVIK_CLASS(GameLoopNode)
public:
    explicit GameLoopNode(std::string name = "GameLoop");
    ~GameLoopNode() override;

    // The frame's time is divided by it (2 runs the actions at half speed).
    double timeScale() const noexcept { return _timeScale; }
    void setTimeScale(double timeScale) noexcept { _timeScale = timeScale; }
    // A paused loop sends no events and advances nothing; the time is lost.
    bool paused() const noexcept { return _paused; }
    void setPaused(bool paused) noexcept { _paused = paused; }

protected:
    void onAddedToScene(event::Event& event);
    void onRemovedFromScene(event::Event& event);
    void onAddedToParent(event::Event& event);
    void onRemovedFromParent(event::Event& event);
    void onStep(core::SceneStepEvent& event);

private:
    void sortNodes();
    void markStale() noexcept;
    void dispatchOwn(const std::shared_ptr<GameLoopEvent>& own);

    double _timeScale = 1;
    bool _paused = false;
    bool _needsSorting = true;
    std::shared_ptr<GameLoopEvent> _preLoopEvent;
    std::shared_ptr<GameLoopEvent> _postLoopEvent;
    // The run order. It holds the actions, so that each one of a pass lives
    // until its turn; it is emptied when it goes stale outside a pass.
    std::vector<std::shared_ptr<GameActionNode>> _sortedNodes;
    std::shared_ptr<GameActionPriorityComparator> _cmp;
    // The scene whose "step" the loop listens to.
    std::weak_ptr<runtime::Object> _stepScene;
    // Passes under way (a pass started from inside a pass does not rebuild).
    int32_t _passDepth = 0;
};

using GameLoopNodePtr = std::shared_ptr<GameLoopNode>;

}  // namespace quandrel::game
