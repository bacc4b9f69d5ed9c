#pragma once

#include <string>

#include "quandrel/transition/ITweenTransition.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::transition {

// "Linear": the identity. CompoundTransition skips this curve and every curve
// derived from it.
// Stateless: the shared instance in TweenTransitions serves every tween.
class LinearTransition : public runtime::Object, public ITweenTransition {
    ORVIK_CLASS(LinearTransition)
public:
    const std::string& name() const override;
    double value(double v) const override;
};

}  // namespace quandrel::transition
