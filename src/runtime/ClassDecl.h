#pragma once

// Declaration macros for registered classes; definitions go through
// ORVIK_DEFINE_CLASS (runtime/ClassBuilder.h) in the class's .cpp file.

namespace runtime {
class ClassInfo;
}

#define ORVIK_CONCAT_INNER(a, b) a##b
#define ORVIK_CONCAT(a, b) ORVIK_CONCAT_INNER(a, b)

// In a class body: declares the class's metadata accessor and its own getClass.
// OrvikDeclaredClass tells a class that declares its own metadata from one
// that inherits its base's.
// getClass reads the metadata's address, kept once the class's file has been
// initialised (ORVIK_DEFINE_CLASS), instead of calling the accessor: it is
// asked for every cast by the class chain. Asked earlier (an object made
// while another file initialises), it falls back to the accessor.
#define ORVIK_CLASS(T)                                                  \
public:                                                                 \
    using OrvikDeclaredClass = T;                                       \
    static const ::runtime::ClassInfo& staticClass();                   \
    const ::runtime::ClassInfo& getClass() const override {             \
        if (const ::runtime::ClassInfo* known = orvikKnownClass) {      \
            return *known;                                              \
        }                                                               \
        return staticClass();                                           \
    }                                                                   \
                                                                        \
private:                                                                \
    static const ::runtime::ClassInfo* const orvikKnownClass;           \
                                                                        \
public:

// In an interface body (an abstract class that does not derive from Object).
#define ORVIK_INTERFACE(T)                                    \
public:                                                       \
    static const ::runtime::ClassInfo& staticClass();         \
                                                              \
private:                                                      \
    static const ::runtime::ClassInfo* const orvikKnownClass; \
                                                              \
public:

