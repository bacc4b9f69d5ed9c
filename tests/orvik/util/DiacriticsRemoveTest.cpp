/*
 * Checks the folding of accented Latin letters to plain ones, first on the table and then on whole
 * strings. The table test walks the rows and fixes their number, order and letter count, and
 * refuses a letter listed twice, which would have no single result. The other tests send UTF-8
 * text through the folding and expect what the table does not list, malformed bytes included, to
 * come out unchanged.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "orvik/util/DiacriticsRemove.h"
#include "runtime/String.h"

using orvik::util::DiacriticsRemove;

namespace {

// The result of remove is an optional, and value throws if it is empty, so a lost result fails the
// test.
std::string fold(std::string_view s) { return DiacriticsRemove::remove(s).value(); }

std::string utf8(char32_t cp) {
    std::string out;
    runtime::String::appendCodePoint(out, cp);
    return out;
}

}  // namespace

TEST(DiacriticsRemove, TableShape) {
    auto rows = DiacriticsRemove::defaultDiacriticsRemovalMap();
    ASSERT_EQ(rows.size(), 90u);
    size_t nonEmpty = 0, characters = 0;
    std::set<char16_t> seen;
    for (const auto& row : rows) {
        if (!row.letters.empty()) {
            ++nonEmpty;
        }
        characters += row.letters.size();
        for (char16_t c : row.letters) {
            EXPECT_TRUE(seen.insert(c).second) << "U+" << std::hex << int(c) << " in two rows";
        }
        // Every base is made of plain letters that map to themselves.
        for (char b : row.base) {
            EXPECT_TRUE((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z')) << row.base;
        }
    }
    // The other 90 - 74 = 16 rows have a base but no letters; they carry the asterisk below.
    EXPECT_EQ(nonEmpty, 74u);
    EXPECT_EQ(characters, 755u);


    // Row order, empty rows marked with an asterisk.
    std::string order;
    for (const auto& row : rows) {
        order += std::string(row.base) + (row.letters.empty() ? "* " : " ");
    }
    EXPECT_EQ(order,
              "A AA* AE AO* AU* AV* AY* B C D DZ Dz E F G H I J K L LJ Lj M N NJ Nj O OE OI OO* OU "
              "P Q R S T TH TZ* U V VY* W X Y Z a aa* ae ao* au* av* ay* b c d dz e f g h hv i ij j k l lj "
              "m n nj o oe oi ou oo* p q r s ss t th tz* u v vy* w x y z ");
}

TEST(DiacriticsRemove, Examples) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"Łódź", "Lodz"},
        {"Ærø", "AEro"},
        {"straße", "strasse"},
        {"ǅ", "Dz"},
        {"Å", "A"},                 // U+00C5
        {"Ⓐ", "A"},                 // circled U+24B6
        {"Ａ", "A"},                // fullwidth U+FF21
        {"ｚⓩ", "zz"},
        {"Ω Ж 0123456789", "Ω Ж 0123456789"},
        {"Plain ASCII, 42!", "Plain ASCII, 42!"},
        {"Ǖ", "U"},                 // two marks, through Ü
        {"ẛ ſ", "s s"},
        {"Œuvre ĳ", "OEuvre ij"},
        {"Ðað ŉ Ŀɐ ƕ Þþ", "Dad n La hv THth"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fold(c.in), c.out) << c.in;
    }
}

TEST(DiacriticsRemove, AngstromSignAndKelvinSignStay) {
    // U+212B looks just like U+00C5, which folds to A, but it is a separate character that the
    // table does not list.
    EXPECT_EQ(fold(utf8(0x212B)), utf8(0x212B));
    EXPECT_EQ(fold(utf8(0x212A)), utf8(0x212A));
}

TEST(DiacriticsRemove, OtherCharactersPassUnchanged) {
    // Outside the Basic Multilingual Plane, combining marks on their own,
    // a lone surrogate in its three-byte form and stray bytes.
    std::string odd = "😀" + utf8(0x0301) + "\xED\xA0\x80" + "\xC3" + "x\x80" + "\xE1\xB8";
    // The bytes C3 and E1 B8 start sequences that are never completed, and 80 stands without a
    // lead byte. They must be copied as they are, and the x after C3 must not be swallowed.
    EXPECT_EQ(fold(odd), odd);
    EXPECT_EQ(fold("é😀è"), "e😀e");
}

TEST(DiacriticsRemove, NullGivesNull) {
    EXPECT_FALSE(DiacriticsRemove::remove(std::nullopt).has_value());
    std::optional<std::string> name = "José";
    EXPECT_EQ(DiacriticsRemove::remove(name), std::optional<std::string>("Jose"));
}
