#pragma once

#include <string>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// "Ease In-Out": "Ease In" over the first half, "Ease Out" over the second.
// Stateless: the shared instance in TweenTransitions serves every tween.
class EaseInOutTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(EaseInOutTransition)
public:
    const std::string& name() const override;
    double value(double v) const override;
};

}  // namespace quandrel::transition
