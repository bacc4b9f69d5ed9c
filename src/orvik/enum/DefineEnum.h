#pragma once

#include <memory>
#include <vector>

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

// An enumeration class's whole definition, in its .cpp and its namespace:
//
//     ORVIK_DEFINE_ENUM(ResourceType, "com.veltrane.model::ResourceType",
//                       (Money, "money", 0xFF4200), (Science, "science", 0xD46192))
//
// Each constant is (Name, constructor arguments...) in stored order. It
// defines the table (`table()`, for the file's own further operations), the
// registration with the "Order" tag, one accessor `T::Name()` per constant
// and `T::all()`; the header declares them. The stored name is the literal
// given here and never changes.
#define ORVIK_DEFINE_ENUM(T, QNAME, ...)                                                           \
    namespace {                                                                                    \
    const ::orvik::enum_::EnumTable<T>& table() {                                                  \
        static const ::orvik::enum_::EnumTable<T> t{                                               \
            ORVIK_ENUM_FOR_EACH(ORVIK_ENUM_ENTRY, T, __VA_ARGS__)};                                \
        return t;                                                                                  \
    }                                                                                              \
    }                                                                                              \
    ORVIK_DEFINE_CLASS(T, QNAME, ::orvik::enum_::Enum,                                             \
                       .tag("Order", {ORVIK_ENUM_FOR_EACH(ORVIK_ENUM_LABEL, T, __VA_ARGS__)})      \
                           .staticInit([] { table(); }))                                           \
    ORVIK_ENUM_FOR_EACH(ORVIK_ENUM_ACCESSOR, T, __VA_ARGS__)                                       \
    const std::vector<std::shared_ptr<T>>& T::all() { return table().all(); }

#define ORVIK_ENUM_NAME(name, ...) name
#define ORVIK_ENUM_ARGS(name, ...) __VA_ARGS__
#define ORVIK_ENUM_ENTRY(T, c) {ORVIK_ENUM_STR(ORVIK_ENUM_NAME c), std::make_shared<T>(ORVIK_ENUM_ARGS c)},
#define ORVIK_ENUM_LABEL(T, c) ORVIK_ENUM_STR(ORVIK_ENUM_NAME c),
#define ORVIK_ENUM_STR(x) ORVIK_ENUM_STR2(x)
#define ORVIK_ENUM_STR2(x) #x
#define ORVIK_ENUM_ACCESSOR(T, c) ORVIK_ENUM_ACCESSOR2(T, ORVIK_ENUM_NAME c)
#define ORVIK_ENUM_ACCESSOR2(T, name) ORVIK_ENUM_ACCESSOR3(T, name)
#define ORVIK_ENUM_ACCESSOR3(T, name)                               \
    const std::shared_ptr<T>& T::name() {                           \
        static const auto& c = table().byName(#name);               \
        return c;                                                   \
    }

// ORVIK_ENUM_FOR_EACH(m, d, a, b, ...) is m(d, a) m(d, b) ... (up to 256).
#define ORVIK_ENUM_PARENS ()
#define ORVIK_ENUM_EXPAND(...) ORVIK_ENUM_EXPAND3(ORVIK_ENUM_EXPAND3(ORVIK_ENUM_EXPAND3(ORVIK_ENUM_EXPAND3(__VA_ARGS__))))
#define ORVIK_ENUM_EXPAND3(...) ORVIK_ENUM_EXPAND2(ORVIK_ENUM_EXPAND2(ORVIK_ENUM_EXPAND2(ORVIK_ENUM_EXPAND2(__VA_ARGS__))))
#define ORVIK_ENUM_EXPAND2(...) ORVIK_ENUM_EXPAND1(ORVIK_ENUM_EXPAND1(ORVIK_ENUM_EXPAND1(ORVIK_ENUM_EXPAND1(__VA_ARGS__))))
#define ORVIK_ENUM_EXPAND1(...) __VA_ARGS__
#define ORVIK_ENUM_FOR_EACH(m, d, ...) __VA_OPT__(ORVIK_ENUM_EXPAND(ORVIK_ENUM_FOR_EACH_STEP(m, d, __VA_ARGS__)))
#define ORVIK_ENUM_FOR_EACH_STEP(m, d, c, ...) m(d, c) __VA_OPT__(ORVIK_ENUM_FOR_EACH_AGAIN ORVIK_ENUM_PARENS(m, d, __VA_ARGS__))
#define ORVIK_ENUM_FOR_EACH_AGAIN() ORVIK_ENUM_FOR_EACH_STEP
