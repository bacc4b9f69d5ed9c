#pragma once

namespace engine::skeleton {

class Skeleton;

// One animated property of an animation: keys in time order, applied to a
// skeleton at a time. Before the first key a timeline holds the first key's
// value, after the last the last one's. `alpha` (0 … 1) mixes the keyed
// value with what the skeleton has now (1: the keyed value alone); attachment
// keys switch only when alpha is at least 0.5.
class Timeline {
public:
    virtual ~Timeline() = default;
    // The time of the last key.
    virtual double lastKeyTime() const noexcept = 0;
    virtual void apply(Skeleton& skeleton, double time, double alpha) const = 0;
};

}  // namespace engine::skeleton
