/*
 * Joins the two shared back curves through TweenTransitions::combine(), holding no curve formula
 * of its own.
 */
#include "quandrel/transition/EaseInOutBackTransition.h"

#include "quandrel/transition/TweenTransitions.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(EaseInOutBackTransition, "quandrel.transition::EaseInOutBackTransition", runtime::Object,
                   .implements<ITweenTransition>())

const std::string& EaseInOutBackTransition::name() const {
    static const std::string n = "Ease In-Out-Back";
    return n;
}

// Dips below 0 early and passes 1 late: 0.25 gives about -0.044 and 0.75 about 1.044.
double EaseInOutBackTransition::value(double v) const {
    return TweenTransitions::combine(*TweenTransitions::EASE_IN_BACK(), *TweenTransitions::EASE_OUT_BACK(), v);
}

}  // namespace quandrel::transition
