/*
 * Computes a cubic that first dips below 0 and then climbs to 1, with the depth of the dip set by
 * s.
 */
#include "quandrel/transition/EaseInBackTransition.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(EaseInBackTransition, "quandrel.transition::EaseInBackTransition", runtime::Object,
                   .implements<ITweenTransition>())

namespace {
// Overshoot of the back curves.
constexpr double s = 1.70158;
}  // namespace

const std::string& EaseInBackTransition::name() const {
    static const std::string n = "Ease In-Back";
    return n;
}

// Lowest near v = 0.42, at about -0.1; the bracket turns positive at s / (s + 1), about 0.63.
double EaseInBackTransition::value(double v) const {
    return v * v * ((s + 1) * v - s);
}

}  // namespace quandrel::transition
