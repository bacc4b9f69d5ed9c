/*
 * Derives its curve from the shared "Ease Out-Bounce" instance, so a change to that curve changes
 * this one too.
 */
#include "quandrel/transition/EaseInBounceTransition.h"

#include "quandrel/transition/TweenTransitions.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(EaseInBounceTransition, "quandrel.transition::EaseInBounceTransition", runtime::Object,
                   .implements<ITweenTransition>())

const std::string& EaseInBounceTransition::name() const {
    static const std::string n = "Ease In-Bounce";
    return n;
}

// At v = 0.5 the other curve gives 0.765625, so the result is 0.234375.
double EaseInBounceTransition::value(double v) const {
    return 1 - TweenTransitions::EASE_OUT_BOUNCE()->value(1 - v);
}

}  // namespace quandrel::transition
