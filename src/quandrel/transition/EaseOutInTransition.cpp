/*
 * Joins the shared cubic curves into one that is fast at both ends and almost still in the middle.
 */
#include "quandrel/transition/EaseOutInTransition.h"

#include "quandrel/transition/TweenTransitions.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(EaseOutInTransition, "quandrel.transition::EaseOutInTransition", runtime::Object,
                   .implements<ITweenTransition>())

const std::string& EaseOutInTransition::name() const {
    static const std::string n = "Ease Out-In";
    return n;
}

// At v = 0.25 this is half of 0.875, or 0.4375; at 0.75 it is 0.5625.
double EaseOutInTransition::value(double v) const {
    return TweenTransitions::combine(*TweenTransitions::EASE_OUT(), *TweenTransitions::EASE_IN(), v);
}

}  // namespace quandrel::transition
