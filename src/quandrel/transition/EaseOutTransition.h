#pragma once

#include <string>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// "Ease Out": the mirror of "Ease In".
// Stateless: the shared instance in TweenTransitions serves every tween.
class EaseOutTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(EaseOutTransition)
public:
    const std::string& name() const override;
    double value(double v) const override;
};

}  // namespace quandrel::transition
