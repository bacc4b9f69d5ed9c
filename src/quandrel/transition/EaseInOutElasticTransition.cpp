/*
 * Joins the two shared elastic curves so that the strongest swings meet around the middle of the
 * cycle.
 */
#include "quandrel/transition/EaseInOutElasticTransition.h"

#include "quandrel/transition/TweenTransitions.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(EaseInOutElasticTransition, "quandrel.transition::EaseInOutElasticTransition", runtime::Object,
                   .implements<ITweenTransition>())

const std::string& EaseInOutElasticTransition::name() const {
    static const std::string n = "Ease In-Out-Elastic";
    return n;
}

// Leaves the 0 to 1 range slightly on both sides: 0.25 gives -0.0078125 and 0.75 gives 1.0078125.
double EaseInOutElasticTransition::value(double v) const {
    return TweenTransitions::combine(*TweenTransitions::EASE_IN_ELASTIC(), *TweenTransitions::EASE_OUT_ELASTIC(), v);
}

}  // namespace quandrel::transition
