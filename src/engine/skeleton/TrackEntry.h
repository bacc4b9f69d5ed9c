#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/skeleton/Animation.h"

namespace engine::skeleton {

class TrackEntry;
using TrackEntryPtr = std::shared_ptr<TrackEntry>;

// One animation played on a track of an animation state: its time on the
// track, whether it loops, its speed, and listeners of its own (called
// before the state's listeners for the same event).
//
// Events: "start" when the entry becomes the track's current one; "complete"
// each time a play of the animation ends (every loop of a looping entry, at
// most once per update); "end" when the entry stops being current: replaced,
// cleared, or a non-looping entry whose play ended (right after its complete).
class TrackEntry {
public:
    using Listener = std::function<void(TrackEntry&)>;

    TrackEntry(const Animation& animation, int32_t track, bool loop)
        : _animation(&animation), _track(track), _loop(loop) {}

    const Animation& animation() const noexcept { return *_animation; }
    int32_t trackIndex() const noexcept { return _track; }
    bool loop() const noexcept { return _loop; }
    void setLoop(bool loop) noexcept { _loop = loop; }
    // Seconds played on the track (not wrapped by loops).
    double trackTime() const noexcept { return _trackTime; }
    void setTrackTime(double time) noexcept { _trackTime = time; }
    // The animation's own time now.
    double animationTime() const noexcept { return _animation->localTime(_trackTime, _loop); }
    // 1 plays at normal speed; 0 holds.
    double timeScale() const noexcept { return _timeScale; }
    void setTimeScale(double scale) noexcept { _timeScale = scale; }
    // The mix weight (0 … 1) this entry is applied with.
    double alpha() const noexcept { return _alpha; }
    void setAlpha(double alpha) noexcept { _alpha = alpha; }
    // For a queued entry: the track time of the entry before it at which it
    // takes over; 0 or less: when that entry's play ends (its duration).
    double delay() const noexcept { return _delay; }
    bool hasEnded() const noexcept { return _ended; }

    Listener onStart;
    Listener onComplete;
    Listener onEnd;

private:
    friend class AnimationState;
    const Animation* _animation;
    int32_t _track;
    bool _loop;
    double _trackTime = 0;
    double _timeScale = 1;
    double _alpha = 1;
    double _delay = 0;
    // Whole plays counted so far (for complete events).
    int64_t _completed = 0;
    bool _started = false;
    bool _ended = false;
    TrackEntryPtr _next;
};

}  // namespace engine::skeleton
