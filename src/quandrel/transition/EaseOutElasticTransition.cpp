/*
 * Computes a sine wave around 1 whose swing halves with each tenth of v.
 */
#include "quandrel/transition/EaseOutElasticTransition.h"

#include <cmath>

#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(EaseOutElasticTransition, "quandrel.transition::EaseOutElasticTransition", runtime::Object,
                   .implements<ITweenTransition>())

namespace {
// Period of the elastic curves.
constexpr double p = 0.3;
constexpr double pi = 3.141592653589793;
}  // namespace

const std::string& EaseOutElasticTransition::name() const {
    static const std::string n = "Ease Out-Elastic";
    return n;
}

// The formula alone gives about 1.0005 at v = 1, so the ends are returned exactly; v = 0.5 gives
// 1.015625.
double EaseOutElasticTransition::value(double v) const {
    if (v == 0 || v == 1) {
        return v;
    }
    return std::pow(2.0, -10 * v) * std::sin((v - p / 4) * (2 * pi) / p) + 1;
}

}  // namespace quandrel::transition
