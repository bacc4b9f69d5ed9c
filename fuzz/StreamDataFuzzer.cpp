// The object stream over plain data, as the worker's channels hand it over:
// the input is parsed by RapidJSON itself into the document, with NaN and
// infinities allowed, \u0000 and invalid UTF-8 kept in texts and numbers
// beyond the reals kept as infinities, none of which JSON text can carry.
#include <string>

#include "FuzzSupport.h"
#include "orvik/object/JsonData.h"
#include "orvik/object/ObjectInputStream.h"
#include "orvik/object/RapidJson.h"

using orvik::object::JsonData;
using orvik::object::ObjectInputStream;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    JsonData plain;
    constexpr unsigned kFlags =
        rapidjson::kParseIterativeFlag | rapidjson::kParseNanAndInfFlag | rapidjson::kParseStopWhenDoneFlag;
    plain.document().Parse<kFlags>(reinterpret_cast<const char*>(data), size);
    if (plain.document().HasParseError()) return 0;
    std::unique_ptr<ObjectInputStream> in;
    if (!fuzz::refused([&] { in = std::make_unique<ObjectInputStream>(std::move(plain)); })) {
        fuzz::checkReadAll(*in);
    }
    return 0;
}
