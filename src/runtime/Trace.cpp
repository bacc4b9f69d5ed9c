#include "runtime/Trace.h"

#include <cstdio>
#include <string>
#include <utility>

namespace runtime {

namespace {
thread_local Trace::Sink tSink;
}

void Trace::line(std::string_view text) {
    if (tSink) {
        tSink(text);
        return;
    }
    // One write per line, so lines of two threads never interleave.
    std::string out(text);
    out.push_back('\n');
    std::fwrite(out.data(), 1, out.size(), stderr);
}

Trace::Sink Trace::setSink(Sink sink) {
    return std::exchange(tSink, std::move(sink));
}

}  // namespace runtime
