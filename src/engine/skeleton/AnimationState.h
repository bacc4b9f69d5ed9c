#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TrackEntry.h"

namespace engine::skeleton {

class Skeleton;

// Plays animations of one skeleton data on numbered tracks. Each track has a
// current entry and a queue of entries that follow it; `update` moves the
// tracks' time on, `apply` poses a skeleton with every current entry, lower
// tracks first (a higher track's keys win where both key a property).
//
// Listeners (see TrackEntry for the events): setting or clearing a track
// calls them at once, replaced entry's end before the new entry's start, so
// that a start listener runs inside setAnimation. Events that time brings
// (complete, end, the start of a queued entry) are collected while `update`
// walks the tracks and called in that order when the walk is done; a
// non-looping entry whose play ended is still posed, at its last frame, by
// the next `apply`, and then leaves its track.
//
// Steady updates allocate nothing. Main thread only.
class AnimationState {
public:
    enum class Event { Start, Complete, End };

    explicit AnimationState(SkeletonDataPtr data);

    const SkeletonDataPtr& data() const noexcept { return _data; }
    // Scales every track's time (1: normal speed).
    double timeScale() const noexcept { return _timeScale; }
    void setTimeScale(double scale) noexcept { _timeScale = scale; }

    // Plays an animation on a track now, replacing what the track had (its
    // queue is dropped). An argument error "no animation <name> in skeleton
    // <skeleton>" for a name the data lacks; a range error for a track
    // outside 0 … 63.
    TrackEntryPtr setAnimation(int32_t track, std::string_view name, bool loop);
    // Queues an animation after the track's last entry (see
    // TrackEntry::delay); on an empty track it starts at once.
    TrackEntryPtr addAnimation(int32_t track, std::string_view name, bool loop, double delay = 0);
    // The track's current entry, null when it has none (or its play ended).
    TrackEntryPtr current(int32_t track) const;
    void clearTrack(int32_t track);
    void clearTracks();

    void addListener(Event event, TrackEntry::Listener listener);

    void update(double seconds);
    void apply(Skeleton& skeleton);

private:
    struct Pending {
        Event event;
        TrackEntryPtr entry;
    };
    const Animation& animationNamed(std::string_view name) const;
    void checkTrack(int32_t track) const;
    void dispatch(Event event, TrackEntry& entry);
    // Ends the track's current entry (when it started and has not ended) and drops its queue.
    void endCurrent(int32_t track);

    SkeletonDataPtr _data;
    double _timeScale = 1;
    std::vector<TrackEntryPtr> _tracks;
    std::vector<TrackEntry::Listener> _startListeners;
    std::vector<TrackEntry::Listener> _completeListeners;
    std::vector<TrackEntry::Listener> _endListeners;
    std::vector<Pending> _pending;
    std::vector<Pending> _dispatching;
    bool _draining = false;
};

}  // namespace engine::skeleton
