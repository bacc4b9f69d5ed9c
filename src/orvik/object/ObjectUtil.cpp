/*
 * Gives values of every kind one set of rules for equality, order, hash, identity text, class
 * lookup and cloning. Each operation first branches on the value's kind; for objects, a protocol
 * from the class's table or a built-in container or geometry type then decides. Containers send
 * their elements back through the same public function, so nested content follows the same rules
 * as the outer value. Cloning can also carry a CloningContext, which records the copy made for
 * each source so that shared references and cycles resolve to one copy.
 */
#include "orvik/object/ObjectUtil.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "orvik/object/Cloneable.h"
#include "orvik/object/CloningContext.h"
#include "orvik/object/CloningType.h"
#include "orvik/object/Comparable.h"
#include "orvik/object/Equalable.h"
#include "orvik/object/Hashable.h"
#include "orvik/object/error/CloneNotRegisteredError.h"
#include "runtime/Array.h"
#include "runtime/BuiltinClasses.h"
#include "runtime/ClassInfo.h"
#include "runtime/ClassRegistry.h"
#include "runtime/Dictionary.h"
#include "runtime/Number.h"
#include "runtime/Object.h"
#include "runtime/String.h"
#include "runtime/VectorBase.h"
#include "runtime/WalkGuard.h"
#include "runtime/geom/Point.h"
#include "runtime/geom/Rectangle.h"
#include "runtime/error/TypeError.h"

using runtime::Value;

