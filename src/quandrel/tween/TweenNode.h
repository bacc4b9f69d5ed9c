#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "quandrel/tween/AbstractTweenNode.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace quandrel::tween {

class ITweenable;

// A tween that writes named numeric properties of its target, each from a
// start value to an end value. A NaN start or end value is a placeholder
// for the target's value of that property when the run starts.
//
// The target is any object: one that implements ITweenable has its
// properties read and written through it (display objects through a
// DisplayObjectTweenable); of any other object every property reads as 0
// and writing one is a reference error. A tween without properties is a
// timer: the juggler's delayed calls listen for its "finishedTweenEvent".
// The tween holds its target until it is reset.
class TweenNode : public AbstractTweenNode {
    ORVIK_CLASS(TweenNode)
public:
    explicit TweenNode(runtime::ObjectPtr target = nullptr, double duration = 1,
                       transition::ITweenTransitionPtr transition = nullptr, std::string name = "Tween");
    ~TweenNode() override;

    const runtime::ObjectPtr& target() const noexcept { return _target; }
    // Refused while a run is under way ("tween already started, call reset() first").
    void setTarget(runtime::ObjectPtr target);

    // Appends the property, or replaces its two values in place. Allowed at
    // any time; placeholders are filled at the next start.
    void animateFromTo(std::string_view propertyName, double from, double to);
    // From the target's value at the start to value.
    void animateTo(std::string_view propertyName, double value);
    // From value to the target's value at the start.
    void animateFrom(std::string_view propertyName, double value);

    // The animated property names, in the order they were first named.
    const std::vector<std::string>& propertyNames() const noexcept { return _properties; }
    // The stored start or end value (possibly the NaN placeholder); NaN for
    // a property that is not animated.
    double valueFrom(std::string_view propertyName) const noexcept;
    double valueTo(std::string_view propertyName) const noexcept;
    // Fills the placeholders from the target, start value before end value,
    // property by property.
    void validateProperties();

    // Ends any run without events, clears the target and the properties,
    // then the base reset.
    void reset(double duration = 1, transition::ITweenTransitionPtr transition = nullptr) override;

    bool started() const override { return _started; }

    // The nearest integer, halves going up (2.5 gives 3, −2.5 gives −2).
    static double roundHalfUp(double value) noexcept;

protected:
    bool isReadyToStart() const override { return _target != nullptr; }
    void animationStarted(bool reversed) override;
    void animationUpdated(transition::CompoundTransition& parentTransition) override;
    void animationFinished() override { _started = false; }

private:
    int32_t indexOf(std::string_view propertyName) const noexcept;
    double readProperty(const std::string& name) const;
    void writeProperty(const std::string& name, double value);

    runtime::ObjectPtr _target;
    // The target's tween interface, or null.
    ITweenable* _tweenable = nullptr;
    bool _started = false;
    bool _propertiesDirty = true;
    std::vector<std::string> _properties;
    std::vector<double> _startValues;
    std::vector<double> _endValues;
};

using TweenNodePtr = std::shared_ptr<TweenNode>;

}  // namespace quandrel::tween
