#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/texture/DescriptorLine.h"
#include "runtime/error/ArgumentError.h"

namespace engine::texture {

// The walk the atlas and bitmap-font descriptors share: lines split into
// words, blank lines and "#" comments skipped, "<magic> 1" as the first
// entry, every later entry handed over as its words. A fault is the
// argument error "<prefix> line <n>: <fault>" for the line being read (the
// last line once the walk is over). A line is split into at most `most` + 1
// words (the longest entry and one more to tell it is too long), so a long
// line costs no more than the entry it is for.
class DescriptorReader {
public:
    DescriptorReader(std::string_view text, std::string prefix) : _text(text), _prefix(std::move(prefix)) {}

    template <class Entry>
    void read(std::string_view magic, size_t most, Entry&& entry) {
        const std::string expected = "expected \"" + std::string(magic) + " 1\"";
        bool header = false;
        size_t pos = 0;
        while (pos <= _text.size()) {
            size_t end = _text.find('\n', pos);
            std::string_view line =
                _text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
            pos = end == std::string_view::npos ? _text.size() + 1 : end + 1;
            ++_lineNumber;
            std::vector<std::string_view> w = DescriptorLine::words(line, most);
            if (w.empty() || w[0][0] == '#') {
                continue;
            }
            if (!header) {
                if (w.size() != 2 || w[0] != magic || w[1] != "1") {
                    fail(expected);
                }
                header = true;
            } else {
                entry(w);
            }
        }
        if (!header) {
            fail(expected);
        }
    }

    [[noreturn]] void fail(const std::string& fault) const {
        throw runtime::error::ArgumentError(_prefix + " line " + std::to_string(_lineNumber) + ": " + fault);
    }

private:
    std::string_view _text;
    std::string _prefix;
    int32_t _lineNumber = 0;
};

}  // namespace engine::texture
