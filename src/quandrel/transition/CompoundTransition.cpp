/*
 * Multiplies the ratios of stacked curves at one position; pushing and popping work on the same
 * end of the vector, while evaluation leaves the stack as it is.
 */
#include "quandrel/transition/CompoundTransition.h"

#include <utility>

#include "quandrel/transition/LinearTransition.h"
#include "runtime/ClassBuilder.h"
#include "runtime/error/RangeError.h"

namespace quandrel::transition {

ORVIK_DEFINE_CLASS(CompoundTransition, "quandrel.transition::CompoundTransition", runtime::Object,
                   .implements<ITweenTransition>())

const std::string& CompoundTransition::name() const {
    static const std::string n = "Compound Transition";
    return n;
}

double CompoundTransition::value(double v) const {
    double w = v > 0 ? v : 1e-12;
    // Starting at 1 makes an empty stack return v unchanged. For v = 0.5 and curves giving 0.25
    // and 0.75, the ratios 0.5 and 1.5 make m 0.75 and the result 0.375.
    double m = 1;
    for (const ITweenTransitionPtr& t : _transitions) {
        if (!t || dynamic_cast<const LinearTransition*>(t.get()) != nullptr) {
            continue;
        }
        m = m * (t->value(v) / w);
    }
    return v * m;
}

void CompoundTransition::pushTransition(ITweenTransitionPtr transition) {
    _transitions.push_back(std::move(transition));
}

ITweenTransitionPtr CompoundTransition::popTransition() {
    if (_transitions.empty()) {
        throw runtime::error::RangeError("the transition stack is empty");
    }
    // Moved out first, because pop_back destroys the slot.
    ITweenTransitionPtr top = std::move(_transitions.back());
    _transitions.pop_back();
    return top;
}

void CompoundTransition::removeAllTransitions() noexcept { _transitions.clear(); }

}  // namespace quandrel::transition
