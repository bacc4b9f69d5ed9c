#pragma once

#include <string>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// "Ease Out-In-Back": "Ease Out-Back" then "Ease In-Back".
// Stateless: the shared instance in TweenTransitions serves every tween.
class EaseOutInBackTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(EaseOutInBackTransition)
public:
    const std::string& name() const override;
    double value(double v) const override;
};

}  // namespace quandrel::transition
