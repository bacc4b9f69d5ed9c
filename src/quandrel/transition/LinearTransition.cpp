/*
 * Provides the curve that AbstractTweenNode falls back on when it gets no transition.
 */
#include "quandrel/transition/LinearTransition.h"

#include "runtime/ClassBuilder.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(LinearTransition, "quandrel.transition::LinearTransition", runtime::Object,
                   .implements<ITweenTransition>())

const std::string& LinearTransition::name() const {
    // This text is also the key under which TweenTransitions::getByName() finds the curve.
    static const std::string n = "Linear";
    return n;
}

double LinearTransition::value(double v) const {
    return v;
}

}  // namespace quandrel::transition
