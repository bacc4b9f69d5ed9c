#pragma once

#include <string>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// "Ease Out-Elastic": jumps to 1 and oscillates around it, dying away.
// Stateless: the shared instance in TweenTransitions serves every tween.
class EaseOutElasticTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(EaseOutElasticTransition)
public:
    const std::string& name() const override;
    double value(double v) const override;
};

}  // namespace quandrel::transition
