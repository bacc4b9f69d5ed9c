#pragma once

#include <optional>
#include <string_view>

#include "runtime/ClassDecl.h"

namespace quandrel::tween {

// Named numeric properties of an object, as a tween reads and writes them.
// A class whose instances tweens animate implements it (beside deriving from
// runtime::Object); classes of other libraries are reached through an
// adapter object (DisplayObjectTweenable for the display engine's objects).
class ITweenable {
    ORVIK_INTERFACE(ITweenable)
public:
    virtual ~ITweenable() = default;

    // The property's value, or none when the object has no numeric property
    // of that name (a tween reads that, and NaN, as 0).
    virtual std::optional<double> tweenProperty(std::string_view name) const = 0;
    // Writes the property; an error of the runtime's kinds for a name the
    // object does not have.
    virtual void setTweenProperty(std::string_view name, double value) = 0;
};

}  // namespace quandrel::tween
