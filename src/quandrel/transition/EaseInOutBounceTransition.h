#pragma once

#include <string>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// "Ease In-Out-Bounce": "Ease In-Bounce" then "Ease Out-Bounce".
// Stateless: the shared instance in TweenTransitions serves every tween.
class EaseInOutBounceTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(EaseInOutBounceTransition)
public:
    const std::string& name() const override;
    double value(double v) const override;
};

}  // namespace quandrel::transition
