/*
 * Lets a caller play the part of window and clock: sizes and frame times are checked here, then
 * passed to the base class, which stores them, sends the notices and calls the frame handler.
 * Nothing is changed when a check throws.
 */
#include "engine/platform/MemoryPlatform.h"

#include <cmath>

#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/error/ArgumentError.h"

namespace engine::platform {

ORVIK_DEFINE_CLASS(MemoryPlatform, "engine.platform::MemoryPlatform", Platform)

namespace {

void checkPositive(double value, const char* what) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // too; isfinite then catches infinity.
    if (!(value > 0) || !std::isfinite(value)) {
        throw runtime::error::ArgumentError(std::string(what) + " must be a positive number: " +
                                            runtime::Number::toString(value));
    }
}

int32_t pixels(double units, double factor) {
    double p = std::round(units * factor);
    // The cap comes before the cast because converting an out-of-range double to int32_t is
    // undefined. 1280 units at factor 1.5 give 1920 pixels.
    return p > 1e9 ? 1000000000 : static_cast<int32_t>(p);
}

}  // namespace

MemoryPlatform::MemoryPlatform(double width, double height, double contentScaleFactor) {
    checkPositive(width, "width");
    checkPositive(height, "height");
    checkPositive(contentScaleFactor, "contentScaleFactor");
    setSize(width, height, pixels(width, contentScaleFactor), pixels(height, contentScaleFactor), contentScaleFactor,
            false);
}

bool MemoryPlatform::advanceFrame(double dt) {
    if (!(dt >= 0) || !std::isfinite(dt)) {
        throw runtime::error::ArgumentError("dt must be a number >= 0: " + runtime::Number::toString(dt));
    }
    return deliverFrame(dt);
}

int32_t MemoryPlatform::advanceFrames(int32_t count, double dt) {
    int32_t delivered = 0;
    // The loop goes on when a frame is refused, so the result can be below count; a zero or
    // negative count delivers nothing.
    for (int32_t i = 0; i < count; ++i) {
        if (advanceFrame(dt)) {
            ++delivered;
        }
    }
    return delivered;
}

void MemoryPlatform::resize(double width, double height) {
    resize(width, height, contentScaleFactor());
}

void MemoryPlatform::resize(double width, double height, double contentScaleFactor) {
    checkPositive(width, "width");
    checkPositive(height, "height");
    checkPositive(contentScaleFactor, "contentScaleFactor");
    setSize(width, height, pixels(width, contentScaleFactor), pixels(height, contentScaleFactor), contentScaleFactor,
            true);
}

}  // namespace engine::platform
