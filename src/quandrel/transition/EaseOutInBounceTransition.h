#pragma once

#include <string>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// "Ease Out-In-Bounce": "Ease Out-Bounce" then "Ease In-Bounce".
// Stateless: the shared instance in TweenTransitions serves every tween.
class EaseOutInBounceTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(EaseOutInBounceTransition)
public:
    const std::string& name() const override;
    double value(double v) const override;
};

}  // namespace quandrel::transition
