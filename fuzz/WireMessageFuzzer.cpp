// The back-end protocol's message reader (client library and game server):
// any bytes either refused with one of the runtime's errors or read into a
// message that writes a text which reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "runtime/error/Error.h"
#include "tavimore/backend/protocol/WireMessage.h"

using tavimore::backend::protocol::WireMessage;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string written;
    try {
        WireMessage message = WireMessage::parse(text, 1 << 20);
        // The readers never throw, whatever the members hold.
        (void)message.string("type");
        (void)message.integer("id");
        (void)message.boolean("ready");
        (void)message.number("firstIndex");
        written = message.toJSONString();
    } catch (const runtime::error::Error&) {
        return 0;
    }
    try {
        if (WireMessage::parse(written, 1 << 22).toJSONString() != written) fuzz::fail("a written message reads back otherwise");
    } catch (const runtime::error::Error& error) {
        fuzz::fail("a written message does not read back: " + error.message());
    }
    return 0;
}
