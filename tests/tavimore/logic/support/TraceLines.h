#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Trace.h"

namespace logic_test_support {

// Collects the trace lines of the calling thread while it lives, and puts
// back the sink it replaced.
class TraceLines {
public:
    TraceLines() : _previous(runtime::Trace::setSink([this](std::string_view text) { _lines.emplace_back(text); })) {}
    ~TraceLines() { runtime::Trace::setSink(_previous); }
    TraceLines(const TraceLines&) = delete;
    TraceLines& operator=(const TraceLines&) = delete;

    const std::vector<std::string>& lines() const noexcept { return _lines; }

private:
    std::vector<std::string> _lines;
    runtime::Trace::Sink _previous;
};

}  // namespace logic_test_support
