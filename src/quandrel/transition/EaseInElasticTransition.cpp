/*
 * Computes a sine wave whose swing doubles with each tenth of v, small at first and full size at
 * the end.
 */
#include "quandrel/transition/EaseInElasticTransition.h"

#include <cmath>

#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(EaseInElasticTransition, "quandrel.transition::EaseInElasticTransition", runtime::Object,
                   .implements<ITweenTransition>())

namespace {
// Period of the elastic curves.
constexpr double p = 0.3;
constexpr double pi = 3.141592653589793;
}  // namespace

const std::string& EaseInElasticTransition::name() const {
    static const std::string n = "Ease In-Elastic";
    return n;
}

double EaseInElasticTransition::value(double v) const {
    // The formula alone gives about -0.0005 at v = 0, so both ends are returned exactly.
    if (v == 0 || v == 1) {
        return v;
    }
    double u = v - 1;
    return -1 * std::pow(2.0, 10 * u) * std::sin((u - p / 4) * (2 * pi) / p);
}

}  // namespace quandrel::transition
