#pragma once

// What every fuzz target shares: the checks a document must pass once it is
// read, and the registered classes through which the targets read stored
// collections into objects that already hold something.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/Serializable.h"
#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/Value.h"

namespace fuzz {

// Stops the run with a message (libFuzzer then saves the input).
[[noreturn]] void fail(const std::string& what);

// The global keys of a document, in document order.
std::vector<std::string> globalKeys(const orvik::object::ObjectInputStream& input);

// Reads every global key (a refusal is one of the runtime's errors and
// nothing else); what was accepted is written back, read again from each
// form (text, plain data, file form) and must give the same text.
void checkReadAll(orvik::object::ObjectInputStream& input);

// Writes the values under their keys and checks that the text reads back to
// a graph that writes the same text again. A value the writer refuses (a NaN
// among an array's elements) ends the check without a failure.
void checkRoundTrip(const std::vector<std::pair<std::string, runtime::Value>>& values);

// The document's text, or none when the writer refuses a value.
bool writeText(const std::vector<std::pair<std::string, runtime::Value>>& values, std::string& text);

// Whether a tree set's text must come back unchanged (see checkRoundTrip).
bool& strictTrees();

// Runs f, swallowing the runtime's errors (refusals); anything else escapes.
bool refused(const std::function<void()>& f);

// A record ("fuzz::Into") whose members are read into an object that already
// exists (the target set before the read), as a class's readObject reads
// its own record: what a refused read must leave as it was.
class Into : public runtime::Object, public orvik::object::Serializable {
    ORVIK_CLASS(Into)
public:
    static std::shared_ptr<orvik::object::Serializable>& target();
    // Whether the target's own readObject failed in the last read.
    static bool& targetRefused();
    void readObject(orvik::object::ObjectInputStream& input) override;
    void writeObject(orvik::object::ObjectOutputStream& output) const override;
};

// Reads the record under "into" into target and checks that a refused read
// left the target's text as it was; true when the read was accepted.
bool readInto(orvik::object::ObjectInputStream& input, const std::shared_ptr<orvik::object::Serializable>& target);

// The text of one value under the key "value".
std::string textOf(const runtime::Value& value);

}  // namespace fuzz
