/*
 * Finds properties by a linear search over the pair list, where the first pair with a matching
 * name serves both reads and writes.
 */
#include "quandrel/tween/TweenTarget.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/ReferenceError.h"

namespace quandrel::tests {

ORVIK_DEFINE_CLASS(TweenTarget, "tests.tween::TweenTarget", runtime::Object, .implements<tween::ITweenable>())

std::optional<double> TweenTarget::tweenProperty(std::string_view name) const {
    for (const auto& [n, v] : properties) {
        if (n == name) {
            return v;
        }
    }
    return std::nullopt;
}

void TweenTarget::setTweenProperty(std::string_view name, double value) {
    for (auto& [n, v] : properties) {
        if (n == name) {
            v = value;
            ++writes;
            return;
        }
    }
    // Reached only when no name matched, so a refused write leaves the values and the write count
    // unchanged.
    throw runtime::error::ReferenceError("no property " + std::string(name));
}

}  // namespace quandrel::tests
