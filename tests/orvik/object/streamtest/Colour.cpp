/*
 * Builds the three values once in a function-local table and finds each by name. The class's
 * static initialiser touches the same table, so accessors and registration share the same
 * instances whichever runs first.
 */
#include "Colour.h"

#include "orvik/enum/EnumTable.h"
#include "runtime/ClassBuilder.h"

namespace streamtest {

namespace {
const orvik::enum_::EnumTable<Colour>& table() {
    static const orvik::enum_::EnumTable<Colour> t{
        {"Red", std::make_shared<Colour>()},
        {"Green", std::make_shared<Colour>()},
        {"Blue", std::make_shared<Colour>()},
    };
    return t;
}
}  // namespace

ORVIK_DEFINE_CLASS(Colour, "tests.streamtest::Colour", orvik::enum_::Enum, .staticInit([] { table(); }))

const std::shared_ptr<Colour>& Colour::Red() { return table().byName("Red"); }
const std::shared_ptr<Colour>& Colour::Green() { return table().byName("Green"); }
const std::shared_ptr<Colour>& Colour::Blue() { return table().byName("Blue"); }

}  // namespace streamtest
