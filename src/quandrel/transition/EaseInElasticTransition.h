#pragma once

#include <string>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// "Ease In-Elastic": a growing oscillation that snaps to 1.
// Stateless: the shared instance in TweenTransitions serves every tween.
class EaseInElasticTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(EaseInElasticTransition)
public:
    const std::string& name() const override;
    double value(double v) const override;
};

}  // namespace quandrel::transition
