/*
 * Joins the two shared elastic curves so that the swings are strongest at the ends and faint in
 * the middle.
 */
#include "quandrel/transition/EaseOutInElasticTransition.h"

#include "quandrel/transition/TweenTransitions.h"
#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(EaseOutInElasticTransition, "quandrel.transition::EaseOutInElasticTransition", runtime::Object,
                   .implements<ITweenTransition>())

const std::string& EaseOutInElasticTransition::name() const {
    static const std::string n = "Ease Out-In-Elastic";
    return n;
}

// Stays near 0.5 around the middle: v = 0.25 gives 0.5078125 and 0.75 gives 0.4921875.
double EaseOutInElasticTransition::value(double v) const {
    return TweenTransitions::combine(*TweenTransitions::EASE_OUT_ELASTIC(), *TweenTransitions::EASE_IN_ELASTIC(), v);
}

}  // namespace quandrel::transition
