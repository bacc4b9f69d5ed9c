/*
 * Animates named numeric properties of a target by interpolating between a start and an end value.
 * Names, starts and ends sit in three parallel lists that share an index and must grow and shrink
 * together. NaN marks an end still to be read from the target; it is filled in when a run starts,
 * after which each update writes the interpolated values through ITweenable.
 */
#include "quandrel/tween/TweenNode.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "quandrel/transition/CompoundTransition.h"
#include "quandrel/tween/ITweenable.h"
#include "runtime/ClassBuilder.h"
#include "runtime/ClassInfo.h"
#include "runtime/error/Error.h"
#include "runtime/error/ReferenceError.h"

namespace quandrel::tween {

ORVIK_DEFINE_CLASS(TweenNode, "quandrel.tween::TweenNode", AbstractTweenNode,
                   .creator([] { return runtime::ObjectPtr(Node::create<TweenNode>()); }))

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}

TweenNode::TweenNode(runtime::ObjectPtr target, double duration, transition::ITweenTransitionPtr transition,
                     std::string name)
    : AbstractTweenNode(duration, std::move(transition), std::move(name)) {
    setTarget(std::move(target));
}

TweenNode::~TweenNode() = default;

void TweenNode::setTarget(runtime::ObjectPtr target) {
    if (_started) {
        throw runtime::error::Error("tween already started, call reset() first");
    }
    _target = std::move(target);
    // Borrowed from _target, which keeps it alive, so the two must change together. It is null
    // when the target doesn't implement ITweenable.
    _tweenable = dynamic_cast<ITweenable*>(_target.get());
}

int32_t TweenNode::indexOf(std::string_view propertyName) const noexcept {
    for (size_t i = 0; i < _properties.size(); ++i) {
        if (_properties[i] == propertyName) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// A repeated name overwrites both of its values in place, so animateTo("x", 100) followed by
// animateFrom("x", 0) loses the 100 and ends at the x read when the run starts.
void TweenNode::animateFromTo(std::string_view propertyName, double from, double to) {
    const int32_t i = indexOf(propertyName);
    if (i < 0) {
        _properties.emplace_back(propertyName);
        _startValues.push_back(from);
        _endValues.push_back(to);
    } else {
        _startValues[static_cast<size_t>(i)] = from;
        _endValues[static_cast<size_t>(i)] = to;
    }
    _propertiesDirty = true;
}

void TweenNode::animateTo(std::string_view propertyName, double value) {
    animateFromTo(propertyName, kNaN, value);
}

void TweenNode::animateFrom(std::string_view propertyName, double value) {
    animateFromTo(propertyName, value, kNaN);
}

// NaN means either an unknown property or a start not yet read from the target.
double TweenNode::valueFrom(std::string_view propertyName) const noexcept {
    const int32_t i = indexOf(propertyName);
    return i < 0 ? kNaN : _startValues[static_cast<size_t>(i)];
}

double TweenNode::valueTo(std::string_view propertyName) const noexcept {
    const int32_t i = indexOf(propertyName);
    return i < 0 ? kNaN : _endValues[static_cast<size_t>(i)];
}

// Falls back to 0 so that no NaN from the target reaches the interpolation.
double TweenNode::readProperty(const std::string& name) const {
    if (!_tweenable) {
        return 0;
    }
    std::optional<double> v = _tweenable->tweenProperty(name);
    return v && !std::isnan(*v) ? *v : 0;
}

void TweenNode::writeProperty(const std::string& name, double value) {
    if (_tweenable) {
        _tweenable->setTweenProperty(name, value);
        return;
    }
    const std::string owner = _target ? _target->getClass().qualifiedName() : std::string("null");
    throw runtime::error::ReferenceError("Error #1056: Cannot create property " + name + " on " + owner + ".");
}

// Replaces the NaN marks for good: a later run without a reset or a new animate call reuses these
// values instead of reading the target again.
void TweenNode::validateProperties() {
    for (size_t i = 0; i < _properties.size(); ++i) {
        if (std::isnan(_startValues[i])) {
            _startValues[i] = readProperty(_properties[i]);
        }
        if (std::isnan(_endValues[i])) {
            _endValues[i] = readProperty(_properties[i]);
        }
    }
    _propertiesDirty = false;
}

void TweenNode::reset(double duration, transition::ITweenTransitionPtr transition) {
    // Cleared before the base reset, so started is already false when the tween leaves its parent.
    _started = false;
    _target = nullptr;
    _tweenable = nullptr;
    _properties.clear();
    _startValues.clear();
    _endValues.clear();
    AbstractTweenNode::reset(duration, std::move(transition));
}

void TweenNode::animationStarted(bool) {
    _started = true;
    // Reading this late means the animation begins from the target's value at the start of the
    // run, not at the animateTo call.
    if (_propertiesDirty) {
        validateProperties();
    }
}

// Halves go towards positive infinity: 12.5 gives 13, while -12.5 has floor -13 and gives -12.
double TweenNode::roundHalfUp(double value) noexcept {
    const double f = std::floor(value);
    return value - f >= 0.5 ? f + 1 : f;
}

void TweenNode::animationUpdated(transition::CompoundTransition&) {
    const double p = progress();
    // The bound is read on every turn: a write that resets the tween empties the lists.
    for (size_t i = 0; i < _properties.size(); ++i) {
        // With start 10, end 20 and progress 0.25 this is 12.5, written as 13 when roundToInt is
        // on.
        double v = _startValues[i] + p * (_endValues[i] - _startValues[i]);
        if (roundToInt()) {
            v = roundHalfUp(v);
        }
        writeProperty(_properties[i], v);
    }
}

}  // namespace quandrel::tween
