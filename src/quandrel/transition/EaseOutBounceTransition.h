#pragma once

#include <string>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// "Ease Out-Bounce": falls to 1 and bounces three times, each bounce lower.
// Stateless: the shared instance in TweenTransitions serves every tween.
class EaseOutBounceTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(EaseOutBounceTransition)
public:
    const std::string& name() const override;
    double value(double v) const override;
};

}  // namespace quandrel::transition
