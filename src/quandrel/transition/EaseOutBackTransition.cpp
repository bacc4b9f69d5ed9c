/*
 * Computes a cubic that passes 1 and then comes back to it, the back curve turned round in time
 * and value.
 */
#include "quandrel/transition/EaseOutBackTransition.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(EaseOutBackTransition, "quandrel.transition::EaseOutBackTransition", runtime::Object,
                   .implements<ITweenTransition>())

namespace {
// Overshoot of the back curves.
constexpr double s = 1.70158;
}  // namespace

const std::string& EaseOutBackTransition::name() const {
    static const std::string n = "Ease Out-Back";
    return n;
}

// Shifting by 1 makes u run from -1 to 0; the peak is about 1.1, near v = 0.58.
double EaseOutBackTransition::value(double v) const {
    double u = v - 1;
    return u * u * ((s + 1) * u + s) + 1;
}

}  // namespace quandrel::transition
