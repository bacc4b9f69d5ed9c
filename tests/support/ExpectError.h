#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <typeinfo>

#include "runtime/error/Error.h"

namespace tavimore::test {

// Success when calling f throws exactly the error class E (not a subclass,
// not a base) with exactly this message.
template <class E, class F>
::testing::AssertionResult throwsError(F&& f, const std::string& message) {
    try {
        f();
    } catch (const runtime::error::Error& e) {
        if (typeid(e) != typeid(E)) {
            return ::testing::AssertionFailure() << "threw " << e.name() << ": \"" << e.message() << "\"";
        }
        if (e.message() != message) {
            return ::testing::AssertionFailure() << "message was \"" << e.message() << "\"\n   expected \"" << message << "\"";
        }
        return ::testing::AssertionSuccess();
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << "threw a foreign exception: " << e.what();
    }
    return ::testing::AssertionFailure() << "nothing was thrown";
}

// "Kind: message" of the error that calling f throws, or "no error": for
// tables of cases that each expect some error.
template <class F>
std::string errorOf(F&& f) {
    try {
        f();
    } catch (const runtime::error::Error& e) {
        return std::string(e.name()) + ": " + e.what();
    }
    return "no error";
}

}  // namespace tavimore::test

// EXPECT_ERROR(statement, ErrorClass, "exact message")
#define EXPECT_ERROR(statement, ErrorClass, message) \
    EXPECT_TRUE(::tavimore::test::throwsError<ErrorClass>([&] { statement; }, message))
