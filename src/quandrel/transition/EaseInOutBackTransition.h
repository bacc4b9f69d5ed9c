#pragma once

#include <string>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// "Ease In-Out-Back": "Ease In-Back" then "Ease Out-Back".
// Stateless: the shared instance in TweenTransitions serves every tween.
class EaseInOutBackTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(EaseInOutBackTransition)
public:
    const std::string& name() const override;
    double value(double v) const override;
};

}  // namespace quandrel::transition
