/*
 * Joins the two shared back curves in the order that puts both overshoots around the middle of the
 * cycle.
 */
#include "quandrel/transition/EaseOutInBackTransition.h"

#include "quandrel/transition/TweenTransitions.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(EaseOutInBackTransition, "quandrel.transition::EaseOutInBackTransition", runtime::Object,
                   .implements<ITweenTransition>())

const std::string& EaseOutInBackTransition::name() const {
    static const std::string n = "Ease Out-In-Back";
    return n;
}

// Rises past 0.5 and falls back under it: 0.25 gives about 0.544, 0.75 about 0.456.
double EaseOutInBackTransition::value(double v) const {
    return TweenTransitions::combine(*TweenTransitions::EASE_OUT_BACK(), *TweenTransitions::EASE_IN_BACK(), v);
}

}  // namespace quandrel::transition
