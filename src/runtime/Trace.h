#pragma once

#include <functional>
#include <string_view>

namespace runtime {

// Plain trace lines without levels (the runtime's trace output). Lines go to
// standard error unless the current thread has installed a sink of its own;
// each thread (each scene) has its own sink, so the worker's lines never mix
// with a test's capture on the main thread.
class Trace {
public:
    using Sink = std::function<void(std::string_view)>;

    static void line(std::string_view text);
    // Installs a sink for the calling thread (empty: standard error again) and
    // returns the one it replaces.
    static Sink setSink(Sink sink);
};

}  // namespace runtime
