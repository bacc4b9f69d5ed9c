#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/Timeline.h"

namespace engine::skeleton {

class Skeleton;

// A named set of timelines with a duration (the file's, or the time of the
// latest key). Applied at a time of its track: looping takes the time
// modulo the duration, otherwise the time stops at the duration.
class Animation {
public:
    Animation(std::string name, std::vector<std::unique_ptr<Timeline>> timelines, double duration);

    const std::string& name() const noexcept { return _name; }
    double duration() const noexcept { return _duration; }
    const std::vector<std::unique_ptr<Timeline>>& timelines() const noexcept { return _timelines; }

    // The animation's own time for a track time.
    double localTime(double trackTime, bool loop) const noexcept;
    void apply(Skeleton& skeleton, double trackTime, bool loop, double alpha = 1) const;

private:
    std::string _name;
    std::vector<std::unique_ptr<Timeline>> _timelines;
    double _duration;
};

}  // namespace engine::skeleton
