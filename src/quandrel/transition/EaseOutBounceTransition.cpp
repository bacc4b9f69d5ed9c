/*
 * Computes the bounce from four parabolas, chosen by where v falls; the other bounce curves are
 * built on this one.
 */
#include "quandrel/transition/EaseOutBounceTransition.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(EaseOutBounceTransition, "quandrel.transition::EaseOutBounceTransition", runtime::Object,
                   .implements<ITweenTransition>())

namespace {
// Bounce factor and divisor.
constexpr double k = 7.5625;
// k equals d squared, so neighbouring parabolas meet at exactly 1, at 1 / d, 2 / d and 2.5 / d;
// change both together.
constexpr double d = 2.75;
}  // namespace

const std::string& EaseOutBounceTransition::name() const {
    static const std::string n = "Ease Out-Bounce";
    return n;
}

double EaseOutBounceTransition::value(double v) const {
    if (v < 1 / d) {
        return k * v * v;
    }
    if (v < 2 / d) {
        double w = v - 1.5 / d;
        return k * w * w + 0.75;
    }
    if (v < 2.5 / d) {
        double w = v - 2.25 / d;
        return k * w * w + 0.9375;
    }
    double w = v - 2.625 / d;
    return k * w * w + 0.984375;
}

}  // namespace quandrel::transition
