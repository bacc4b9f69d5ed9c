#pragma once

#include <string>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// "Ease In-Bounce": "Ease Out-Bounce" mirrored in time and value.
// Stateless: the shared instance in TweenTransitions serves every tween.
class EaseInBounceTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(EaseInBounceTransition)
public:
    const std::string& name() const override;
    double value(double v) const override;
};

}  // namespace quandrel::transition
