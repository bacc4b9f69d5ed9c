#pragma once

#include <string>
#include <vector>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// Combines the curves of nested tweens: a stack of curves, each evaluated at
// the same position v (the innermost tween's), whose ratios to v multiply.
// Not registered by name. Mutable: one compound belongs to one thread.
class CompoundTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(CompoundTransition)
public:
    // "Compound Transition".
    const std::string& name() const override;
    // v times the product of c(v) / v over the stacked curves c, bottom to top,
    // skipping null entries and linear curves (LinearTransition or derived);
    // a v of 0 or below divides by 1e-12 instead, so the answer there is 0 × m.
    double value(double v) const override;

    // Appends to the top of the stack; null is accepted (and skipped by value).
    void pushTransition(ITweenTransitionPtr transition);
    // Removes and answers the top transition; a range error
    // "the transition stack is empty" when there is none.
    ITweenTransitionPtr popTransition();
    void removeAllTransitions() noexcept;

private:
    std::vector<ITweenTransitionPtr> _transitions;
};

}  // namespace quandrel::transition
