#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "quandrel/core/ContainerNode.h"
#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"

namespace quandrel::transition {
class CompoundTransition;
}

namespace quandrel::tween {

class TweenEvent;

// The timing model every tween shares. A run has repeatCount cycles (0:
// endless); each cycle is a lead-in (delay for the first, repeatDelay for
// the others) followed by duration seconds of animation. cycleTime runs from
// minus the cycle's lead-in to duration; progress is the eased position in
// the cycle, mirrored in every odd cycle of a yo-yo (repeatReversed).
// reversed runs time backwards.
//
// Events, on the tween: "startedTweenEvent" at the first advance of a run
// (also when it is still in its lead-in), "advancedTweenEvent" after each
// update, "repeatedTweenEvent" at each cycle boundary with more to follow,
// "finishedTweenEvent" at the end of the run (forwards after the last cycle,
// backwards at the start of the first lead-in), "invalidatedTweenEvent"
// after a timing property changed.
//
// Subclasses supply started, isReadyToStart, animationStarted and
// animationUpdated (the base throws "abstract method").
class AbstractTweenNode : public core::ContainerNode {
    ORVIK_CLASS(AbstractTweenNode)
public:
    static constexpr double MIN_DURATION = 0.0001;

    explicit AbstractTweenNode(double duration = 1, transition::ITweenTransitionPtr transition = nullptr,
                               std::string name = "AbstractTween");
    ~AbstractTweenNode() override;

    // Moves the tween by dt seconds; the juggler hands over its shared
    // compound, emptied. A large dt runs through every cycle it covers.
    void advance(double dt, transition::CompoundTransition& parentTransition);
    // Back to a fresh tween: timing properties to their defaults, duration at
    // least MIN_DURATION, the given curve or "Linear"; then it leaves its
    // parent and drops every ordinary listener. No event; autoReset stays.
    // The base does not end a run (TweenNode's reset does).
    virtual void reset(double duration = 1, transition::ITweenTransitionPtr transition = nullptr);

    // Whether a run is under way.
    virtual bool started() const;
    // True from a run's "finishedTweenEvent" until the next run starts or
    // the tween is reset: the run is over and the tween stands at an end.
    bool runFinished() const noexcept { return _runFinished; }

    double cycleTime() const noexcept { return _cycleTime; }
    // delay + cycleTime in cycle 0; delay + currentCycle × (duration +
    // repeatDelay) + cycleTime later.
    double totalTime() const noexcept;
    double progress() const noexcept { return _progress; }
    // The lead-in of the current cycle.
    double currentCycleDelay() const noexcept { return _currentCycle == 0 ? _delay : _repeatDelay; }
    int32_t currentCycle() const noexcept { return _currentCycle; }

    // The timing properties below may be written only while no run is under
    // way: otherwise an error "tween already started, call reset() first".
    double duration() const noexcept { return _duration; }
    // A value above 0 is kept, anything else becomes MIN_DURATION. Invalidates.
    void setDuration(double duration);
    double delay() const noexcept { return _delay; }
    // Moves cycleTime by (old delay − new delay); a value not above 0 is 0. Invalidates.
    void setDelay(double delay);
    int32_t repeatCount() const noexcept { return _repeatCount; }
    // 0 or below: endless. Invalidates.
    void setRepeatCount(int32_t repeatCount);
    double repeatDelay() const noexcept { return _repeatDelay; }
    // A value not above 0 is 0. Invalidates.
    void setRepeatDelay(double repeatDelay);
    bool repeatReversed() const noexcept { return _repeatReversed; }
    void setRepeatReversed(bool repeatReversed);
    bool roundToInt() const noexcept { return _roundToInt; }
    void setRoundToInt(bool roundToInt);
    const transition::ITweenTransitionPtr& transition() const noexcept { return _transition; }
    // Null is refused ("transition may not be null") before the running test.
    void setTransition(transition::ITweenTransitionPtr transition);
    const std::string& transitionName() const;
    // A name the registry lacks is refused like null.
    void setTransitionName(std::string_view name);

    // Writable at any time.
    bool reversed() const noexcept { return _reversed; }
    void setReversed(bool reversed) noexcept { _reversed = reversed; }
    bool autoReset() const noexcept { return _autoReset; }
    void setAutoReset(bool autoReset) noexcept { _autoReset = autoReset; }

    // Cuts totalTime to -delay … the total duration and advances the tween by
    // that much as an ordinary advance (events included; suppressEvents takes
    // no part), with a fresh compound when none is given. Answers cycleTime.
    double seek(double totalTime, bool suppressEvents = true,
                transition::CompoundTransition* parentTransition = nullptr);

protected:
    // An unstarted tween advances only while this answers true.
    virtual bool isReadyToStart() const;
    // Begins a run (reversed: the first advance runs backwards); must make started true.
    virtual void animationStarted(bool reversed);
    // Applies progress. parentTransition has this tween's curve on top; a
    // tween that advances child tweens passes it on.
    virtual void animationUpdated(transition::CompoundTransition& parentTransition);
    // A cycle boundary was crossed (backwards when reversed) and another cycle follows.
    virtual void animationRepeated(bool reversed);
    // The run is over; must make started false.
    virtual void animationFinished();

    // Places the tween at a total time: cycle, cycle time and progress, with
    // no event and no write to the target.
    void seekImpl(double totalTime, bool suppressEvents, transition::CompoundTransition* parentTransition);

    void dispatchOwn(const std::shared_ptr<TweenEvent>& own);

private:
    // One pass of advance over a directed time; answers the directed rest
    // that the next pass consumes (0: done).
    double advanceOnce(double dt, transition::CompoundTransition& parentTransition);
    void setProgressAt(double time, transition::CompoundTransition& parentTransition);
    void checkNotStarted() const;
    void resetTiming(double duration, transition::ITweenTransitionPtr transition);

    transition::ITweenTransitionPtr _transition;
    double _duration = 1;
    double _cycleTime = 0;
    double _progress = 0;
    double _delay = 0;
    bool _roundToInt = false;
    int32_t _repeatCount = 1;
    double _repeatDelay = 0;
    bool _repeatReversed = false;
    bool _reversed = false;
    bool _autoReset = true;
    int32_t _currentCycle = 0;
    std::shared_ptr<TweenEvent> _startedEvent;
    std::shared_ptr<TweenEvent> _finishedEvent;
    std::shared_ptr<TweenEvent> _advancedEvent;
    std::shared_ptr<TweenEvent> _repeatedEvent;
    std::shared_ptr<TweenEvent> _invalidatedEvent;
    bool _runFinished = false;
};

using AbstractTweenNodePtr = std::shared_ptr<AbstractTweenNode>;

}  // namespace quandrel::tween
