#pragma once

#include <cstdint>
#include <unordered_map>

namespace runtime {
class ClassInfo;
class Object;
}  // namespace runtime

namespace orvik::object {

// How the object stream writes an object, and so how a direct copy copies it.
enum class WriteWay : uint8_t { Enumeration, Array, Dictionary, Plain, Serializable, Unwritable };

// Each class's way, found once per class for one stream or one copy.
class WriteWays {
public:
    WriteWay of(const runtime::Object& o);

private:
    std::unordered_map<const runtime::ClassInfo*, WriteWay> _ways;
};

}  // namespace orvik::object
