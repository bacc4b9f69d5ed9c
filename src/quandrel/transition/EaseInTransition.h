#pragma once

#include <string>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// "Ease In": v cubed.
// Stateless: the shared instance in TweenTransitions serves every tween.
class EaseInTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(EaseInTransition)
public:
    const std::string& name() const override;
    double value(double v) const override;
};

}  // namespace quandrel::transition
