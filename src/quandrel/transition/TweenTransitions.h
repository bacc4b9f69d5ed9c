#pragma once

#include <memory>
#include <string_view>

#include "quandrel/transition/ITweenTransition.h"

namespace quandrel::transition {

// The seventeen easing curves, one shared instance each, and their registry by
// name. The instances are stateless and immutable, so every tween of every
// thread may share them. Static members only.
class TweenTransitions {
public:
    TweenTransitions() = delete;

    static const ITweenTransitionPtr& LINEAR();
    static const ITweenTransitionPtr& EASE_IN();
    static const ITweenTransitionPtr& EASE_OUT();
    static const ITweenTransitionPtr& EASE_IN_OUT();
    static const ITweenTransitionPtr& EASE_OUT_IN();
    static const ITweenTransitionPtr& EASE_IN_BACK();
    static const ITweenTransitionPtr& EASE_OUT_BACK();
    static const ITweenTransitionPtr& EASE_IN_OUT_BACK();
    static const ITweenTransitionPtr& EASE_OUT_IN_BACK();
    static const ITweenTransitionPtr& EASE_IN_ELASTIC();
    static const ITweenTransitionPtr& EASE_OUT_ELASTIC();
    static const ITweenTransitionPtr& EASE_IN_OUT_ELASTIC();
    static const ITweenTransitionPtr& EASE_OUT_IN_ELASTIC();
    static const ITweenTransitionPtr& EASE_IN_BOUNCE();
    static const ITweenTransitionPtr& EASE_OUT_BOUNCE();
    static const ITweenTransitionPtr& EASE_IN_OUT_BOUNCE();
    static const ITweenTransitionPtr& EASE_OUT_IN_BOUNCE();

    // The shared curve registered under exactly this name (case and blanks
    // count), or null. The registry is built on the first call.
    static ITweenTransitionPtr getByName(std::string_view name);

    // Joins two curves into one over 0 to 1: the start curve squeezed into the
    // first half, the end curve into the second (0.5 itself included).
    static double combine(const ITweenTransition& startTransition, const ITweenTransition& endTransition, double v);
};

}  // namespace quandrel::transition
