/*
 * Orders sign-in times newest first by reversing the usual signs of a comparison, and registers
 * the class with the runtime as a serializable comparator.
 */
#include "tavimore/backend/LoginDataTimeComparator.h"

#include "runtime/ClassBuilder.h"
#include "runtime/error/TypeError.h"

namespace tavimore::backend {

ORVIK_DEFINE_CLASS(LoginDataTimeComparator, "com.veltrane.backend::LoginDataTimeComparator", runtime::Object,
                   .implements<orvik::object::Comparator>()
                       .implements<orvik::object::Serializable>())

int32_t LoginDataTimeComparator::compare(const runtime::Value& a, const runtime::Value& b) const {
    if (!a.isNumber() || !b.isNumber()) throw runtime::error::TypeError("sign-in times are numbers");
    const double first = a.number();
    const double second = b.number();
    // For 2000 and 1000 this gives -1, so the later time sorts first. Comparing avoids a
    // subtraction, whose result in milliseconds could overflow int32_t.
    if (first > second) return -1;
    if (first < second) return 1;
    return 0;
}

bool LoginDataTimeComparator::equals(const runtime::Value& other) const {
    return other.as<LoginDataTimeComparator>() != nullptr;
}

}  // namespace tavimore::backend
