#pragma once

#include <string>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// "Ease In-Back": starts by pulling back below 0.
// Stateless: the shared instance in TweenTransitions serves every tween.
class EaseInBackTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(EaseInBackTransition)
public:
    const std::string& name() const override;
    double value(double v) const override;
};

}  // namespace quandrel::transition
