#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quandrel/tween/ITweenable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::tests {

// A tween target with the numeric properties it was given; writing another
// name is refused. Every write is counted.
class TweenTarget : public runtime::Object, public tween::ITweenable {
    ORVIK_CLASS(TweenTarget)
public:
    TweenTarget() = default;
    explicit TweenTarget(std::vector<std::pair<std::string, double>> properties)
        : properties(std::move(properties)) {}

    std::optional<double> tweenProperty(std::string_view name) const override;
    void setTweenProperty(std::string_view name, double value) override;

    double get(std::string_view name) const { return tweenProperty(name).value_or(-999); }

    std::vector<std::pair<std::string, double>> properties;
    int writes = 0;
};

}  // namespace quandrel::tests
