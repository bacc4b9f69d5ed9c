#pragma once

#include <string>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// "Ease Out-In-Elastic": "Ease Out-Elastic" then "Ease In-Elastic".
// Stateless: the shared instance in TweenTransitions serves every tween.
class EaseOutInElasticTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(EaseOutInElasticTransition)
public:
    const std::string& name() const override;
    double value(double v) const override;
};

}  // namespace quandrel::transition