namespace orvik::object {

namespace {

using Kind = Value::Kind;

bool equalElements(const Value& a, const Value& b) {
    return ObjectUtil::equals(a, b);
}

bool dictionariesEqual(const runtime::Dictionary& a, const runtime::Dictionary& b) {
    for (const auto& [k, v] : a.entries()) {
        if (!ObjectUtil::equals(v, b.get(k))) return false;
    }
    // The first walk sees only the keys of a; this one brings in keys that only b holds.
    for (const auto& [k, v] : b.entries()) {
        if (!ObjectUtil::equals(a.get(k), v)) return false;
    }
    return true;
}

// The identity text: "@" and the object's serial in hexadecimal.
std::string_view identityText(const runtime::Object& o, char (&buf)[24]) {
    // Digits are written backwards from the end of the buffer, lowest first: serial 31 stores "f",
    // then "1", then "@", giving "@1f". The do-while makes serial 0 come out as "@0". A 64-bit
    // serial needs at most 16 digits and the sign, 17 of the 24 characters.
    uint64_t serial = o.identitySerial();
    char* end = buf + sizeof buf;
    char* p = end;
    do {
        *--p = "0123456789abcdef"[serial & 15];
        serial >>= 4;
    } while (serial != 0);
    *--p = '@';
    // The view points into the caller's buffer and has no terminating zero, so it is valid only
    // while that buffer lives.
    return std::string_view(p, static_cast<size_t>(end - p));
}

// The text hash of the identity text, without making the text.
int32_t identityHash(const runtime::Object& o) {
    char buf[24];
    return runtime::String::hashCode(identityText(o, buf));
}

}  // namespace

bool ObjectUtil::equals(const Value& a, const Value& b) {
    Kind ka = a.kind();
    Kind kb = b.kind();
    // Rule 1: primitives of one kind and value, the same object, null and null.
    if (ka != Kind::Object || kb != Kind::Object) {
        // Kinds are never converted: the number 1 differs from the string "1", and null differs
        // from undefined.
        if (ka != kb) return false;
        switch (ka) {
            case Kind::Number: return a.number() == b.number();  // NaN != NaN, 0 == -0
            case Kind::Boolean: return a.boolean() == b.boolean();
            case Kind::String: return a.string() == b.string();
            case Kind::Null:
            case Kind::Undefined: return true;
            case Kind::Class: return &a.classInfo() == &b.classInfo();
            case Kind::Object: return false;
        }
        return false;
    }
    runtime::Object* oa = a.get();
    runtime::Object* ob = b.get();
    // Identity is settled before any content is looked at, so an array holding NaN equals itself,
    // though not a second array holding NaN.
    if (oa == ob) return true;
    runtime::WalkGuard guard;
    const auto& pa = oa->getClass().protocols();
    const auto& pb = ob->getClass().protocols();
    // Both classes must implement Equalable, and then only the left operand is asked. If just one
    // does, the pair falls through to the built-in rules below.
    if (pa.implements<Equalable>() && pb.implements<Equalable>()) {
        return pa.find<Equalable>(*oa)->equals(b);
    }
    if (auto* arrA = dynamic_cast<runtime::Array*>(oa)) {
        // An array equals only another array; a vector with the same elements does not match.
        auto* arrB = dynamic_cast<runtime::Array*>(ob);
        if (!arrB) return false;
        if (arrA->length() != arrB->length()) return false;
        for (size_t i = 0; i < arrA->length(); ++i) {
            if (!equalElements(arrA->items()[i], arrB->items()[i])) return false;
        }
        return true;
    }
    if (auto* vecA = dynamic_cast<runtime::VectorBase*>(oa)) {
        auto* vecB = dynamic_cast<runtime::VectorBase*>(ob);
        if (!vecB) return false;
        if (vecA->length() != vecB->length()) return false;
        for (size_t i = 0; i < vecA->length(); ++i) {
            if (!equalElements(vecA->getValue(i), vecB->getValue(i))) return false;
        }
        return true;
    }
    if (auto* dA = dynamic_cast<runtime::Dictionary*>(oa)) {
        auto* dB = dynamic_cast<runtime::Dictionary*>(ob);
        return dB && dictionariesEqual(*dA, *dB);
    }
    if (auto* pA = dynamic_cast<runtime::geom::Point*>(oa)) {
        auto* pB = dynamic_cast<runtime::geom::Point*>(ob);
        return pB && pA->x == pB->x && pA->y == pB->y;
    }
    if (auto* rA = dynamic_cast<runtime::geom::Rectangle*>(oa)) {
        auto* rB = dynamic_cast<runtime::geom::Rectangle*>(ob);
        return rB && rA->x == rB->x && rA->y == rB->y && rA->width == rB->width && rA->height == rB->height;
    }
    // Objects that no rule covers are equal only when they are the same object, which was answered
    // above.
    return false;
}

int32_t ObjectUtil::compare(const Value& a, const Value& b) {
    Kind ka = a.kind();
    Kind kb = b.kind();
    if (ka == Kind::Object && kb == Kind::Object) {
        runtime::WalkGuard guard;
        runtime::Object* oa = a.get();
        runtime::Object* ob = b.get();
        const auto& pa = oa->getClass().protocols();
        const auto& pb = ob->getClass().protocols();
        // As in equals, the protocol needs both sides and the left one decides; it comes before
        // the container rules.
        if (pa.implements<Comparable>() && pb.implements<Comparable>()) {
            return pa.find<Comparable>(*oa)->compareTo(b);
        }
        auto* arrA = dynamic_cast<runtime::Array*>(oa);
        auto* arrB = dynamic_cast<runtime::Array*>(ob);
        if (arrA && arrB) {
            // Length outranks content: [9] comes before [1, 2], and elements are compared only
            // between arrays of equal length.
            if (arrA->length() != arrB->length()) return arrA->length() < arrB->length() ? -1 : 1;
            for (size_t i = 0; i < arrA->length(); ++i) {
                int32_t c = compare(arrA->items()[i], arrB->items()[i]);
                // The first unequal pair decides, and its result is passed on as it is. For [7, 1]
                // against [3, 9] the answer is 4, so callers should test the sign, not look for 1
                // or -1.
                if (c != 0) return c;
            }
            return 0;
        }
        auto* vecA = dynamic_cast<runtime::VectorBase*>(oa);
        auto* vecB = dynamic_cast<runtime::VectorBase*>(ob);
        if (vecA && vecB) {
            if (vecA->length() != vecB->length()) return vecA->length() < vecB->length() ? -1 : 1;
            for (size_t i = 0; i < vecA->length(); ++i) {
                int32_t c = compare(vecA->getValue(i), vecB->getValue(i));
                if (c != 0) return c;
            }
            return 0;
        }
    } else if (ka == Kind::String && kb == Kind::String) {
        return runtime::String::compare(a.string(), b.string());
    } else if (ka == Kind::Number && kb == Kind::Number) {
        return runtime::Number::toInt32(a.number() - b.number());
    } else if (ka == Kind::Number && kb == Kind::String) {
        // In a mixed pair the number becomes text, not the other way round: 10 against "9"
        // compares the texts "10" and "9".
        return runtime::String::compare(runtime::Number::toString(a.number()), b.string());
    } else if (ka == Kind::String && kb == Kind::Number) {
        return runtime::String::compare(a.string(), runtime::Number::toString(b.number()));
    }
    // Booleans, null, undefined, class values and an array paired with a vector all end here.
    // There is no identity shortcut, so a plain object throws even when compared with itself.
    throw runtime::error::TypeError("objects can not be compared - o1: " + a.toString() + ", o2: " + b.toString());
}

int32_t ObjectUtil::hashCode(const Value& v) {
    switch (v.kind()) {
        case Kind::Boolean: return v.boolean() ? 1 : 0;
        case Kind::Number: {
            double d = v.number();
            // Whole numbers in the joint signed and unsigned 32-bit range hash by their integer
            // value. NaN fails the range test and takes the line below.
            if (d >= -2147483648.0 && d <= 4294967295.0 && std::trunc(d) == d) {
                return runtime::Number::toInt32(d);
            }
            // Scaling lets six decimal places count: 1.25 gives 1 ^ 1250000 = 1250001. Digits
            // beyond the sixth can be lost, so close fractions may share a hash.
            return runtime::Number::toInt32(d) ^ runtime::Number::toInt32(d * 1000000.0);
        }
        case Kind::String: return runtime::String::hashCode(v.string());
        case Kind::Null:
        case Kind::Undefined: return 0;
        case Kind::Class:
            // Class handles hash by identity; the registry holds one per class.
            return runtime::String::hashCode(v.classInfo().qualifiedName());
        case Kind::Object: {
            runtime::Object* o = v.get();
            if (const Hashable* h = o->getClass().protocols().find<Hashable>(*o)) {
                runtime::WalkGuard guard;
                return h->hashCode();
            }
            // The hash comes from the serial rather than the contents, so changing the object's
            // fields does not change it.
            return identityHash(*o);
        }
    }
    return 0;
}

Value ObjectUtil::memoryHashString(const Value& v) {
    // Relies on get() giving null for a value that holds no object. Strings, numbers and booleans
    // therefore pass both tests and return null, as null itself does.
    if (runtime::Object* o = v.get()) {
        char buf[24];
        return Value(identityText(*o, buf));
    }
    if (v.isClass()) {
        char buf[24];
        std::snprintf(buf, sizeof buf, "@c%llx", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(&v.classInfo())));
        return Value(std::string(buf));
    }
    return Value(nullptr);
}

