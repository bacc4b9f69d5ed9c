/*
 * Joins the two shared bounce curves so that the small bounces gather around the halfway value.
 */
#include "quandrel/transition/EaseOutInBounceTransition.h"

#include "quandrel/transition/TweenTransitions.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(EaseOutInBounceTransition, "quandrel.transition::EaseOutInBounceTransition", runtime::Object,
                   .implements<ITweenTransition>())

const std::string& EaseOutInBounceTransition::name() const {
    static const std::string n = "Ease Out-In-Bounce";
    return n;
}

// At v = 0.25 the result is half of 0.765625, or 0.3828125; at 0.75 it is 0.6171875.
double EaseOutInBounceTransition::value(double v) const {
    return TweenTransitions::combine(*TweenTransitions::EASE_OUT_BOUNCE(), *TweenTransitions::EASE_IN_BOUNCE(), v);
}

}  // namespace quandrel::transition
