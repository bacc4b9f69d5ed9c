#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/ObjectOutputStream.h"

namespace streamtest {

// The three forms a document travels in.
enum class Form { PlainData, JSONText, File };

inline const char* formName(Form f) {
    switch (f) {
        case Form::PlainData: return "PlainData";
        case Form::JSONText: return "JSONText";
        case Form::File: return "File";
    }
    return "?";
}

// A file path inside the test's own temporary folder.
std::string tempFile(const std::string& name);

// Hands the writer's document to a reader through the given form.
std::unique_ptr<orvik::object::ObjectInputStream> transfer(orvik::object::ObjectOutputStream& out, Form form);

// Expects fn to throw exactly error kind E with this message.
template <class E>
void expectError(const std::function<void()>& fn, const std::string& message) {
    try {
        fn();
        ADD_FAILURE() << "expected an error: " << message;
    } catch (const E& e) {
        EXPECT_EQ(e.message(), message);
        EXPECT_EQ(typeid(e), typeid(E)) << "thrown as " << e.name();
    } catch (const std::exception& e) {
        ADD_FAILURE() << "wrong error kind: " << e.what();
    }
}

}  // namespace streamtest
