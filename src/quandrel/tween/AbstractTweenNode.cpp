#include "quandrel/tween/AbstractTweenNode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "quandrel/transition/CompoundTransition.h"
#include "quandrel/transition/TweenTransitions.h"
#include "quandrel/tween/TweenEvent.h"
#include "quandrel/tween/TweenUtil.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/Error.h"
#include "runtime/error/UninitializedError.h"

namespace quandrel::tween {

ORVIK_DEFINE_CLASS(AbstractTweenNode, "quandrel.tween::AbstractTweenNode", core::ContainerNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<AbstractTweenNode>()); }))

using runtime::error::UninitializedError;
using transition::CompoundTransition;
using transition::ITweenTransitionPtr;
using transition::TweenTransitions;

namespace {

[[noreturn]] void abstractMethod() {
    throw UninitializedError("abstract method");
}

// Cycle numbers of an endless tween may run far; they wrap instead of overflowing.
int32_t wrapped(int32_t cycle, int32_t by) noexcept {
    return static_cast<int32_t>(static_cast<uint32_t>(cycle) + static_cast<uint32_t>(by));
}

}  // namespace

AbstractTweenNode::AbstractTweenNode(double duration, ITweenTransitionPtr transition, std::string name)
    : ContainerNode(std::move(name)),
      _startedEvent(std::make_shared<TweenEvent>(TweenEvent::STARTED)),
      _finishedEvent(std::make_shared<TweenEvent>(TweenEvent::FINISHED)),
      _advancedEvent(std::make_shared<TweenEvent>(TweenEvent::ADVANCED)),
      _repeatedEvent(std::make_shared<TweenEvent>(TweenEvent::REPEATED)),
      _invalidatedEvent(std::make_shared<TweenEvent>(TweenEvent::INVALIDATED)) {
    // A new tween has neither parent nor listeners: the timing part of reset is all there is to do.
    resetTiming(duration, std::move(transition));
}

AbstractTweenNode::~AbstractTweenNode() = default;

// ---- abstract operations

bool AbstractTweenNode::started() const {
    abstractMethod();
}

bool AbstractTweenNode::isReadyToStart() const {
    abstractMethod();
}

void AbstractTweenNode::animationStarted(bool) {
    abstractMethod();
}

void AbstractTweenNode::animationUpdated(CompoundTransition&) {
    abstractMethod();
}

void AbstractTweenNode::animationRepeated(bool) {}

void AbstractTweenNode::animationFinished() {}

// ---- reset and properties

void AbstractTweenNode::resetTiming(double duration, ITweenTransitionPtr transition) {
    _cycleTime = 0;
    _duration = std::max(MIN_DURATION, duration);
    _progress = 0;
    _delay = 0;
    _repeatDelay = 0;
    _roundToInt = false;
    _repeatReversed = false;
    _reversed = false;
    _repeatCount = 1;
    _currentCycle = 0;
    _transition = transition ? std::move(transition) : TweenTransitions::LINEAR();
    _runFinished = false;
}

void AbstractTweenNode::reset(double duration, ITweenTransitionPtr transition) {
    resetTiming(duration, std::move(transition));
    removeFromParent();
    removeEventListeners();
}

double AbstractTweenNode::totalTime() const noexcept {
    if (_currentCycle == 0) {
        return _delay + _cycleTime;
    }
    return _delay + _currentCycle * (_duration + _repeatDelay) + _cycleTime;
}

void AbstractTweenNode::checkNotStarted() const {
    if (started()) {
        throw runtime::error::Error("tween already started, call reset() first");
    }
}

void AbstractTweenNode::setDuration(double duration) {
    checkNotStarted();
    _duration = duration > 0 ? duration : MIN_DURATION;
    dispatchOwn(_invalidatedEvent);
}

void AbstractTweenNode::setDelay(double delay) {
    checkNotStarted();
    // A negative delay is stored as 0, and cycleTime moves by what is stored,
    // so that an unstarted tween keeps sitting at minus its delay.
    const double stored = delay > 0 ? delay : 0;
    _cycleTime += _delay - stored;
    _delay = stored;
    dispatchOwn(_invalidatedEvent);
}

