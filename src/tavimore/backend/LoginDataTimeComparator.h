#pragma once

#include <cstdint>

#include "orvik/object/Comparator.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"

namespace tavimore::backend {

// The order of the sign-in records: later sign-in times (numbers, ms since
// the Unix epoch) first. Stored with the records' map and without fields, so
// a stored map gets its order back from the class alone; every instance
// equals every other and hashes to 0.
class LoginDataTimeComparator : public runtime::Object,
                                public orvik::object::Comparator,
                                public orvik::object::Serializable {
    ORVIK_CLASS(LoginDataTimeComparator)
public:
    LoginDataTimeComparator() = default;

    // Negative when a is later than b, positive when earlier, 0 when equal;
    // a type error for anything but numbers.
    int32_t compare(const runtime::Value& a, const runtime::Value& b) const override;
    bool equals(const runtime::Value& other) const override;
    int32_t hashCode() const override { return 0; }
    void readObject(orvik::object::ObjectInputStream&) override {}
    void writeObject(orvik::object::ObjectOutputStream&) const override {}
};

}  // namespace tavimore::backend
