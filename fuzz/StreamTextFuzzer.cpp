// The object stream over JSON text and in its file form: every input is
// read both as a JSON text and as a file (a 4-byte length, then the text).
#include <sstream>
#include <string>

#include "FuzzSupport.h"
#include "orvik/object/ObjectInputStream.h"

using orvik::object::ObjectInputStream;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<ObjectInputStream> in;
    if (!fuzz::refused([&] { in = ObjectInputStream::readFromJSONString(bytes); })) {
        fuzz::checkReadAll(*in);
    }
    std::istringstream file(bytes);
    std::unique_ptr<ObjectInputStream> fromFile;
    if (!fuzz::refused([&] { fromFile = ObjectInputStream::readFromFileStream(file, false); })) {
        fuzz::checkReadAll(*fromFile);
    }
    return 0;
}
