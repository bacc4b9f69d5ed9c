/*
 * Joins the two shared bounce curves at the middle of the cycle, so the bounces crowd towards both
 * ends.
 */
#include "quandrel/transition/EaseInOutBounceTransition.h"

#include "quandrel/transition/TweenTransitions.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(EaseInOutBounceTransition, "quandrel.transition::EaseInOutBounceTransition", runtime::Object,
                   .implements<ITweenTransition>())

const std::string& EaseInOutBounceTransition::name() const {
    static const std::string n = "Ease In-Out-Bounce";
    return n;
}

// At v = 0.25 the result is half of 0.234375, or 0.1171875; at 0.75 it is 0.8828125.
double EaseInOutBounceTransition::value(double v) const {
    return TweenTransitions::combine(*TweenTransitions::EASE_IN_BOUNCE(), *TweenTransitions::EASE_OUT_BOUNCE(), v);
}

}  // namespace quandrel::transition
