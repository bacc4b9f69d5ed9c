/*
 * Runs upperCase over a table of UTF-8 inputs: ß grows to SS, ı and i both give a plain I, and the
 * byte FF, which is not valid UTF-8, passes through.
 */
#include <gtest/gtest.h>

#include <string>

#include "tavimore/display/util/TextCase.h"

using tavimore::display::util::TextCase;

TEST(TextCase, UpperCasesWithoutLocaleRules) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"terran republic", "TERRAN REPUBLIC"}, {"zoé", "ZOÉ"},     {"ÿ", "Ÿ"},   {"straße", "STRASSE"},
        {"ıi", "II"},                           {"łódź", "ŁÓDŹ"},  {"αω", "ΑΩ"}, {"жё", "ЖЁ"},
        {"3/4 x1", "3/4 X1"},                   {"\xFF" "a", "\xFF" "A"},
    };
    for (const Case& c : cases) EXPECT_EQ(TextCase::upperCase(std::string(c.in)), c.out) << c.in;
}