const runtime::ClassInfo& ObjectUtil::getClass(const Value& v) {
    switch (v.kind()) {
        case Kind::Number: return runtime::BuiltinClasses::numberClass();
        case Kind::String: return runtime::BuiltinClasses::stringClass();
        case Kind::Boolean: return runtime::BuiltinClasses::booleanClass();
        case Kind::Class: return runtime::BuiltinClasses::classClass();
        case Kind::Object: return v.get()->getClass();
        case Kind::Null:
        case Kind::Undefined: break;
    }
    // The result is a reference and needs some class, so null and undefined share the plain-object
    // class.
    return runtime::Object::staticClass();
}

Value ObjectUtil::getFullClassName(const std::string& name) {
    // A name with "::" after its first character counts as qualified and is returned unchanged,
    // without checking that such a class is registered.
    if (name.find("::", 1) != std::string::npos) {
        return Value(name);
    }
    std::string suffix = "::" + name;
    for (const std::string& q : runtime::ClassRegistry::instance().qualifiedNames()) {
        // The separator is part of the suffix, so "Point" matches "geom::Point" but not
        // "geom::MyPoint". The size test keeps the subtraction from wrapping. When several
        // packages hold the short name, the first in registry order wins.
        if (q == name || (q.size() > suffix.size() && q.compare(q.size() - suffix.size(), suffix.size(), suffix) == 0)) {
            return Value(q);
        }
    }
    return Value(nullptr);
}

}  // namespace orvik::object

