#include "orvik/object/JsonTextWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "runtime/Number.h"

namespace orvik::object {

bool JsonTextWriter::Double(double d) {
    _scratch.clear();
    if (!std::isfinite(d)) {
        // Only plain data made by hand can hold one; JSON has no word for it.
        _scratch = "null";
    } else if (std::trunc(d) == d && std::fabs(d) < 1e15) {
        char buf[24];
        auto res = std::to_chars(buf, buf + sizeof buf, static_cast<int64_t>(d));
        _scratch.assign(buf, res.ptr);
    } else {
        runtime::Number::appendTo(_scratch, d);
    }
    return RawValue(_scratch.data(), _scratch.size(), rapidjson::kNumberType);
}

}  // namespace orvik::object
