/*
 * Maps a track's time to the animation's own time and hands that one time to each timeline in list
 * order.
 */
#include "engine/skeleton/Animation.h"

#include <cmath>

namespace engine::skeleton {

Animation::Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, double duration)
    : _name(std::move(name)), _timelines(std::move(timelines)), _duration(duration) {}

double Animation::localTime(double trackTime, bool loop) const noexcept {
    // The negated comparisons also send NaN to 0, and keep a zero duration away from fmod.
    if (!(trackTime > 0) || !(_duration > 0)) {
        return 0;
    }
    if (loop) {
        // With a duration of 2, time 5 gives 1 and time 4 gives 0, the first frame again.
        return std::fmod(trackTime, _duration);
    }
    return trackTime < _duration ? trackTime : _duration;
}

void Animation::apply(Skeleton& skeleton, double trackTime, bool loop, double alpha) const {
    double time = localTime(trackTime, loop);
    for (const auto& timeline : _timelines) {
        timeline->apply(skeleton, time, alpha);
    }
}

}  // namespace engine::skeleton
