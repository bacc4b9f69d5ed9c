#pragma once

#include <memory>
#include <string>

#include "runtime/ClassDecl.h"

namespace quandrel::transition {

// An easing curve: maps the linear position v inside a tween's cycle (0 at its
// start, 1 at its end) to the eased position. Curves accept any v and do not
// clamp. Implementations derive from runtime::Object as well.
class ITweenTransition {
    ORVIK_INTERFACE(ITweenTransition)
public:
    virtual ~ITweenTransition() = default;
    // The curve's registry name.
    virtual const std::string& name() const = 0;
    virtual double value(double v) const = 0;
};

using ITweenTransitionPtr = std::shared_ptr<ITweenTransition>;

}  // namespace quandrel::transition
