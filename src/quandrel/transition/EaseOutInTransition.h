#pragma once

#include <string>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// "Ease Out-In": "Ease Out" over the first half, "Ease In" over the second.
// Stateless: the shared instance in TweenTransitions serves every tween.
class EaseOutInTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(EaseOutInTransition)
public:
    const std::string& name() const override;
    double value(double v) const override;
};

}  // namespace quandrel::transition
