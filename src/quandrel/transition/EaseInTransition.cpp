/*
 * Computes the cubic curve that starts slowly and speeds up towards the end.
 */
#include "quandrel/transition/EaseInTransition.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(EaseInTransition, "quandrel.transition::EaseInTransition", runtime::Object,
                   .implements<ITweenTransition>())

const std::string& EaseInTransition::name() const {
    static const std::string n = "Ease In";
    return n;
}

// An odd power keeps the sign, so a negative v gives a negative result.
double EaseInTransition::value(double v) const {
    return v * v * v;
}

}  // namespace quandrel::transition