void AbstractTweenNode::setRepeatCount(int32_t repeatCount) {
    checkNotStarted();
    _repeatCount = repeatCount > 0 ? repeatCount : 0;
    dispatchOwn(_invalidatedEvent);
}

void AbstractTweenNode::setRepeatDelay(double repeatDelay) {
    checkNotStarted();
    _repeatDelay = repeatDelay > 0 ? repeatDelay : 0;
    dispatchOwn(_invalidatedEvent);
}

void AbstractTweenNode::setRepeatReversed(bool repeatReversed) {
    checkNotStarted();
    _repeatReversed = repeatReversed;
}

void AbstractTweenNode::setRoundToInt(bool roundToInt) {
    checkNotStarted();
    _roundToInt = roundToInt;
}

void AbstractTweenNode::setTransition(ITweenTransitionPtr transition) {
    if (!transition) {
        throw runtime::error::ArgumentError("transition may not be null");
    }
    checkNotStarted();
    _transition = std::move(transition);
}

const std::string& AbstractTweenNode::transitionName() const {
    return _transition->name();
}

void AbstractTweenNode::setTransitionName(std::string_view name) {
    setTransition(TweenTransitions::getByName(name));
}

// ---- events

void AbstractTweenNode::dispatchOwn(const std::shared_ptr<TweenEvent>& own) {
    if (own->isDispatching()) {
        // A listener caused the same event again: the outer delivery keeps its object.
        auto fresh = std::make_shared<TweenEvent>(own->type());
        dispatchEvent(*fresh);
        return;
    }
    own->reset();
    dispatchEvent(*own);
}

// ---- advancing

void AbstractTweenNode::setProgressAt(double time, CompoundTransition& parentTransition) {
    double p = time / _duration;
    p = p < 0 ? 0 : (p > 1 ? 1 : p);
    // Odd cycles of a yo-yo run mirrored (a negative cycle never counts as odd).
    if (_repeatReversed && _currentCycle % 2 == 1) {
        p = 1 - p;
    }
    _progress = parentTransition.value(p);
}

void AbstractTweenNode::advance(double dt, CompoundTransition& parentTransition) {
    for (;;) {
        // NaN would make every position NaN for good, and an infinite time
        // would take an endless tween through cycles for ever: neither is counted.
        if (dt == 0 || std::isnan(dt) || (_repeatCount == 0 && std::isinf(dt))) {
            return;
        }
        if (!started() && !isReadyToStart()) {
            return;
        }
        const double directed = _reversed ? -dt : dt;
        const double rest = advanceOnce(directed, parentTransition);
        if (rest == 0) {
            return;
        }
        if (_repeatCount == 0 && std::abs(rest) >= std::abs(directed)) {
            // An endless tween given a time so large that crossing a cycle
            // does not shorten it would cross cycles for ever: the rest is dropped.
            return;
        }
        // The rest goes on in the same direction; the next pass restores it.
        dt = _reversed ? -rest : rest;
    }
}

