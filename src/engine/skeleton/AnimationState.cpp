/*
 * Advances entries on numbered tracks, poses skeletons with them and tells listeners about start,
 * complete and end. Setting or clearing a track dispatches directly, whereas update first walks
 * the tracks, queueing events in _pending, and then drains that queue through _dispatching. An
 * entry's _ended flag links the steps: update sets it, current hides the entry from then on, and
 * apply poses it a last time before emptying the slot.
 */
#include "engine/skeleton/AnimationState.h"

#include <cmath>
#include <string>

#include "engine/skeleton/Skeleton.h"
#include "runtime/error/ArgumentError.h"
#include "runtime/error/RangeError.h"

namespace engine::skeleton {

namespace {

// Also bounds the growth of _tracks, which is resized to the highest track used plus one.
constexpr int32_t kMaxTracks = 64;

}  // namespace

AnimationState::AnimationState(SkeletonDataPtr data) : _data(std::move(data)) {
    if (!_data) {
        throw runtime::error::ArgumentError("skeleton data must not be null");
    }
    // Room for a few tracks' events, so that steady updates never grow the lists.
    _pending.reserve(16);
    _dispatching.reserve(16);
}

const Animation& AnimationState::animationNamed(std::string_view name) const {
    const Animation* animation = _data->findAnimation(name);
    if (!animation) {
        throw runtime::error::ArgumentError("no animation " + std::string(name) + " in skeleton " + _data->name());
    }
    return *animation;
}

void AnimationState::checkTrack(int32_t track) const {
    if (track < 0 || track >= kMaxTracks) {
        throw runtime::error::RangeError("invalid track index: " + std::to_string(track));
    }
}

// The entry's own listener runs before the shared ones. A listener may take the entry off its
// track, so each caller holds a shared pointer to it during the call.
void AnimationState::dispatch(Event event, TrackEntry& entry) {
    const TrackEntry::Listener& own =
        event == Event::Start ? entry.onStart : (event == Event::Complete ? entry.onComplete : entry.onEnd);
    if (own) {
        own(entry);
    }
    const auto& listeners =
        event == Event::Start ? _startListeners : (event == Event::Complete ? _completeListeners : _endListeners);
    // By index: a listener may add listeners (they hear the next event).
    for (size_t i = 0, n = listeners.size(); i < n; ++i) {
        listeners[i](entry);
    }
}

void AnimationState::endCurrent(int32_t track) {
    if (static_cast<size_t>(track) >= _tracks.size() || !_tracks[static_cast<size_t>(track)]) {
        return;
    }
    // The slot is emptied before the End listeners run, so they see a free track and may set it
    // themselves.
    TrackEntryPtr old = std::move(_tracks[static_cast<size_t>(track)]);
    _tracks[static_cast<size_t>(track)] = nullptr;
    old->_next = nullptr;
    // An entry that update has already ended gets no second End when it is replaced before the
    // next apply.
    if (old->_started && !old->_ended) {
        old->_ended = true;
        dispatch(Event::End, *old);
    }
}

TrackEntryPtr AnimationState::setAnimation(int32_t track, std::string_view name, bool loop) {
    // Both checks come before endCurrent, so a bad track or name throws while the present entry
    // plays on.
    checkTrack(track);
    const Animation& animation = animationNamed(name);
    auto entry = std::make_shared<TrackEntry>(animation, track, loop);
    endCurrent(track);
    // Setting track 3 first makes four slots, with 0 to 2 left null; the loops over tracks
    // therefore skip null slots.
    if (static_cast<size_t>(track) >= _tracks.size()) {
        _tracks.resize(static_cast<size_t>(track) + 1);
    }
    // An end listener may have set the track itself: the later call wins.
    if (!_tracks[static_cast<size_t>(track)]) {
        _tracks[static_cast<size_t>(track)] = entry;
        entry->_started = true;
        dispatch(Event::Start, *entry);
    }
    return entry;
}

TrackEntryPtr AnimationState::addAnimation(int32_t track, std::string_view name, bool loop, double delay) {
    checkTrack(track);
    TrackEntryPtr last = current(track);
    if (!last) {
        return setAnimation(track, name, loop);
    }
    auto entry = std::make_shared<TrackEntry>(animationNamed(name), track, loop);
    entry->_delay = delay;
    // Follows the chain to its tail, so entries play in the order they were added.
    while (last->_next) {
        last = last->_next;
    }
    last->_next = entry;
    return entry;
}

TrackEntryPtr AnimationState::current(int32_t track) const {
    // An index out of range gives null here, where checkTrack would throw.
    if (track < 0 || static_cast<size_t>(track) >= _tracks.size()) {
        return nullptr;
    }
    const TrackEntryPtr& entry = _tracks[static_cast<size_t>(track)];
    return entry && !entry->_ended ? entry : nullptr;
}

void AnimationState::clearTrack(int32_t track) {
    checkTrack(track);
    endCurrent(track);
}

void AnimationState::clearTracks() {
    // Goes by index and rereads the size, because an End listener may set a track and so grow
    // _tracks.
    for (size_t i = 0; i < _tracks.size(); ++i) {
        endCurrent(static_cast<int32_t>(i));
    }
}

void AnimationState::addListener(Event event, TrackEntry::Listener listener) {
    if (!listener) {
        return;
    }
    auto& list =
        event == Event::Start ? _startListeners : (event == Event::Complete ? _completeListeners : _endListeners);
    list.push_back(std::move(listener));
}

void AnimationState::update(double seconds) {
    // No listener is called inside this walk, as one that set a track could resize _tracks under
    // the references held here.
    for (TrackEntryPtr& slot : _tracks) {
        if (!slot || slot->_ended) {
            continue;
        }
        TrackEntry& entry = *slot;
        entry._trackTime += seconds * entry._timeScale * _timeScale;
        double duration = entry.animation().duration();
        bool playEnded = entry._trackTime >= duration;
        if (entry._loop) {
            if (duration > 0) {
                // One step raises at most one Complete per entry: with a duration of 2 and
                // _completed at 0, a jump to time 6.5 counts 3 plays but queues a single event.
                auto plays = static_cast<int64_t>(std::floor(entry._trackTime / duration));
                if (plays > entry._completed) {
                    entry._completed = plays;
                    _pending.push_back({Event::Complete, slot});
                }
            }
        } else if (playEnded && entry._completed == 0) {
            entry._completed = 1;
            _pending.push_back({Event::Complete, slot});
        }
        if (entry._next) {
            TrackEntryPtr next = entry._next;
            // A positive delay counts from the current entry's start, not from its end; otherwise
            // the switch comes at the end of the first play, even for a looping entry.
            double switchTime = next->_delay > 0 ? next->_delay : duration;
            if (entry._trackTime >= switchTime) {
                // The overshoot carries over: switching at 1.5 with the track at 1.6 starts the
                // next entry at 0.1.
                next->_trackTime = entry._trackTime - switchTime;
                entry._next = nullptr;
                entry._ended = true;
                _pending.push_back({Event::End, slot});
                next->_started = true;
                _pending.push_back({Event::Start, next});
                // The queued events hold their own pointers to the old entry, which keeps it alive
                // until its listeners have run.
                slot = std::move(next);
            }
        } else if (!entry._loop && playEnded) {
            entry._ended = true;
            _pending.push_back({Event::End, slot});
        }
    }
    // An update called by a listener leaves its events to the drain under way.
    if (_draining || _pending.empty()) {
        return;
    }
    // The destructor also runs when a listener throws. It drops the undelivered events and resets
    // _draining, which would otherwise keep later updates from dispatching.
    struct Drain {
        AnimationState& state;
        ~Drain() {
            state._draining = false;
            state._dispatching.clear();
            state._pending.clear();
        }
    } drain{*this};
    _draining = true;
    while (!_pending.empty()) {
        // Listeners may call update and append to _pending, so the loop walks the other list.
        // Swapping also lets both keep their capacity.
        _dispatching.swap(_pending);
        for (Pending& p : _dispatching) {
            dispatch(p.event, *p.entry);
        }
        _dispatching.clear();
    }
}

void AnimationState::apply(Skeleton& skeleton) {
    for (TrackEntryPtr& slot : _tracks) {
        if (!slot) {
            continue;
        }
        slot->animation().apply(skeleton, slot->_trackTime, slot->_loop, slot->_alpha);
        if (slot->_ended) {
            // Cleared rather than erased, so that higher tracks keep their numbers.
            slot = nullptr;
        }
    }
}

}  // namespace engine::skeleton
