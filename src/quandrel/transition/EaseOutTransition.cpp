/*
 * Computes the cubic curve that starts fast and slows down towards the end.
 */
#include "quandrel/transition/EaseOutTransition.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(EaseOutTransition, "quandrel.transition::EaseOutTransition", runtime::Object,
                   .implements<ITweenTransition>())

const std::string& EaseOutTransition::name() const {
    static const std::string n = "Ease Out";
    return n;
}

// With v = 0.5, u is -0.5 and its cube -0.125, so the result is 0.875.
double EaseOutTransition::value(double v) const {
    double u = v - 1;
    return u * u * u + 1;
}

}  // namespace quandrel::transition
