/*
 * Runs the game actions among the loop's direct children on each step event of its scene. Entering
 * a scene hooks onStep to it, and leaving unhooks it. Children that come or go only mark the order
 * stale, and the next step outside a pass rebuilds it in sortNodes. A pass sends the pre-loop
 * event, advances the actions in order and sends the post-loop event; _passDepth counts nested
 * passes, so that the order stays put while it is walked.
 */
#include "quandrel/game/GameLoopNode.h"

#include "quandrel/core/SceneNode.h"
#include "quandrel/core/SceneStepEvent.h"
#include "quandrel/event/Event.h"
#include "quandrel/event/Listener.h"
#include "quandrel/game/GameActionNode.h"
#include "quandrel/game/GameActionPriorityComparator.h"
#include "quandrel/game/GameLoopEvent.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::game {

ORVIK_DEFINE_CLASS(GameLoopNode, "quandrel.game::GameLoopNode", core::ContainerNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<GameLoopNode>()); }))

using event::Event;
using event::Listener;

GameLoopNode::GameLoopNode(std::string name)
    : ContainerNode(std::move(name)),
      _preLoopEvent(std::make_shared<GameLoopEvent>(GameLoopEvent::PRE_LOOP)),
      _postLoopEvent(std::make_shared<GameLoopEvent>(GameLoopEvent::POST_LOOP)),
      _cmp(std::make_shared<GameActionPriorityComparator>()) {
    // No shared pointer owns the loop yet during construction, so these listeners watch nothing;
    // they sit in the loop's own lists.
    addEventListener(Event::ADDED_TO_SCENE, Listener::of(this, &GameLoopNode::onAddedToScene));
    addEventListener(Event::REMOVED_FROM_SCENE, Listener::of(this, &GameLoopNode::onRemovedFromScene));
    addEventListener(Event::ADDED_TO_PARENT, Listener::of(this, &GameLoopNode::onAddedToParent));
    addEventListener(Event::REMOVED_FROM_PARENT, Listener::of(this, &GameLoopNode::onRemovedFromParent));
}

GameLoopNode::~GameLoopNode() {
    if (auto scene = std::dynamic_pointer_cast<core::SceneNode>(_stepScene.lock())) {
        // The loop can no longer be watched at this point, but identity ignores the guard, so this
        // listener still matches the one added in onAddedToScene.
        scene->removeEventListener(core::SceneStepEvent::STEP, Listener::of(this, &GameLoopNode::onStep));
    }
}

void GameLoopNode::onAddedToScene(Event&) {
    core::SceneNode* scene = sceneNode();
    if (!scene) {
        return;
    }
    scene->addEventListener(core::SceneStepEvent::STEP, Listener::of(this, &GameLoopNode::onStep));
    // Remembers which scene holds the listener, so that the removal and the destructor reach that
    // same one without keeping it alive.
    _stepScene = scene->weak_from_this();
}

void GameLoopNode::onRemovedFromScene(Event&) {
    if (auto scene = std::dynamic_pointer_cast<core::SceneNode>(_stepScene.lock())) {
        scene->removeEventListener(core::SceneStepEvent::STEP, Listener::of(this, &GameLoopNode::onStep));
    }
    _stepScene.reset();
}

void GameLoopNode::onAddedToParent(Event& event) {
    auto* node = dynamic_cast<core::Node*>(event.target());
    // Only direct children count: the loop's own addition to a parent, for one, ends here.
    if (!node || node->parentNode() != this) {
        return;
    }
    if (auto* action = dynamic_cast<GameActionNode*>(node)) {
        action->addedToLoop();
    }
    markStale();
}

void GameLoopNode::onRemovedFromParent(Event& event) {
    // The removal arrives while the child still has this loop as its parent.
    auto* node = dynamic_cast<core::Node*>(event.target());
    if (node && node->parentNode() == this) {
        markStale();
    }
}

void GameLoopNode::markStale() noexcept {
    // During a pass the flag is all that changes; the pass drops the old order when it ends, and
    // the next step sorts anew.
    _needsSorting = true;
    if (_passDepth == 0) {
        // Nothing walks the order now: let removed actions go.
        _sortedNodes.clear();
    }
}

void GameLoopNode::sortNodes() {
    _needsSorting = false;
    _sortedNodes.clear();
    for (const core::NodePtr& child : nodes()) {
        auto action = std::dynamic_pointer_cast<GameActionNode>(child);
        if (!action) {
            continue;
        }
        // Bisection that stops at the first equal priority it probes; the new
        // action goes right before that one, else at the low end.
        int32_t low = 0;
        int32_t high = static_cast<int32_t>(_sortedNodes.size()) - 1;
        int32_t place = -1;
        while (low <= high) {
            // The sum is taken in 64 bits, so it cannot overflow before it is halved.
            const int32_t mid = static_cast<int32_t>((static_cast<int64_t>(low) + high) / 2);
            const int32_t c = GameActionPriorityComparator::compare(*_sortedNodes[static_cast<size_t>(mid)], *action);
            if (c < 0) {
                low = mid + 1;
            } else if (c > 0) {
                high = mid - 1;
            } else {
                // Equal priorities therefore do not keep child order. Four equal children A, B, C,
                // D give A, then B A, then C B A, and D, probing the middle one first, lands at C
                // D B A.
                place = mid;
                break;
            }
        }
        if (place < 0) {
            place = low;
        }
        _sortedNodes.insert(_sortedNodes.begin() + place, std::move(action));
    }
}

void GameLoopNode::dispatchOwn(const std::shared_ptr<GameLoopEvent>& own) {
    if (own->isDispatching()) {
        auto fresh = std::make_shared<GameLoopEvent>(own->type());
        dispatchEvent(*fresh);
        return;
    }
    own->reset();
    dispatchEvent(*own);
}

void GameLoopNode::onStep(core::SceneStepEvent& event) {
    // Sorted even when paused, but not in a nested step, where the outer pass is still walking the
    // order.
    if (_needsSorting && _passDepth == 0) {
        sortNodes();
    }
    if (_paused) {
        return;
    }
    // Counts the pass in its destructor as well, so an exception from an action or listener cannot
    // leave the depth raised. Only the outermost pass drops a stale order, which also lets go of
    // removed actions.
    struct PassScope {
        GameLoopNode& loop;
        explicit PassScope(GameLoopNode& l) noexcept : loop(l) { ++loop._passDepth; }
        ~PassScope() {
            if (--loop._passDepth == 0 && loop._needsSorting) {
                loop._sortedNodes.clear();
            }
        }
        PassScope(const PassScope&) = delete;
        PassScope& operator=(const PassScope&) = delete;
    } scope(*this);

    // Sent inside the pass, so an action added by a listener of this event waits for the next
    // sort.
    dispatchOwn(_preLoopEvent);
    // A larger scale slows the actions: a dt of 0.04 with a scale of 2 advances them by 0.02.
    const double t = event.dt() / _timeScale;
    // Walked by index: the order is not rebuilt or emptied while a pass runs.
    const size_t count = _sortedNodes.size();
    for (size_t i = 0; i < count && i < _sortedNodes.size(); ++i) {
        // The order owns its actions, so the reference stays valid even when the action removes
        // itself. An action removed earlier in the pass is still advanced when its turn comes.
        GameActionNode& action = *_sortedNodes[i];
        action.advance(t);
        // Catches an action that ended in its start phase, where advance returns without
        // resetting. One that advance did reset has its marks down and is not reset twice.
        if (action.autoReset() && (action.finished() || action.canceled())) {
            action.reset();
        }
    }
    dispatchOwn(_postLoopEvent);
}

}  // namespace quandrel::game