namespace orvik::object {

namespace {

Value cloneArray(const runtime::Array& source, CloningContext* context) {
    Value src(std::static_pointer_cast<runtime::Array>(source.self()));
    // Without a context the copy is one level deep: a new array whose object elements are still
    // those of the source.
    if (!context) {
        return Value(std::make_shared<runtime::Array>(source.items()));
    }
    if (context->isCloneRegistered(src)) {
        return context->fetchClone(src);
    }
    const auto& type = context->getObjectCloningType(src);
    if (type == CloningType::NullClone()) {
        context->registerClone(src, Value(nullptr));
        return Value(nullptr);
    }
    auto copy = std::make_shared<runtime::Array>(source.length());
    // Registered before any element is cloned, so that a cycle ends: for an array that contains
    // itself, the nested call finds this copy and stores it as the element.
    context->registerClone(src, Value(copy));
    if (type == CloningType::ShallowClone()) {
        copy->items() = source.items();
    } else {
        for (size_t i = 0; i < source.length(); ++i) {
            copy->items()[i] = ObjectUtil::clone(source.items()[i], context);
        }
    }
    return Value(copy);
}

Value cloneCloneable(const Value& v, const Cloneable& c, CloningContext* context) {
    if (!context) {
        return Value(c.clone(nullptr));
    }
    Value recorded = context->fetchClone(v);
    // True when a cycle leads back to an object whose clone() is still running. The unfinished
    // copy is returned, which works only if clone() registered it before cloning its members.
    if (context->isBeingCloned(v)) {
        if (recorded.isNullish()) {
            throw error::CloneNotRegisteredError(
                "Instance being cloned not registered - register cloned instance inside clone() method using "
                "CloningContext.registerClone()");
        }
        return recorded;
    }
    // Finished earlier, so shared references get one copy. A recorded null does not stop here; it
    // goes on to the choice of type below.
    if (!recorded.isNullish()) {
        return recorded;
    }
    context->gatherMetadata(v);
    const auto& type = context->getObjectCloningType(v);
    if (type == CloningType::NullClone()) {
        context->registerClone(v, Value(nullptr));
        return Value(nullptr);
    }
    context->addPassIsBeingClonedInstance(v);
    // Must come before clone() runs, since nested calls on the same object rely on isBeingCloned
    // to avoid cloning it again.
    context->beginCloning(v);
    Value copy;
    if (type == CloningType::ShallowClone()) {
        // A shallow clone gets no context and so cannot register itself; the next line does it on
        // its behalf.
        copy = Value(c.clone(nullptr));
        context->registerClone(v, copy);
    } else {
        copy = Value(c.clone(context));
    }
    context->finishCloning(v);
    // In the deep case this checks that clone() registered the very value it returned; registering
    // one instance and returning another is an error.
    if (!Value::same(context->fetchClone(v), copy)) {
        throw error::CloneNotRegisteredError(
            "You need to register cloned instance inside clone() method using CloningContext.registerClone()");
    }
    return copy;
}

}  // namespace

Value ObjectUtil::clone(const Value& v, CloningContext* context) {
    switch (v.kind()) {
        case Kind::Undefined:
        // Undefined is not kept: its clone is null.
        case Kind::Null: return Value(nullptr);
        case Kind::Boolean:
        case Kind::Number:
        case Kind::String: return v;
        case Kind::Class: break;
        case Kind::Object: {
            runtime::WalkGuard guard;
            runtime::Object* o = v.get();
            if (auto* arr = dynamic_cast<runtime::Array*>(o)) {
                return cloneArray(*arr, context);
            }
            if (auto* p = dynamic_cast<runtime::geom::Point*>(o)) {
                // Points and rectangles are copied without consulting the context, so two
                // references to one point become two separate points.
                return Value(p->copy());
            }
            if (auto* r = dynamic_cast<runtime::geom::Rectangle*>(o)) {
                return Value(r->copy());
            }
            // Objects of other types need Cloneable; without it they reach the type error below,
            // as class values do.
            if (const Cloneable* c = o->getClass().protocols().find<Cloneable>(*o)) {
                return cloneCloneable(v, *c, context);
            }
            break;
        }
    }
    throw runtime::error::TypeError("Cloned object must be of a basic type or implement Cloneable.");
}

}  // namespace orvik::object