double AbstractTweenNode::advanceOnce(double dt, CompoundTransition& parentTransition) {
    // Standing at an end with the time pointing past it.
    if (_cycleTime == _duration && _cycleTime + dt > _duration) {
        return 0;
    }
    if (_cycleTime == -currentCycleDelay() && _cycleTime + dt < -currentCycleDelay()) {
        return 0;
    }

    if (!started()) {
        _runFinished = false;
        animationStarted(dt < 0);
        if (!started()) {
            throw UninitializedError("property 'started' not set to 'true' in the 'animationStarted()' handler");
        }
        dispatchOwn(_startedEvent);
    }

    const double lead = currentCycleDelay();
    const double old = _cycleTime;
    int32_t next = _currentCycle;
    _cycleTime += dt;
    bool crossedEnd = false;
    bool crossedStart = false;
    if (old < _duration && _duration <= _cycleTime) {
        next = wrapped(next, 1);
        crossedEnd = true;
    } else if (old > -lead && -lead >= _cycleTime) {
        next = wrapped(next, -1);
        crossedStart = true;
    }
    _cycleTime = std::clamp(_cycleTime, -lead, _duration);

    // Still in the lead-in (or at the start): nothing to update.
    if (_cycleTime <= 0 && old <= 0 && next == _currentCycle) {
        return 0;
    }

    // Mirroring follows the cycle before the change.
    parentTransition.pushTransition(_transition);
    setProgressAt(_cycleTime, parentTransition);
    animationUpdated(parentTransition);
    parentTransition.popTransition();
    dispatchOwn(_advancedEvent);

    _currentCycle = next;

    if (crossedEnd) {
        double rest = dt - (_duration - old);
        if (!(rest > 0)) {
            rest = 0;
        }
        if (_repeatCount != 0 && _currentCycle >= _repeatCount) {
            _currentCycle = _repeatCount - 1;
            animationFinished();
            if (started()) {
                throw UninitializedError("property 'started' not set to 'false' in the 'animationFinished()' handler");
            }
            _runFinished = true;
            dispatchOwn(_finishedEvent);
            return 0;
        }
        // The next cycle's lead-in; the target keeps the values of the cycle's end.
        _cycleTime = -_repeatDelay;
        parentTransition.pushTransition(_transition);
        setProgressAt(_cycleTime, parentTransition);
        parentTransition.popTransition();
        animationRepeated(false);
        dispatchOwn(_repeatedEvent);
        return rest;
    }
    if (crossedStart) {
        const double rest = dt < -lead - old ? dt - (-lead - old) : 0;
        if (_repeatCount != 0 && _currentCycle < 0) {
            _currentCycle = 0;
            animationFinished();
            if (started()) {
                throw UninitializedError("property 'started' not set to 'false' in the 'animationFinished()' handler");
            }
            _runFinished = true;
            dispatchOwn(_finishedEvent);
            return 0;
        }
        // The end of the previous cycle.
        _cycleTime = _duration;
        parentTransition.pushTransition(_transition);
        setProgressAt(_cycleTime, parentTransition);
        parentTransition.popTransition();
        animationRepeated(true);
        dispatchOwn(_repeatedEvent);
        return rest;
    }
    return 0;
}

// ---- seeking

double AbstractTweenNode::seek(double totalTime, bool, CompoundTransition* parentTransition) {
    const double t = std::clamp(totalTime, -_delay, TweenUtil::totalDuration(*this));
    std::shared_ptr<CompoundTransition> own;
    if (!parentTransition) {
        own = std::make_shared<CompoundTransition>();
        parentTransition = own.get();
    }
    advance(t, *parentTransition);
    return _cycleTime;
}

void AbstractTweenNode::seekImpl(double totalTime, bool, CompoundTransition* parentTransition) {
    const double period = _duration + _repeatDelay;
    const double firstEnd = _delay + _duration;
    double t = std::max(totalTime, 0.0);
    if (_repeatCount != 0) {
        t = std::min(t, TweenUtil::totalDuration(*this));
    }
    if (!(t > firstEnd)) {
        _currentCycle = 0;
        _cycleTime = t - _delay;
    } else {
        // Cycle k ≥ 1 spans (firstEnd + (k − 1) × period, firstEnd + k × period].
        double k = std::ceil((t - firstEnd) / period);
        if (_repeatCount != 0) {
            k = std::min(k, static_cast<double>(_repeatCount - 1));
        }
        k = std::min(k, 2147483647.0);
        _currentCycle = static_cast<int32_t>(k);
        _cycleTime = t - _delay - k * period;
    }
    _cycleTime = std::clamp(_cycleTime, -currentCycleDelay(), _duration);
    std::shared_ptr<CompoundTransition> own;
    if (!parentTransition) {
        own = std::make_shared<CompoundTransition>();
        parentTransition = own.get();
    }
    parentTransition->pushTransition(_transition);
    setProgressAt(_cycleTime, *parentTransition);
    parentTransition->popTransition();
}

}  // namespace quandrel::tween
