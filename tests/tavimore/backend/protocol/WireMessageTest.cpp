#include <gtest/gtest.h>

#include <string>

#include "runtime/error/Error.h"
#include "tavimore/backend/protocol/WireMessage.h"

namespace {

using tavimore::backend::protocol::WireMessage;

std::string again(const std::string& text) { return WireMessage::parse(text, 1 << 20).toJSONString(); }

// A message written and read again is the same text, whatever its numbers
// (the fuzzer found a long number and "0E-7" that did not hold).
TEST(WireMessage, NumbersReadBackToTheTextWritten) {
    for (const std::string text : {
             R"({"n":[6666666666666666666600000000000000000000000000000000000007479161077461]})",
             R"({"n":0E-7})",
             R"({"n":[0.1,-2.5e-300,1.7976931348623157e308,123456789012345678901]})",
             R"({"id":-9223372036854775808,"u":18446744073709551615,"i":42,"z":-0})",
         }) {
        SCOPED_TRACE(text);
        const std::string written = again(text);
        EXPECT_EQ(again(written), written);
    }
    EXPECT_EQ(again(R"({"id":42})"), R"({"id":42})");
    EXPECT_EQ(WireMessage::parse(R"({"id":-7})", 100).integer("id"), -7);
}

TEST(WireMessage, NumbersOutOfRangeAreRefused) {
    EXPECT_THROW(WireMessage::parse(R"({"n":1e400})", 100), runtime::error::Error);
}

// A lone low surrogate escape decodes to bytes no reader takes back (the
// fuzzer found it in a key); a pair is text like any other.
TEST(WireMessage, ALoneSurrogateEscapeIsRefusedAndAPairIsKept) {
    for (const std::string text : {R"({"t\uDDDD":1})", R"({"t":"a\uDC00b"})", R"({"t":["\uDFFF"]})"}) {
        SCOPED_TRACE(text);
        try {
            WireMessage::parse(text, 100);
            ADD_FAILURE() << "taken";
        } catch (const runtime::error::Error& error) {
            EXPECT_EQ(error.message(), "malformed message: a text holds a lone surrogate");
        }
    }
    const std::string written = again(R"({"t":"\uD83D\uDE00"})");
    EXPECT_EQ(again(written), written);
    EXPECT_EQ(WireMessage::parse(written, 100).string("t"), "\xF0\x9F\x98\x80");
}

}  // namespace
