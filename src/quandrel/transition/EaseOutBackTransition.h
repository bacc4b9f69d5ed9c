#pragma once

#include <string>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// "Ease Out-Back": overshoots 1 before settling.
// Stateless: the shared instance in TweenTransitions serves every tween.
class EaseOutBackTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(EaseOutBackTransition)
public:
    const std::string& name() const override;
    double value(double v) const override;
};

}  // namespace quandrel::transition
