/*
 * Joins the shared cubic curves into one that is slow at both ends and fastest in the middle.
 */
#include "quandrel/transition/EaseInOutTransition.h"

#include "quandrel/transition/TweenTransitions.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(EaseInOutTransition, "quandrel.transition::EaseInOutTransition", runtime::Object,
                   .implements<ITweenTransition>())

const std::string& EaseInOutTransition::name() const {
    static const std::string n = "Ease In-Out";
    return n;
}

// At v = 0.25 this is half of 0.5 cubed, 0.0625; at 0.75 it is 0.9375.
double EaseInOutTransition::value(double v) const {
    return TweenTransitions::combine(*TweenTransitions::EASE_IN(), *TweenTransitions::EASE_OUT(), v);
}

}  // namespace quandrel::transition
